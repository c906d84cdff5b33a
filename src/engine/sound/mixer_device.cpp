/*
 * Plays sounds through SDL_mixer: music on its one music stream, everything else on a fixed set of
 * channels. Both draw their voices from one rising counter, so a voice whose channel has been
 * given to a later sound matches nothing and is ignored. Samples are loaded when first played and
 * kept by name until the device is destroyed.
 */
#include "engine/sound/mixer_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/sound/sound_clip.hpp"

namespace engine {
namespace {

constexpr int sampleRate = 44100;  // as baked
constexpr int bufferFrames = 1024;
constexpr int musicFadeInMs = 250;
/// One sound started twice this close together is heard as one, twice as loud.
constexpr std::uint64_t doublingMs = 25;

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

struct MixerDevice::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
    Voice voice;
};

std::unique_ptr<MixerDevice> MixerDevice::Open() {
    try {
        return std::unique_ptr<MixerDevice>(new MixerDevice());
    } catch (const SdlError&) {
        return nullptr;
    }
}

MixerDevice::MixerDevice() : audio(SDL_INIT_AUDIO) {
    // The audio member is initialized before this runs. If opening fails, the destructor body does
    // not run, but that member is still cleaned up.
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) != 0) throw SdlError("cannot open the sound device");
    Mix_AllocateChannels(int(channels.size()));
}

MixerDevice::~MixerDevice() {
    // Music and chunks have to be freed while the mixer is still open.
    music.reset();
    samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

SoundDevice::Voice MixerDevice::Play(const SoundData& sound, bool loop, float volume) {
    return sound.isMusic ? PlayMusic(sound, loop, volume) : PlaySample(sound, loop, volume);
}

void MixerDevice::SetVolume(Voice voice, float volume) {
    if (music && music->voice == voice) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerDevice::Stop(Voice voice) {
    if (music && music->voice == voice) music.reset();
    // A short fade, since cutting a wave off makes a click.
    if (const int channel = ChannelOf(voice); channel >= 0 && Mix_FadeOutChannel(channel, 60) == 0)
        Mix_HaltChannel(channel);
}

void MixerDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

SoundDevice::Voice MixerDevice::PlayMusic(const SoundData& sound, bool loop, float volume) {
    // The new stream is loaded before reset frees the old one, and freeing it ends the old music.
    // A failed load therefore leaves silence, still under a new voice.
    music.reset(new Music{{Mix_LoadMUS(sound.file.c_str()), Mix_FreeMusic}, ++lastVoice});
    Mix_VolumeMusic(MixerVolume(volume));
    if (!music->stream || Mix_FadeInMusic(music->stream.get(), loop ? -1 : 1, musicFadeInMs) != 0)
        Log::Warning("Cannot play {}: {}", sound.name, Mix_GetError());
    return music->voice;
}

SoundDevice::Voice MixerDevice::PlaySample(const SoundData& sound, bool loop, float volume) {
    // The entry stays even when loading fails, so a bad file is tried and warned of once.
    const auto [entry, isNew] = samples.try_emplace(sound.name);
    Sample& sample = entry->second;
    if (isNew) {
        sample.chunk.reset(Mix_LoadWAV(sound.file.c_str()), Mix_FreeChunk);
        if (!sample.chunk) Log::Warning("Cannot play {}: {}", sound.name, Mix_GetError());
    }

    const std::uint64_t now = SDL_GetTicks64();
    // After a start at 1000 ms, a request at 1020 is dropped and one at 1025 plays. Dropped
    // requests do not move startedAt, so a steady stream of them cannot silence the sound.
    const bool isDoubled = !loop && !isNew && now - sample.startedAt < doublingMs;
    const int channel = Mix_GroupAvailable(-1);
    if (!sample.chunk || isDoubled || channel < 0) return 0;

    sample.startedAt = now;
    // A channel keeps the volume of its last sound, so it is set before the new one starts.
    Mix_Volume(channel, MixerVolume(volume));
    // This count is of repeats, so 0 plays once; for music, 1 does.
    Mix_PlayChannel(channel, sample.chunk.get(), loop ? -1 : 0);
    return channels.at(channel) = ++lastVoice;
}

int MixerDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channels, voice);
    // Channels not yet used hold 0, so voice 0 would otherwise match one of them.
    return voice == 0 || found == channels.end() ? -1 : int(found - channels.begin());
}

}  // namespace engine
