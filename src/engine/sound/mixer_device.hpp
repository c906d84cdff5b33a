#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/draw/sdl.hpp"
#include "engine/sound/sound_device.hpp"

struct Mix_Chunk;

namespace engine {

/// The system's sound output, through SDL_mixer. It plays many sounds at once, and one piece of music.
class MixerDevice : public SoundDevice {
public:
    /// Null when the machine has no sound output. A process has at most one at a time.
    static std::unique_ptr<MixerDevice> Open();
    ~MixerDevice() override;

    Voice Play(const SoundData& sound, bool loop, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    /// Holds everything where it is.
    void SetPaused(bool paused);

private:
    struct Music;
    struct Sample {
        std::shared_ptr<Mix_Chunk> chunk;
        std::uint64_t startedAt = 0;  // milliseconds
    };

    MixerDevice();
    Voice PlayMusic(const SoundData& sound, bool loop, float volume);
    Voice PlaySample(const SoundData& sound, bool loop, float volume);
    /// -1 when the voice has none.
    int ChannelOf(Voice voice) const;

    SdlSubsystem audio;
    std::map<std::string, Sample> samples;
    std::array<Voice, 48> channels{};  // the voice last started on each
    std::unique_ptr<Music> music;
    Voice lastVoice = 0;
};

}  // namespace engine
