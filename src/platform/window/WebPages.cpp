#include "platform/window/WebPages.h"

#include <SDL.h>

#include <string_view>

#include "platform/Browser.h"
#include "platform/Log.h"

namespace platform {
namespace {

bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

/// In the browser, a page of the game's own site opens by its path there, which names no scheme.
bool IsSitePage(std::string_view address) {
  return kInBrowser && !address.empty() && !address.starts_with('/') && address.find(':') == std::string_view::npos;
}

}  // namespace

void WebPages::Open(const std::string& address) {
  if (!IsWebAddress(address) && !address.starts_with("file://") && !IsSitePage(address)) {
    Log::Warning("Not a web address: " + address);
    return;
  }
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(std::string("Cannot open the page: ") + SDL_GetError());
}

}  // namespace platform
