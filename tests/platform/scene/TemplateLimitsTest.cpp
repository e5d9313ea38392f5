#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Probe.h"
#include "platform/scene/LoadError.h"
#include "platform/settings/TempDirectory.h"
#include "support/EngineFixture.h"

// A broken or hostile template is refused, naming the file, before it can take the game's stack or memory. The
// files are written by the test: most are too big to keep as fixtures.
namespace {

using platform::TemplateLimits;

/// `levels` nodes, each the only child of the one before.
std::string Nested(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name":"n","children":[)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

/// A node with `count` children, each a node or, when `childTemplate` is given, an instance of that template.
std::string Fan(int count, const std::string& childTemplate = {}) {
  const std::string child = childTemplate.empty() ? "{}" : R"({"template":")" + childTemplate + R"("})";
  std::string text = R"({"name":"Fan","children":[)";
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + child;
  return text + "]}";
}

using Files = std::map<std::string, std::string>;  // under Resources/templates, without ".json"

/// Chain_0 holds Chain_1, which holds Chain_2, and so on: `length` files.
Files Chain(int length) {
  Files files;
  for (int i = 0; i + 1 < length; ++i) {
    files["Chain_" + std::to_string(i)] =
        R"({"children":[{"template":"templates/Chain_)" + std::to_string(i + 1) + R"("}]})";
  }
  files["Chain_" + std::to_string(length - 1)] = "{}";
  return files;
}

/// Loads `load` from a data folder of the given files: nothing when it loads, else the error.
std::optional<std::string> LoadFrom(const Files& files, const std::string& load) {
  platform::testing::TempDirectory data;
  std::filesystem::create_directories(data / "Resources/templates");
  for (const auto& [name, text] : files) {
    platform::testing::WriteFile(data / ("Resources/templates/" + name + ".json"), text);
  }
  testing_support::EngineFixture fixture(data.Path());
  fixture.GetRegistry().Add<testing_support::Probe>("Probe");
  fixture.EmptyScene();
  try {
    fixture.Instantiate("templates/" + load);
    return std::nullopt;
  } catch (const platform::LoadError& error) {
    return error.what();
  }
}

TEST(TemplateLimitsTest, AreHeldWithTheFileNamed) {
  constexpr int kDepth = TemplateLimits::kDepth;
  constexpr int kNodes = static_cast<int>(TemplateLimits::kNodes);
  const struct {
    const char* name;
    Files files;
    const char* load;
    const char* says;  // empty: it loads
  } cases[] = {
      // Deep nesting once overflowed the stack of the recursive node parser.
      {"TenThousandLevels", {{"Deep", Nested(10000)}}, "Deep", "more than 64 levels deep"},
      {"OneLevelTooDeep", {{"Deep", Nested(kDepth + 1)}}, "Deep", "more than 64 levels deep"},
      {"AsDeepAsAllowed", {{"Deep", Nested(kDepth)}}, "Deep", ""},
      // A template child nests its template's levels under it.
      {"TooDeepThroughATemplateChild",
       {{"Inner", Nested(kDepth - 1)}, {"Outer", R"({"children":[{"children":[{"template":"templates/Inner"}]}]})"}},
       "Outer",
       "more than 64 levels deep"},
      {"TemplatesInsideTemplatesTooDeep", Chain(kDepth + 1), "Chain_0",
       "templates inside templates nest more than 64 levels deep"},
      {"TemplatesInsideTemplatesAsDeepAsAllowed", Chain(kDepth), "Chain_0", ""},
      {"OneNodeTooMany", {{"Fan", Fan(kNodes)}}, "Fan", "more than 100000 nodes"},
      {"AsManyNodesAsAllowed", {{"Fan", Fan(kNodes - 1)}}, "Fan", ""},
      // Few bytes, many nodes: every instance of a template child counts.
      {"TemplateChildrenCountedInFull",
       {{"Row", Fan(400)}, {"Rows", Fan(400, "templates/Row")}},
       "Rows",
       "more than 100000 nodes"},
      {"FileTooLarge",
       {{"Large", R"({"name":")" + std::string(TemplateLimits::kFileBytes, 'x') + R"("})"}},
       "Large",
       "bytes, more than the 4194304 bytes a template may have"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const auto error = LoadFrom(each.files, each.load);
    if (*each.says == '\0') {
      EXPECT_EQ(error, std::nullopt);
      continue;
    }
    ASSERT_TRUE(error) << "loaded";
    EXPECT_THAT(*error, testing::HasSubstr(each.load + std::string(".json: ")));
    EXPECT_THAT(*error, testing::HasSubstr(each.says));
  }
}

}  // namespace
