#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Texts under text keys that outlive the application, as a browser keeps them for a site (its local storage).
class TextStorage {
 public:
  virtual ~TextStorage() = default;

  /// The text under `key`, or nothing.
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  /// Keeps `text` under `key` before it returns; false when the storage refuses it (full, or turned off).
  virtual bool Set(const std::string& key, const std::string& text) = 0;
  virtual void Remove(const std::string& key) = 0;
  /// Every key that starts with `prefix`.
  virtual std::vector<std::string> KeysStartingWith(const std::string& prefix) = 0;
};

}  // namespace platform
