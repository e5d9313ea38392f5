// Templates loaded off the main thread: where the parse runs, when and where it completes, and that both ways of
// loading share one cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../settings/LogCapture.h"
#include "ParseWatch.h"
#include "platform/scene/Probe.h"
#include "support/EngineFixture.h"

using platform::AsyncOperation;
using platform::ResourceRequest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::ParseWatch;
using testing_support::Probe;

namespace {

class AsyncLoadTest : public testing::Test {
 protected:
  AsyncLoadTest() : fixture(std::filesystem::path(HOPWAY_TEST_DATA) / "platform/resources/fixtures") {
    fixture.GetRegistry().Add<testing_support::Marked>("Marked");
    fixture.GetRegistry().Add<Probe>("Probe");
    ParseWatch::Get().Reset();
    Probe::Journal().clear();
  }
  // A failed test must not leave the worker waiting at the gate while the engine joins it.
  ~AsyncLoadTest() override { ParseWatch::Get().Open(); }

  platform::Resources& Resources() { return fixture.GetEngine().GetResources(); }

  /// Asks for a template in the background; its completion writes "<path> loaded" into the probes' journal.
  std::shared_ptr<ResourceRequest> Ask(const std::string& path, const platform::Object& owner) {
    auto request = Resources().LoadTemplateAsync(path);
    request->AddCompletedHandler(owner, [this, path](AsyncOperation& operation) {
      Probe::Journal().push_back(path + " loaded");
      completedOn.push_back(std::this_thread::get_id());
      EXPECT_TRUE(operation.IsDone());
    });
    return request;
  }

  testing_support::EngineFixture fixture;
  platform::Scene& scene = fixture.EmptyScene();
  Probe& owner = scene.Root().AddChild("Owner").AddComponent<Probe>();
  std::vector<std::thread::id> completedOn;
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AsyncLoadTest, TheParseRunsOnTheWorkerAndCompletesOnTheMainThreadAtTheStartOfALaterFrame) {
  fixture.Frame(scene);  // the owner's first frame
  const auto request = Ask("templates/Held", owner);

  // The worker is held inside the parse: the frame loop goes on without it.
  fixture.Frame(scene);
  EXPECT_FALSE(request->IsDone());
  ParseWatch::Get().Open();
  Resources().WaitForLoads();
  EXPECT_FALSE(request->IsDone());  // parsed, but only a frame completes it

  Probe::Journal().clear();
  fixture.Frame(scene);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(Probe::Journal().front(), "templates/Held loaded");  // before the frame's steps
  EXPECT_THAT(Probe::Journal(), testing::Contains("probe.update"));
  EXPECT_NE(ParseWatch::Get().Thread("Held"), mainThread);
  EXPECT_THAT(completedOn, ElementsAre(mainThread));
  EXPECT_EQ(request->Asset()->Root().name, "Held");
  EXPECT_THAT(request->Error(), IsEmpty());

  fixture.Frame(scene);
  EXPECT_EQ(completedOn.size(), 1u);  // once
}

TEST_F(AsyncLoadTest, ASyncAndAnAsyncLoadOfOnePathShareOneParse) {
  // Synchronous first: the background load answers from the cache, without the worker.
  const auto child = Resources().LoadTemplate("templates/Child");
  const auto cachedRequest = Ask("Templates/child", owner);
  // Background first, twice in one frame, then synchronously: all one template.
  const auto first = Ask("templates/Parent", owner);
  const auto second = Ask("templates/Parent", owner);
  Resources().WaitForLoads();
  const auto parent = Resources().LoadTemplate("templates/Parent");
  fixture.Frame(scene);

  EXPECT_EQ(cachedRequest->Asset().get(), child.get());
  EXPECT_EQ(first->Asset().get(), parent.get());
  EXPECT_EQ(second->Asset().get(), parent.get());
  EXPECT_EQ(parent->Root().children[0].source.get(), child.get());  // the worker's nested load found the cached child
  EXPECT_EQ(ParseWatch::Get().Parses("Child"), 1);
  EXPECT_EQ(ParseWatch::Get().Parses("Parent"), 1);
  EXPECT_NE(ParseWatch::Get().Thread("Parent"), mainThread);
}

TEST_F(AsyncLoadTest, LoadsRacingBothWaysOverSharedTemplatesParseEachFileOnce) {
  // Every link names the one before it and the shared child, so the two threads keep meeting in the cache. The
  // worker is held until everything is asked for, then both threads climb the chain at once.
  constexpr int kLinks = 12;
  Ask("templates/Held", owner);
  std::vector<std::shared_ptr<ResourceRequest>> requests;
  for (int i = 1; i <= kLinks; ++i) requests.push_back(Ask("chain/Link_" + std::to_string(i), owner));
  ParseWatch::Get().Open();
  std::vector<std::shared_ptr<platform::Template>> loaded(kLinks + 1);
  for (int i = 1; i <= kLinks; ++i) loaded[i] = Resources().LoadTemplate("chain/Link_" + std::to_string(i));
  Resources().WaitForLoads();
  fixture.Frame(scene);

  for (int i = 1; i <= kLinks; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(requests[i - 1]->Asset().get(), loaded[i].get());
    EXPECT_EQ(ParseWatch::Get().Parses("Link_" + std::to_string(i)), 1);
  }
  EXPECT_EQ(ParseWatch::Get().Parses("Child"), 1);
}

TEST_F(AsyncLoadTest, AFailedLoadCompletesWithoutATemplateAndIsLoggedWithTheFileOnTheMainThread) {
  struct Case {
    const char* path;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"templates/Broken", {"Broken.json", "not valid JSON"}},
      {"templates/UnknownType", {"UnknownType.json", "Jetpack"}},
      {"templates/Missing", {"no resource", "templates/Missing"}},
      {"../outside", {"leaves the data folder"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.path);
    const platform::testing::LogCapture log;
    const auto request = Ask(each.path, owner);
    Resources().WaitForLoads();
    EXPECT_THAT(log.Lines(), IsEmpty());  // the worker reports nothing itself
    fixture.Frame(scene);

    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, "error");
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(each.path));
    for (const std::string& mention : each.mentions) {
      EXPECT_THAT(request->Error(), HasSubstr(mention));
      EXPECT_THAT(log.Lines()[0].text, HasSubstr(mention));
    }
  }
  EXPECT_EQ(completedOn.size(), std::size(cases));
}

