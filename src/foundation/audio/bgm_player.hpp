#pragma once

#include <vector>

#include "engine/engine.hpp"

class AudioEvent;
class GameEvent;

/// Plays a scene's music. With several tracks, each play of the run moves on to the next.
class BGMPlayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Play();
    void Stop();

private:
    /// Null before the run's first play, and for an unset entry.
    AudioEvent* CurrentTrack() const;

    std::vector<engine::Asset<AudioEvent>> musics;
    bool playOnEnable = true, stopOnDisable = false;
    std::vector<engine::Asset<GameEvent>> eventsToPlayOn, eventsToStopOn;
};
