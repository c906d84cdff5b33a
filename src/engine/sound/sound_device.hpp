#pragma once

#include <cstdint>

#include "engine/core/ref.hpp"

namespace engine {

struct SoundData;

/// What makes sounds audible. It is never asked what is playing: sources keep that themselves, so that a run goes
/// the same way with a device and without.
class SoundDevice : public Trackable {
public:
    /// One playing of a sound. Using one that has ended, or 0, does nothing.
    using Voice = std::uint64_t;

    virtual Voice Play(const SoundData& sound, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace engine
