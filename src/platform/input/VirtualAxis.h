#pragma once

#include <compare>
#include <cstdint>
#include <map>

namespace platform {

/// One control that feeds a virtual axis: a key, a game pad's button or stick, or the value tests and the
/// autoplay inject.
struct AxisControl {
  enum class Source { kKey, kPadButton, kPadStick, kInjected };

  Source source = Source::kInjected;
  std::int64_t device = 0;  // the game pad's instance id
  int code = 0;             // the key's scancode, the pad's button or stick axis

  auto operator<=>(const AxisControl&) const = default;
};

/// A virtual axis such as "Horizontal": what its controls give, added up and clamped to −1 … 1, so that left and
/// right held together cancel out.
class VirtualAxis {
 public:
  /// Sets one control's part, clamped to −1 … 1; 0 (or not a number) releases the control.
  void Set(const AxisControl& control, float value);

  /// In −1 … 1.
  float Raw() const;
  /// Some control is pressed or deflected, even when the parts cancel out.
  bool Held() const { return !values_.empty(); }
  /// This control is pressed or deflected.
  bool Holds(const AxisControl& control) const { return values_.contains(control); }

 private:
  std::map<AxisControl, float> values_;  // the controls pressed or deflected, none at 0
};

}  // namespace platform
