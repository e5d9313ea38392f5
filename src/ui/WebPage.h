#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The address a configured page opens at: a web address (http, https) as it stands, or a page that ships in the
/// data folder, named by its path there ("privacy.html"), as a file:// address of the page (in the browser, as its
/// path on the game's site, where the site publishes it). Nothing, and a line in
/// the log, for a page that is missing or would lie outside the data folder, or an address of another kind.
std::optional<std::string> PageAddress(std::string_view configured, const std::filesystem::path& dataFolder);
