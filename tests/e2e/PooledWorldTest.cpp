// The pooled endless world as the built game runs it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e/GameProcess.h"

namespace {

TEST(PooledWorldTest, TheBotPlaysThePooledSceneForTenMinutesWithoutInstantiatingATemplate) {
  const e2e::ScratchFolder folder{"hopway-pooled"};
  const e2e::Result result =
      e2e::RunGame(folder, "--headless --autoplay --scene GameParticlesRect --frames 36000 --stats");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::smatch match;
  ASSERT_TRUE(std::regex_search(result.output, match,
                                std::regex("summary frames=36000 time=600\\.0 state=([A-Z_]+) .*\n"
                                           "stats nodes_first_frame=(\\d+) nodes_end=(\\d+) "
                                           "instantiated_after_first_frame=(\\d+)\n")))
      << result.output;
  EXPECT_EQ(match[1], "RESUME");
  EXPECT_EQ(match[2], match[3]) << "the pool is all there is";
  EXPECT_EQ(match[4], "0");
  // Every pooled block has records that fit it, and the block list reads.
  EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("[error]")));
}

}  // namespace
