#pragma once

#include <array>
#include <string>
#include <string_view>

#include "prototype/LaneDraws.h"

/// Chooses the template of each platform of the procedural lane by a mutation code: a sum of decimal flags (left,
/// right, lie, fall, error), each counted once, so that every digit of a code is 0 or 1. A platform stays plain
/// unless a first draw mutates it; a mutated one gets one to three of the flags its direction allows.
class PlatformCreator {
 public:
  static constexpr int DIRECTION_LEFT = -1;
  static constexpr int DIRECTION_RIGHT = 1;

  static constexpr int MUTATION_CLEAR = 0;
  static constexpr int MUTATION_LEFT = 1;
  static constexpr int MUTATION_RIGHT = 10;
  static constexpr int MUTATION_LIE = 100;
  static constexpr int MUTATION_FALL = 1000;
  static constexpr int MUTATION_ERROR = 10000;

  static constexpr int CODE_CLEAR = MUTATION_CLEAR;
  static constexpr int CODE_LEFT = MUTATION_LEFT;
  static constexpr int CODE_RIGHT = MUTATION_RIGHT;
  static constexpr int CODE_LIE = MUTATION_LIE;
  static constexpr int CODE_FALL = MUTATION_FALL;
  static constexpr int CODE_ERROR = MUTATION_ERROR;
  static constexpr int CODE_LEFT_LIE = MUTATION_LEFT + MUTATION_LIE;
  static constexpr int CODE_LEFT_FALL = MUTATION_LEFT + MUTATION_FALL;
  static constexpr int CODE_LEFT_ERROR = MUTATION_LEFT + MUTATION_ERROR;
  static constexpr int CODE_LEFT_LIE_FALL = MUTATION_LEFT + MUTATION_LIE + MUTATION_FALL;
  static constexpr int CODE_LEFT_LIE_ERROR = MUTATION_LEFT + MUTATION_LIE + MUTATION_ERROR;
  static constexpr int CODE_LEFT_FALL_ERROR = MUTATION_LEFT + MUTATION_FALL + MUTATION_ERROR;
  static constexpr int CODE_RIGHT_LIE = MUTATION_RIGHT + MUTATION_LIE;
  static constexpr int CODE_RIGHT_FALL = MUTATION_RIGHT + MUTATION_FALL;
  static constexpr int CODE_RIGHT_ERROR = MUTATION_RIGHT + MUTATION_ERROR;
  static constexpr int CODE_RIGHT_LIE_FALL = MUTATION_RIGHT + MUTATION_LIE + MUTATION_FALL;
  static constexpr int CODE_RIGHT_LIE_ERROR = MUTATION_RIGHT + MUTATION_LIE + MUTATION_ERROR;
  static constexpr int CODE_RIGHT_FALL_ERROR = MUTATION_RIGHT + MUTATION_FALL + MUTATION_ERROR;
  static constexpr int CODE_LIE_FALL = MUTATION_LIE + MUTATION_FALL;
  static constexpr int CODE_LIE_ERROR = MUTATION_LIE + MUTATION_ERROR;
  static constexpr int CODE_FALL_ERROR = MUTATION_FALL + MUTATION_ERROR;

