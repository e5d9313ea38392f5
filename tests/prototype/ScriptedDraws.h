#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "prototype/LaneDraws.h"

namespace prototype_test {

/// Draws read from two lists in order, for tests that need each branch of the lane and its platforms on purpose.
/// A list that runs out repeats its last entry; the integer ranges asked for are kept, to be looked at.
class ScriptedDraws {
 public:
  ScriptedDraws(std::vector<float> values, std::vector<int> indices)
      : values_(std::move(values)), indices_(std::move(indices)) {}

  /// Draws for a creator or generator; this script must outlive them.
  LaneDraws Draws() {
    return {[this] { return Next(values_, valuesTaken_); },
            [this](int min, int max) {
              ranges_.emplace_back(min, max);
              const int index = Next(indices_, indicesTaken_);
              EXPECT_TRUE(index >= min && index < max) << index << " outside " << min << " … " << max - 1;
              return index;
            }};
  }

  std::size_t ValuesTaken() const { return valuesTaken_; }
  const std::vector<std::pair<int, int>>& Ranges() const { return ranges_; }

 private:
  template <class T>
  static T Next(const std::vector<T>& list, std::size_t& taken) {
    const T value = list[std::min(taken, list.size() - 1)];
    ++taken;
    return value;
  }

  std::vector<float> values_;
  std::vector<int> indices_;
  std::size_t valuesTaken_ = 0;
  std::size_t indicesTaken_ = 0;
  std::vector<std::pair<int, int>> ranges_;
};

}  // namespace prototype_test