TEST_F(AsyncLoadTest, ACompletionCallsNoHandlerWhoseOwnerIsGone) {
  platform::Node& doomed = scene.Root().AddChild("Doomed");
  Probe& onDoomedNode = doomed.AddComponent<Probe>();
  Probe& removed = scene.Root().AddChild("Kept").AddComponent<Probe>();
  const auto request = Resources().LoadTemplateAsync("templates/Held");  // held until the owners are gone
  std::vector<std::string> called;
  for (auto [label, who] : {std::pair{"alive", &owner}, {"destroyed node", &onDoomedNode}, {"removed", &removed}}) {
    request->AddCompletedHandler(*who, [&called, label = label](AsyncOperation&) { called.push_back(label); });
  }
  scene.Destroy(doomed);
  scene.Destroy(removed);
  fixture.Frame(scene);
  ParseWatch::Get().Open();
  Resources().WaitForLoads();
  fixture.Frame(scene);
  EXPECT_TRUE(request->IsDone());
  EXPECT_THAT(called, ElementsAre("alive"));

  // An owner in a scene that has been replaced since.
  const auto late = Ask("templates/Parent", owner);
  platform::Scene& next = fixture.EmptyScene();
  Resources().WaitForLoads();
  fixture.Frame(next);
  EXPECT_TRUE(late->IsDone());
  EXPECT_THAT(completedOn, IsEmpty());
}

TEST_F(AsyncLoadTest, ACachedTemplateCompletesAtTheNextFrameAheadOfAParseStillRunning) {
  Resources().LoadTemplate("templates/Child");
  Ask("templates/Held", owner);
  Ask("templates/Child", owner);
  fixture.Frame(scene);
  EXPECT_THAT(Probe::Journal(), testing::Contains("templates/Child loaded"));
  EXPECT_THAT(Probe::Journal(), testing::Not(testing::Contains("templates/Held loaded")));

  ParseWatch::Get().Open();
  Resources().WaitForLoads();
  Probe::Journal().clear();
  fixture.Frame(scene);
  EXPECT_EQ(Probe::Journal().front(), "templates/Held loaded");
}

TEST_F(AsyncLoadTest, InLockstepALoadCompletesAtTheStartOfTheFrameAfterTheOneThatAskedForIt) {
  platform::Engine& engine = fixture.GetEngine();
  engine.LoadScene("Empty");
  engine.SetLoadsInLockstep(true);
  const auto request = Ask("templates/Parent", engine.CurrentScene().Root());
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(request->IsDone());
  EXPECT_NE(request->Asset(), nullptr);
}

}  // namespace
