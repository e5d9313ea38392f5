/*
 * Checks which Java calls the vibration code sends, by reading the log of a recording bridge
 * instead of a device. The log is shared by the whole process and keeps growing, so one test
 * searches it for the vibrator lookup, while the others compare its length before and after an
 * operation. Together they cover the lookup chain, the exact call for each operation, and the
 * requests that must send nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/VibrationSingleton.h"
#include "platform/vibration/RecordingJavaBridge.h"

namespace {

using platform::JavaArg;
using platform::JavaCall;
using Kind = platform::JavaCall::Kind;

// The desktop's bridge records every request; it lives as long as the process, so each test looks at what it added.
const std::vector<JavaCall>& Calls() {
  return dynamic_cast<const platform::RecordingJavaBridge&>(platform::GetJavaBridge()).Calls();
}

// Runs act twice and returns a copy of what the second run added, so act must behave the same each
// time.
std::vector<JavaCall> CallsDuring(void (*act)()) {
  act();  // the first use of the bridge looks up the vibrator before anything else
  const std::size_t before = Calls().size();
  act();
  return {Calls().begin() + static_cast<std::ptrdiff_t>(before), Calls().end()};
}

TEST(VibrationSingletonTest, TheVibratorIsLookedUpOnceThroughThePlayersCurrentActivity) {
  VibrationSingleton::Vibrate(40);
  VibrationSingleton::Cancel();
  const auto& calls = Calls();
  const auto lookUp =
      std::find_if(calls.begin(), calls.end(), [](const JavaCall& call) { return call.kind == Kind::kFindClass; });
  ASSERT_NE(lookUp, calls.end());
  // The checks below read lookUp[0] to lookUp[2] and start a loop at lookUp + 3, so a shorter log
  // has to stop the test here.
  ASSERT_GE(calls.end() - lookUp, 3);
  EXPECT_EQ(lookUp[0].name, VibrationSingleton::kPlayerClass);
  EXPECT_EQ(lookUp[1].kind, Kind::kGetStaticObjectField);
  // Each step's result is the next step's target, which ties the three records into one chain.
  EXPECT_EQ(lookUp[1].target, lookUp[0].result);
  EXPECT_EQ(lookUp[1].name, "currentActivity");
  EXPECT_EQ(lookUp[2].kind, Kind::kCallObject);
  EXPECT_EQ(lookUp[2].target, lookUp[1].result);
  EXPECT_EQ(lookUp[2].name, "getSystemService");
  EXPECT_EQ(lookUp[2].args, std::vector<JavaArg>{std::string("vibrator")});
  const platform::JavaRef vibrator = lookUp[2].result;
  for (auto call = lookUp + 3; call != calls.end(); ++call) {
    EXPECT_EQ(call->kind, Kind::kCall);  // never looked up again
    EXPECT_EQ(call->target, vibrator);
  }
}

TEST(VibrationSingletonTest, EachOperationForwardsOneCallToTheVibrator) {
  struct Case {
    const char* name;
    void (*act)();
    const char* method;
    std::vector<JavaArg> args;
  };
  const Case cases[] = {
      {"one shot", [] { VibrationSingleton::Vibrate(std::int64_t{40}); }, "vibrate", {std::int64_t{40}}},
      {"pattern",
       [] {
         VibrationSingleton::Vibrate({0, 40, 100, 40}, -1);
       },
       "vibrate",
       {std::vector<std::int64_t>{0, 40, 100, 40}, std::int32_t{-1}}},
      {"repeating pattern",
       [] {
         VibrationSingleton::Vibrate({0, 40}, 1);
       },
       "vibrate",
       {std::vector<std::int64_t>{0, 40}, std::int32_t{1}}},
      {"cancel", [] { VibrationSingleton::Cancel(); }, "cancel", {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::vector<JavaCall> calls = CallsDuring(each.act);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, Kind::kCall);
    EXPECT_EQ(calls[0].name, each.method);
    EXPECT_EQ(calls[0].args, each.args);
  }
}

TEST(VibrationSingletonTest, RequestsTheVibratorWouldThrowOnAreNotPassedOn) {
  // The repeat index must be -1 or a position in the pattern: {0, 40} has positions 0 and 1, so 2
  // is refused just as -2 is.
  void (*const refused[])() = {
      [] { VibrationSingleton::Vibrate(std::int64_t{0}); }, [] { VibrationSingleton::Vibrate(std::int64_t{-5}); },
      [] { VibrationSingleton::Vibrate({}, -1); },          [] { VibrationSingleton::Vibrate({0, 0}, -1); },
      [] { VibrationSingleton::Vibrate({0, -40}, -1); },    [] { VibrationSingleton::Vibrate({0, 40}, 2); },
      [] { VibrationSingleton::Vibrate({0, 40}, -2); },
  };
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(CallsDuring(refused[i]).empty());
  }
  // Rules out a missing vibrator as the reason that nothing was sent.
  EXPECT_TRUE(VibrationSingleton::HasVibrator());
}

}  // namespace
