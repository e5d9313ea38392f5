#include "platform/audio/AudioListener.h"

#include "platform/engine/Engine.h"

namespace platform {

void AudioListener::OnCreate() { GetEngine().GetAudio().AddListener(*this); }

}  // namespace platform
