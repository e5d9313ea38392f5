#pragma once

#include <memory>

#include "platform/settings/TextStorage.h"

namespace platform {

/// The page's local storage (window.localStorage): the browser keeps it for the site across reloads and visits, and
/// a write is in it when setItem returns.
class LocalStorage final : public TextStorage {
 public:
  /// Nothing when the browser keeps no storage for the page (turned off, or refused to the page).
  static std::unique_ptr<LocalStorage> Open();

  std::optional<std::string> Get(const std::string& key) override;
  bool Set(const std::string& key, const std::string& text) override;
  void Remove(const std::string& key) override;
  std::vector<std::string> KeysStartingWith(const std::string& prefix) override;

 private:
  LocalStorage() = default;
};

}  // namespace platform
