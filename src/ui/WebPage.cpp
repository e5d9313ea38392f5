#include "ui/WebPage.h"

#include <SDL.h>

#include "platform/Log.h"

void OpenInSystemBrowser(const std::string& address) {
  // The address comes from the scene file; a file:// or custom-scheme address would open more than a web page.
  const bool isWebAddress = address.starts_with("https://") || address.starts_with("http://");
  if (!isWebAddress) {
    platform::Log::Warning("Not a web address: " + address);
    return;
  }
  if (SDL_OpenURL(address.c_str()) != 0) platform::Log::Warning(std::string("Cannot open the page: ") + SDL_GetError());
}
