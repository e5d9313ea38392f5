/*
 * Formats a player model's record as one line of key=value pairs.
 */
#include "app/PlayerRecord.h"

#include <cstdio>

namespace app {

std::string PlayerRecord::Format() const {
  char line[320];
  // Text beyond 319 characters is cut, still null-terminated; end prints -1 until ended is set.
  std::snprintf(line, sizeof line,
                "player skill=%s level=%d passed=%d reached=%d end=%d end_kind=%s next_kind=%s hops=%d lost=%d "
                "lost_in_buffer=%d end_after_lost=%d end_after_lost_in_buffer=%d",
                skill.c_str(), level, passed ? 1 : 0, reached, ended ? endIndex : -1, KindName(endKind),
                KindName(nextKind), hops, lost, lostInBuffer, endAfterLost ? 1 : 0, endAfterLostInBuffer ? 1 : 0);
  return line;
}

}  // namespace app
