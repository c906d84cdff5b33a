/*
 * Keeps a list of playbacks per source and tells from the real clock which have ended, so that
 * playing does not depend on a device. Play and PlayOneShot both lead to Start, which records a
 * playback and hands the sound to the device in the Audio slot, if there is one. Changes of volume
 * or mute reach the listed voices through ApplyVolume.
 */
#include "engine/sound/audio_source.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {
const Registration<AudioSource> registration;
}

void AudioSource::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("loop", loop);
    schema.Field("volume", volume);
    schema.Field("mute", mute);
    schema.Field("playOnActivate", playOnActivate);
    schema.Action("Play", &AudioSource::Play);
    schema.Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnActivate() {
    // The exchange uses up a Play that was asked for while the source was not live, so that it
    // does not start the clip again at a later activation.
    if (std::exchange(isWaitingToPlay, false) || playOnActivate) Play();
}

void AudioSource::SetClip(SoundClip newClip) {
    if (newClip == clip) return;
    StopClip();
    clip = newClip;
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    mute = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    StopClip();
    if (!IsLive())
        isWaitingToPlay = true;
    else if (clip)
        Start(clip, false, 1);
}

void AudioSource::PlayOneShot(SoundClip sound, float volumeScale) {
    if (sound && IsLive()) Start(sound, true, volumeScale);
}

void AudioSource::Stop() {
    if (SoundDevice* device = Slot<Audio>().device.Get())
        for (const Playback& playback : playbacks) device->Stop(playback.voice);
    // The list is emptied with or without a device, since IsPlaying and Heard go by it.
    playbacks.clear();
    isWaitingToPlay = false;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks, [](const Playback& each) { return !each.isOneShot && !each.HasEnded(); });
}

bool AudioSource::Playback::HasEnded() const {
    return Time::RealNow() >= endsAt;
}

void AudioSource::Start(SoundClip sound, bool isOneShot, float volumeScale) {
    // Playbacks that ran out stay listed until the next Start, which is why readers of the list
    // check HasEnded.
    std::erase_if(playbacks, [](const Playback& playback) { return playback.HasEnded(); });

    Audio& audio = Slot<Audio>();
    const bool loops = loop && !isOneShot;
    const float level = OutputVolume() * volumeScale;
    // A loop never ends by the clock. A one-shot of 2 seconds started at 10 has ended from 12 on.
    const double endsAt = loops ? std::numeric_limits<double>::infinity() : Time::RealNow() + sound.Length();
    const SoundDevice::Voice voice = audio.device ? audio.device->Play(*sound, loops, level) : 0;
    // The scale is kept apart from the level, so that ApplyVolume can work the level out anew:
    // volume 0.5 and scale 0.5 give 0.25.
    playbacks.push_back({sound, isOneShot, volumeScale, endsAt, voice});
    if (level > 0) audio.started.Raise(sound);
}

void AudioSource::StopClip() {
    isWaitingToPlay = false;
    // At most one playback is not a one-shot, because Play calls StopClip before Start; the first
    // match is enough.
    const auto playback = std::ranges::find(playbacks, false, &Playback::isOneShot);
    if (playback == playbacks.end()) return;
    if (SoundDevice* device = Slot<Audio>().device.Get()) device->Stop(playback->voice);
    playbacks.erase(playback);
}

void AudioSource::ApplyVolume() {
    if (SoundDevice* device = Slot<Audio>().device.Get())
        for (const Playback& playback : playbacks)
            device->SetVolume(playback.voice, OutputVolume() * playback.volumeScale);
}

void Audio::SetDevice(const Ref<SoundDevice>& device) {
    Slot<Audio>().device = device;
    if (!device) return;
    // Music that began before there was a device would otherwise stay silent for good.
    for (AudioSource* source : FindAll<AudioSource>())
        if (source->IsLooping() && source->IsPlaying()) source->Play();
}

std::vector<std::string> Audio::Heard() {
    std::vector<std::string> names;
    for (const AudioSource* source : FindAll<AudioSource>())
        for (const AudioSource::Playback& playback : source->playbacks)
            if (!playback.HasEnded() && source->OutputVolume() * playback.volumeScale > 0)
                names.push_back(playback.sound->name);
    std::ranges::sort(names);
    return names;
}

Signal<SoundClip>& Audio::Started() {
    return Slot<Audio>().started;
}

}  // namespace engine
