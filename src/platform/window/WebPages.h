#pragma once

#include <string>

#include "platform/scene/EngineService.h"

namespace platform {

/// Opens web pages in the system's browser (in the browser build, beside the game's page). The application adds it
/// to the engine; SDL opens the page, and runs no shell, so an address is never run as a command.
class WebPages : public EngineService {
 public:
  /// Hands `address` to the browser. Only http, https and file addresses are opened (in the browser, a page of the
  /// game's site too, named by its path there); anything else is refused with a log line, as is a page the system
  /// cannot open.
  virtual void Open(const std::string& address);
};

}  // namespace platform
