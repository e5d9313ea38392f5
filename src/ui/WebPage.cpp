#include "ui/WebPage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/Browser.h"
#include "platform/Log.h"

namespace {

bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

/// A file path as the path of a file:// address: every byte but the unreserved ones and the slashes escaped.
std::string EscapedPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", byte);
      escaped += code;
    }
  }
  return escaped;
}

}  // namespace

std::optional<std::string> PageAddress(std::string_view configured, const std::filesystem::path& dataFolder) {
  if (IsWebAddress(configured)) return std::string(configured);
  namespace fs = std::filesystem;
  const fs::path relative(configured);
  std::error_code error;
  const fs::path folder = fs::canonical(dataFolder, error);
  const fs::path page = error ? fs::path() : fs::canonical(folder / relative, error);
  // The scene names the page; it may point at nothing outside the game's own files.
  const auto [outside, rest] = std::mismatch(folder.begin(), folder.end(), page.begin(), page.end());
  if (configured.empty() || relative.is_absolute() || relative.has_root_name() || error || outside != folder.end() ||
      !fs::is_regular_file(page)) {
    platform::Log::Warning("No page \"" + std::string(configured) + "\" in the data folder " + dataFolder.string());
    return std::nullopt;
  }
  // In the browser, the site publishes the data folder's pages beside its own (web/WebPage.cmake), and a page opens
  // by its path there. Such a path names no scheme: every colon is escaped.
  if (platform::kInBrowser) return EscapedPath(fs::relative(page, folder).generic_string());
  return "file://" + EscapedPath(page.string());
}
