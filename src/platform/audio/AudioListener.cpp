/*
 * Registers each new listener with the audio service, which checks it later.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/scene/SceneHost.h"

namespace platform {

void AudioListener::OnCreate() { Host().GetAudio().AddListener(*this); }

}  // namespace platform
