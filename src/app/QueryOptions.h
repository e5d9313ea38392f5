#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The command line a web page's address asks for: "?seed=1&autoplay=1&scene=Level" is
/// "--seed 1 --autoplay --scene Level". The page takes only the options a player or a test may give in a link:
/// "scene", "seed", "frames" and "settings" (in the browser the name of a save in the page's storage, never a file)
/// with their values, and "autoplay", which is on unless its value is "0". Names and
/// values are decoded as forms encode them ("+" a space, "%XX" a byte). Anything else (another option, a name a
/// link sharer added) is left out and named in `ignored`, so that a link never turns on what a page should not do.
std::vector<std::string> QueryArguments(std::string_view query, std::vector<std::string>& ignored);

}  // namespace app
