#pragma once

#include <string>

/// The score line's texts, shared by the interface controller and the score view.
namespace score_text {

/// 17 gives "17".
inline std::string Score(int score) { return std::to_string(score); }
/// 45 gives "45 %".
inline std::string Progress(int value) { return std::to_string(value) + " %"; }

}  // namespace score_text
