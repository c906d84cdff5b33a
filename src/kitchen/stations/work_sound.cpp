/*
 * Prepares the looping sound of a working station, which the station itself starts and stops, and
 * plays single sounds that may be unset.
 */
#include "kitchen/stations/work_sound.hpp"

#include "engine/sound/audio_source.hpp"
#include "foundation/audio/audio_event.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "gamedata/loading/loading_canvas.hpp"

void SetUpWorkSound(engine::AudioSource& source, engine::SoundClip clip) {
    source.SetClip(clip);
    source.SetLooping(true);
    source.Owner().AddComponent<SfxAudioSourceManager>();
    source.Stop();
    LoadingCanvas::SceneLoadStarted().Add(&source, &engine::AudioSource::Stop);
}

void PlayIfSet(const engine::Ref<AudioEvent>& sound) {
    // Lets callers pass an optional sound without a check of their own.
    if (sound) sound->Play();
}
