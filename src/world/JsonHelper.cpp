/*
 * Holds the parts that need no template: an indent of -1 gives one line, and nlohmann's exceptions
 * become LoadError.
 */
#include "world/JsonHelper.h"

#include "platform/scene/LoadError.h"

std::string JsonHelper::Dump(const platform::Json& wrapper, bool prettyPrint) {
  return wrapper.dump(prettyPrint ? 4 : -1);
}

void JsonHelper::Fail(const platform::Json::exception& error) {
  throw platform::LoadError(std::string("not a wrapped array of records: ") + error.what());
}
