#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A scene, template or data file that cannot be used; the message names the file and what is wrong with it.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
