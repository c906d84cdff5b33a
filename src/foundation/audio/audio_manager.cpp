/*
 * Holds the music and sound switches and creates one shared audio source for each group on demand.
 * The shared state sits in an engine slot behind Statics, and the static methods work on it.
 * Setting a switch saves it, mutes the group's source and then raises the signals. The sources sit
 * on one kept object, together with the component that enables them again when a scene has loaded.
 */
#include "foundation/audio/audio_manager.hpp"

#include <map>

#include "belko_assets/storage/prefs.hpp"
#include "engine/sound/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "foundation/audio/audio_event.hpp"

namespace {

const engine::Registration<SfxAudioSourceManager> registration;

struct AudioSwitch {
    // The order matters: listeners run last, so they find the saved value and the source already
    // changed. The signals are raised even if the value is the same as before.
    void Set(bool on) const {
        isOn = on;
        AudioManager::Source(groupName).SetMuted(!on);
        (on ? turnedOn : turnedOff).Raise();
        toggled.Raise(on);
    }

    std::string_view groupName;
    PrefBool isOn;
    engine::Signal<> turnedOn, turnedOff;
    engine::Signal<bool> toggled;
};

struct AudioStatics {
    AudioSwitch music{AudioManager::groupNameMusic, PrefBool("isMusic_on", true)};
    AudioSwitch sfx{AudioManager::groupNameSFX, PrefBool("isSound_on", true)};
    engine::Ref<AudioManager> manager;
    engine::Ref<engine::Object> musicPlayer;
    // The transparent comparison lets FindSource look up a string_view without building a string.
    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> sources;
};

AudioStatics& Statics() {
    return engine::Slot<AudioStatics>();
}

void PlayClick() {
    engine::Assets::Load<AudioEvent>("sounds/ui/click").Play();
}

}  // namespace

void AudioManager::OnBeforeSceneLoad() {
    // A repeated call must not add a second manager, nor a second click handler that would play
    // the sound twice.
    if (Statics().manager) return;
    Statics().manager = engine::CreateKept<AudioManager>("AudioManager");
    engine::Button::AnyClicked().Add(&PlayClick);
}

bool AudioManager::IsMusicOn() {
    return Statics().music.isOn;
}
bool AudioManager::IsSoundOn() {
    return Statics().sfx.isOn;
}
void AudioManager::SetMusicOn(bool on) {
    Statics().music.Set(on);
}
void AudioManager::SetSoundOn(bool on) {
    Statics().sfx.Set(on);
}
engine::Signal<>& AudioManager::MusicTurnedOn() {
    return Statics().music.turnedOn;
}
engine::Signal<>& AudioManager::MusicTurnedOff() {
    return Statics().music.turnedOff;
}
engine::Signal<bool>& AudioManager::MusicToggled() {
    return Statics().music.toggled;
}
engine::Signal<>& AudioManager::SfxTurnedOn() {
    return Statics().sfx.turnedOn;
}
engine::Signal<>& AudioManager::SfxTurnedOff() {
    return Statics().sfx.turnedOff;
}
engine::Signal<bool>& AudioManager::SfxToggled() {
    return Statics().sfx.toggled;
}

engine::AudioSource* AudioManager::FindSource(std::string_view groupName) {
    const auto found = Statics().sources.find(groupName);
    // The entry is a reference to a component, not its owner.
    return found == Statics().sources.end() ? nullptr : found->second.Get();
}

engine::AudioSource& AudioManager::Source(std::string_view groupName) {
    if (auto* source = FindSource(groupName)) return *source;

    auto& player = Statics().musicPlayer;
    // The resetter is created along with the object, so its scene listener is in place before the
    // first source is.
    if (!player) player = engine::CreateKept<AudioSourceResetter>("MusicPlayer").Owner();
    // The music group follows the music switch; a group of any other name follows the sound
    // switch.
    auto& source = player->AddComponent<engine::AudioSource>();
    // The first scene may start its music before the manager's first frame.
    source.SetMuted(groupName == groupNameMusic ? !IsMusicOn() : !IsSoundOn());
    Statics().sources[std::string(groupName)] = source;
    return source;
}

void AudioManager::OnFirstFrame() {
    // Setting each switch to its own value looks idle, but it raises the signals once for
    // listeners that are already there and creates both sources if nothing has played yet.
    SetMusicOn(IsMusicOn());
    SetSoundOn(IsSoundOn());
}

void AudioSourceResetter::OnCreate() {
    engine::Scenes::Loaded().Add(this, [] { OnSceneLoadEnded(); });
}

void AudioSourceResetter::SetSourcesEnabled(bool enabled) {
    for (const auto& [groupName, source] : Statics().sources) source->SetEnabled(enabled);
}

void SfxAudioSourceManager::OnCreate() {
    AudioManager::SfxToggled().Add(this, &SfxAudioSourceManager::ApplySwitch);
    // The signal tells only of later changes, so the present state has to be applied by hand.
    ApplySwitch();
}

void SfxAudioSourceManager::ApplySwitch() {
    Owner().Require<engine::AudioSource>().SetMuted(!AudioManager::IsSoundOn());
}
