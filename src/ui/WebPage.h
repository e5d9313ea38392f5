#pragma once

#include <functional>
#include <string>

/// Opens a web page in the system browser; tests hand the interface one that records the address instead.
using WebPageOpener = std::function<void(const std::string& address)>;

/// Hands the address to the system's browser (SDL_OpenURL: no shell, so the address is never run as a command). Only
/// http and https addresses are opened; anything else is refused with a log line.
void OpenInSystemBrowser(const std::string& address);
