#pragma once

#include "engine/core/ref.hpp"
#include "engine/sound/sound_clip.hpp"

namespace engine {
class AudioSource;
}
class AudioEvent;

/// Makes `source` the loop that a station plays while it works: silent for now, muted by the sound switch, and cut off
/// when the scene begins to change.
void SetUpWorkSound(engine::AudioSource& source, engine::SoundClip clip);

void PlayIfSet(const engine::Ref<AudioEvent>& sound);
