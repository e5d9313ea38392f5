#include "ui/WebPage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/Browser.h"
#include "platform/Log.h"

namespace {

bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

/// In the browser, the site publishes the data folder's pages beside its own (web/WebPage.cmake), and a page opens
/// by its path there. Such a path names no scheme: PageAddress escapes every colon.
bool IsSitePage(std::string_view address) {
  return platform::kInBrowser && !address.empty() && !address.starts_with('/') &&
         address.find(':') == std::string_view::npos;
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
  if (platform::kInBrowser) return EscapedPath(fs::relative(page, folder).generic_string());
  return "file://" + EscapedPath(page.string());
}

void OpenInSystemBrowser(const std::string& address) {
  if (!IsWebAddress(address) && !address.starts_with("file://") && !IsSitePage(address)) {
    platform::Log::Warning("Not a web address: " + address);
    return;
  }
  if (SDL_OpenURL(address.c_str()) != 0) platform::Log::Warning(std::string("Cannot open the page: ") + SDL_GetError());
}
