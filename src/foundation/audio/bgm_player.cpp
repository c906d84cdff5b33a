/*
 * Plays one track of a list when activated or when a game event asks for it. The position is a
 * counter in an engine slot that all players share, so a new scene's player carries on from the
 * last one. Play moves the counter and Stop does not, so Stop acts on the track last chosen.
 */
#include "foundation/audio/bgm_player.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/audio/audio_event.hpp"

namespace {

const engine::Registration<BGMPlayer> registration;

struct TrackRotation {
    // Starts at -1 because Play raises it before use, which makes the first track index 0.
    int counter = -1;
};

}  // namespace

void BGMPlayer::Describe(engine::Schema& schema) {
    schema.Field("musics", musics);
    schema.Field("playOnEnable", playOnEnable);
    schema.Field("stopOnDisable", stopOnDisable);
    schema.Field("eventsToPlayOn", eventsToPlayOn);
    schema.Field("eventsToStopOn", eventsToStopOn);
    schema.Action("Play", &BGMPlayer::Play);
    schema.Action("Stop", &BGMPlayer::Stop);
}

void BGMPlayer::OnCreate() {
    if (!musics.empty()) return;
    engine::Log::Warning("BGM Player: audio event is null! Disabling self...");
    SetEnabled(false);
}

void BGMPlayer::OnActivate() {
    if (playOnEnable) Play();
    for (const auto& event : eventsToPlayOn) event->Register(this, &BGMPlayer::Play);
    for (const auto& event : eventsToStopOn) event->Register(this, &BGMPlayer::Stop);
}

void BGMPlayer::OnDeactivate() {
    if (stopOnDisable) Stop();
    // Mirrors the registration in OnActivate; otherwise each activation would add the handlers
    // again.
    for (const auto& event : eventsToPlayOn) event->UnRegister(this, &BGMPlayer::Play);
    for (const auto& event : eventsToStopOn) event->UnRegister(this, &BGMPlayer::Stop);
}

void BGMPlayer::Play() {
    // Returns before the counter moves, so a player without tracks does not use up a turn.
    if (musics.empty()) return;
    ++engine::Slot<TrackRotation>().counter;
    if (auto* track = CurrentTrack()) track->Play();
}

void BGMPlayer::Stop() {
    if (auto* track = CurrentTrack()) track->Stop();
}

AudioEvent* BGMPlayer::CurrentTrack() const {
    const int counter = engine::Slot<TrackRotation>().counter;
    // Both checks come before the division: no tracks would mean a remainder by zero, and a
    // negative counter would turn unsigned. With 3 tracks a counter of 4 picks index 1.
    return counter < 0 || musics.empty() ? nullptr : musics[counter % musics.size()].Get();
}