  static constexpr std::string_view NAME_CLEAR = "platforms/platform_clear";
  static constexpr std::string_view NAME_LEFT = "platforms/platform_left";
  static constexpr std::string_view NAME_RIGHT = "platforms/platform_right";
  static constexpr std::string_view NAME_LIE = "platforms/platform_lie";
  static constexpr std::string_view NAME_FALL = "platforms/platform_fall";
  static constexpr std::string_view NAME_ERROR = "platforms/platform_error";
  static constexpr std::string_view NAME_LEFT_LIE = "platforms/platform_left_lie";
  static constexpr std::string_view NAME_LEFT_FALL = "platforms/platform_left_fall";
  static constexpr std::string_view NAME_LEFT_ERROR = "platforms/platform_left_error";
  static constexpr std::string_view NAME_LEFT_LIE_FALL = "platforms/platform_left_lie_fall";
  static constexpr std::string_view NAME_LEFT_LIE_ERROR = "platforms/platform_left_lie_error";
  static constexpr std::string_view NAME_LEFT_FALL_ERROR = "platforms/platform_left_fall_error";
  static constexpr std::string_view NAME_RIGHT_LIE = "platforms/platform_right_lie";
  static constexpr std::string_view NAME_RIGHT_FALL = "platforms/platform_right_fall";
  static constexpr std::string_view NAME_RIGHT_ERROR = "platforms/platform_right_error";
  static constexpr std::string_view NAME_RIGHT_LIE_FALL = "platforms/platform_right_lie_fall";
  static constexpr std::string_view NAME_RIGHT_LIE_ERROR = "platforms/platform_right_lie_error";
  static constexpr std::string_view NAME_RIGHT_FALL_ERROR = "platforms/platform_right_fall_error";
  static constexpr std::string_view NAME_LIE_FALL = "platforms/platform_lie_fall";
  static constexpr std::string_view NAME_LIE_ERROR = "platforms/platform_lie_error";
  static constexpr std::string_view NAME_FALL_ERROR = "platforms/platform_fall_error";

  /// A named code and the template it stands for.
  struct NamedCode {
    int code;
    std::string_view name;
  };
  /// Every code that has a template of its own; any other code stands for the plain platform.
  static constexpr std::array<NamedCode, 21> kNamedCodes{{
      {CODE_CLEAR, NAME_CLEAR},
      {CODE_LEFT, NAME_LEFT},
      {CODE_RIGHT, NAME_RIGHT},
      {CODE_LIE, NAME_LIE},
      {CODE_FALL, NAME_FALL},
      {CODE_ERROR, NAME_ERROR},
      {CODE_LEFT_LIE, NAME_LEFT_LIE},
      {CODE_LEFT_FALL, NAME_LEFT_FALL},
      {CODE_LEFT_ERROR, NAME_LEFT_ERROR},
      {CODE_LEFT_LIE_FALL, NAME_LEFT_LIE_FALL},
      {CODE_LEFT_LIE_ERROR, NAME_LEFT_LIE_ERROR},
      {CODE_LEFT_FALL_ERROR, NAME_LEFT_FALL_ERROR},
      {CODE_RIGHT_LIE, NAME_RIGHT_LIE},
      {CODE_RIGHT_FALL, NAME_RIGHT_FALL},
      {CODE_RIGHT_ERROR, NAME_RIGHT_ERROR},
      {CODE_RIGHT_LIE_FALL, NAME_RIGHT_LIE_FALL},
      {CODE_RIGHT_LIE_ERROR, NAME_RIGHT_LIE_ERROR},
      {CODE_RIGHT_FALL_ERROR, NAME_RIGHT_FALL_ERROR},
      {CODE_LIE_FALL, NAME_LIE_FALL},
      {CODE_LIE_ERROR, NAME_LIE_ERROR},
      {CODE_FALL_ERROR, NAME_FALL_ERROR},
  }};

  /// `maxMutations`: the most flags one platform may get, 1 to 3.
  PlatformCreator(int maxMutations, LaneDraws draws);

  /// The template path of a new platform reached by a hop in `direction`.
  std::string createPlatform(int direction);
  /// The mutation code of a new platform reached by a hop in `direction`: plain, or one to three flags of the
  /// side, lie and fall, never the error flag nor the other side's.
  int CreateMutationCode(int direction);
  /// The template path of a code; the plain platform for a code without a template.
  static std::string getPlatformName(int codeMutation);

 private:
  /// How many flags a mutated platform gets, from a draw `v`: half of them one, a quarter two, an eighth three, and
  /// the last eighth one again.
  int CountFlags(float v) const;

  int countMutations = 5;
  int countMutationsMaxForObject = 3;
  float chanceToMutation = 0.6f;
  LaneDraws draws_;
};
