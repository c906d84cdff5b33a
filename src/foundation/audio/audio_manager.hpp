#pragma once

#include <string_view>

#include "engine/engine.hpp"

namespace engine {
class AudioSource;
}

/// The player's two switches, and the source that each group of sounds shares. A muted source plays on in silence.
class AudioManager : public engine::Component {
public:
    static constexpr std::string_view groupNameMusic = "MUSIC", groupNameSFX = "SFX";

    static void OnBeforeSceneLoad();

    static bool IsMusicOn();
    static bool IsSoundOn();
    static void SetMusicOn(bool on);
    static void SetSoundOn(bool on);

    // Raised whenever a switch is set, and once as the run begins.
    static engine::Signal<>& MusicTurnedOn();
    static engine::Signal<>& MusicTurnedOff();
    static engine::Signal<bool>& MusicToggled();
    static engine::Signal<>& SfxTurnedOn();
    static engine::Signal<>& SfxTurnedOff();
    static engine::Signal<bool>& SfxToggled();

    /// Null until the group is first used.
    static engine::AudioSource* FindSource(std::string_view groupName);
    static engine::AudioSource& Source(std::string_view groupName);

    void OnFirstFrame() override;
};

/// Keeps the shared sources silent from the start of a scene change until it has succeeded or failed.
class AudioSourceResetter : public engine::Component {
public:
    static void OnSceneLoadStarted() { SetSourcesEnabled(false); }
    static void OnSceneLoadEnded() { SetSourcesEnabled(true); }
    void OnCreate() override;

private:
    static void SetSourcesEnabled(bool enabled);
};

/// Makes the audio source on its own object obey the sound switch.
class SfxAudioSourceManager : public engine::Component {
public:
    void OnCreate() override;

private:
    void ApplySwitch();
};
