// The worker that runs background loads, on its own thread and, where a page gets no threads, on the main thread:
// either way a load completes only when a frame takes it, in the order it was asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources/LoadWorker.h"

namespace platform {
namespace {

using Mode = LoadWorker::Mode;

class LoadWorkerTest : public testing::TestWithParam<Mode> {
 protected:
  std::shared_ptr<ResourceRequest> Push(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>(path);
    worker.Push(request);
    return request;
  }

  static std::vector<std::string> Paths(const std::vector<std::shared_ptr<ResourceRequest>>& requests) {
    std::vector<std::string> paths;
    for (const auto& request : requests) paths.push_back(request->ResourcePath());
    return paths;
  }

  std::vector<std::thread::id> loadedOn;  // written by the worker, read once it is idle
  LoadWorker worker{[this](ResourceRequest&) { loadedOn.push_back(std::this_thread::get_id()); }, GetParam()};
};

TEST_P(LoadWorkerTest, RequestsFinishInTheOrderAskedAndAreTakenOnce) {
  Push("a");
  Push("b");
  Push("c");
  worker.WaitUntilIdle();
  EXPECT_EQ(Paths(worker.TakeFinished()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(worker.TakeFinished().empty());
  Push("d");
  worker.WaitUntilIdle();
  EXPECT_EQ(Paths(worker.TakeFinished()), std::vector<std::string>{"d"});
}

TEST_P(LoadWorkerTest, LoadsRunOnTheWorkersThreadOrOnTheMainThread) {
  Push("a");
  Push("b");
  worker.WaitUntilIdle();
  ASSERT_EQ(loadedOn.size(), 2u);
  for (const std::thread::id thread : loadedOn) {
    EXPECT_EQ(thread == std::this_thread::get_id(), GetParam() == Mode::kMainThread);
  }
}

TEST(LoadWorkerOnTheMainThreadTest, NothingLoadsBeforeTheNextFrameTakesTheRequests) {
  int loads = 0;
  LoadWorker worker([&](ResourceRequest&) { ++loads; }, Mode::kMainThread);
  worker.Push(std::make_shared<ResourceRequest>("a"));
  worker.Push(std::make_shared<ResourceRequest>("b"));
  EXPECT_EQ(loads, 0);  // the frame that asked goes on without them
  EXPECT_EQ(worker.TakeFinished().size(), 2u);
  EXPECT_EQ(loads, 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, LoadWorkerTest, testing::Values(Mode::kOwnThread, Mode::kMainThread),
                         [](const auto& info) { return info.param == Mode::kOwnThread ? "OwnThread" : "MainThread"; });

}  // namespace
}  // namespace platform
