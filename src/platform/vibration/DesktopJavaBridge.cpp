#include "platform/vibration/JavaBridge.h"
#include "platform/vibration/RecordingJavaBridge.h"

namespace platform {

// The desktop has no Java side. A phone build leaves this file out and defines GetJavaBridge over the engine's
// Java native interface.
JavaBridge& GetJavaBridge() {
  static RecordingJavaBridge bridge;
  return bridge;
}

}  // namespace platform
