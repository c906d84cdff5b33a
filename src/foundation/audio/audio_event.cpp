/*
 * Plays and stops sounds on the source that AudioManager keeps for each group. Events of one group
 * therefore share its volume and looping clip, and stopping has to check whose clip is on the
 * source.
 */
#include "foundation/audio/audio_event.hpp"

#include "engine/sound/audio_source.hpp"
#include "foundation/audio/audio_manager.hpp"

namespace {
const engine::Registration<SimpleAudioEvent> registration;
}

void AudioEvent::Describe(engine::Schema& schema) {
    schema.Field("playType", playType);
    schema.Field("groupName", groupName);
    schema.Field("volume", volume);
    schema.Action("Play", static_cast<void (AudioEvent::*)()>(&AudioEvent::Play));
    schema.Action("Stop", &AudioEvent::Stop);
}

void AudioEvent::Check(std::vector<std::string>& problems) {
    // Matching is exact, so "sfx" is reported as a problem too.
    if (groupName != AudioManager::groupNameSFX && groupName != AudioManager::groupNameMusic)
        problems.push_back(fmt::format("no switch would silence the group \"{}\": use SFX or MUSIC", groupName));
}

void AudioEvent::Play(engine::Component& caller, float delay) {
    // The caller owns the routine, because this asset is not a component that could run one.
    caller.StartRoutine(PlayAfter(delay));
}

engine::AudioSource* AudioEvent::Source() const {
    return AudioManager::FindSource(groupName);
}

engine::Routine AudioEvent::PlayAfter(float delay) {
    co_await engine::Seconds(delay);
    Play();
}

void SimpleAudioEvent::Describe(engine::Schema& schema) {
    schema.Field("clip", clip);
    AudioEvent::Describe(schema);
}

void SimpleAudioEvent::Play() {
    if (!clip) return;
    engine::AudioSource& source = AudioManager::Source(groupName);
    // Set before the branch, so playing a loop that already runs still updates its volume.
    source.SetVolume(volume);
    if (playType == PlayTypes::OneShot) {
        source.PlayOneShot(clip);
    } else if (!source.IsPlaying() || source.Clip() != clip) {
        source.SetLooping(true);
        source.SetClip(clip);
        source.Play();
    }
}

void SimpleAudioEvent::Stop() {
    engine::AudioSource* source = Source();
    // A loop is stopped only while its own clip is on the source, so an event cannot silence a
    // track that has replaced it.
    if (source && (playType == PlayTypes::OneShot || source->Clip() == clip)) source->Stop();
}
