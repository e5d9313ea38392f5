#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Opens a page in the system browser; tests hand the interface one that records the address instead.
using WebPageOpener = std::function<void(const std::string& address)>;

/// The address a configured page opens at: a web address (http, https) as it stands, or a page that ships in the
/// data folder, named by its path there ("privacy.html"), as a file:// address of the page (in the browser, as its
/// path on the game's site, where the site publishes it). Nothing, and a line in
/// the log, for a page that is missing or would lie outside the data folder, or an address of another kind.
std::optional<std::string> PageAddress(std::string_view configured, const std::filesystem::path& dataFolder);

/// Hands the address to the system's browser (SDL_OpenURL: no shell, so the address is never run as a command). Only
/// http, https and file addresses are opened (in the browser, a page of the game's site too); anything else is
/// refused with a log line.
void OpenInSystemBrowser(const std::string& address);
