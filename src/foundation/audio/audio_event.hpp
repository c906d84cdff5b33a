#pragma once

#include <string>

#include "engine/engine.hpp"
#include "engine/sound/sound_clip.hpp"

namespace engine {
class AudioSource;
}

/// A sound that anything can play, on the one source that its group shares.
class AudioEvent : public engine::DataAsset {
public:
    /// A group has one loop at a time, and any number of one-shots over it.
    enum class PlayTypes { Loop, OneShot };

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// Plays after a while on the game clock, unless `caller` is deactivated first.
    void Play(engine::Component& caller, float delay);

    /// Null until the group is first used.
    engine::AudioSource* Source() const;

protected:
    PlayTypes playType = PlayTypes::OneShot;
    std::string groupName = "SFX";
    float volume = 1;

private:
    engine::Routine PlayAfter(float delay);
};

class SimpleAudioEvent : public AudioEvent {
public:
    void Describe(engine::Schema& schema) override;

    using AudioEvent::Play;
    /// A loop that is already playing is not restarted.
    void Play() override;
    /// Stopping a one-shot cuts every sound of its group.
    void Stop() override;

    engine::SoundClip Clip() const { return clip; }

private:
    engine::SoundClip clip;
};
