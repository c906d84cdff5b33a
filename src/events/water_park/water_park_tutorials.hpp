#pragma once

#include "belko_assets/storage/prefs.hpp"
#include "engine/engine.hpp"
#include "foundation/sequence/sequence_step.hpp"

class GameEvent;
class MapScrollRect;
class ScriptableEvent;

namespace WaterPark {
class Data;
}

/// A step of the water park's map that runs an authored `Tutorial`, once in each run of the event.
class WaterParkTutorialStep : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool CanRun() const override { return !HasRun() && IsDue(); }
    bool BlockInput() const override { return false; }
    engine::Routine Run() override;

protected:
    virtual bool IsDue() const = 0;
    virtual const PrefBool& HasRun() const = 0;

    engine::Asset<WaterPark::Data> data;
    int levelIndex = 1;

private:
    engine::Asset<GameEvent> runTutorialEvent;
    /// The tutorial's closing step must invoke it.
    engine::Asset<ScriptableEvent> tutorialFinishedEvent;
    /// When given, it cannot be scrolled meanwhile.
    engine::Ref<MapScrollRect> scrollRect;
    bool isFinished = false;
};

/// Shows the map round, on first reaching `levelIndex`.
class WaterParkOnboardingTutorialManager : public WaterParkTutorialStep {
    bool IsDue() const override;
    const PrefBool& HasRun() const override;
};

/// Points out the leaderboard, from `levelIndex` on. It waits for the level window to close.
class WaterParkLeaderboardTutorialManager : public WaterParkTutorialStep {
public:
    engine::Routine Run() override;

private:
    bool IsDue() const override;
    const PrefBool& HasRun() const override;
};

/// Points out the endless levels, when the last of the others has just been won.
class WaterParkEndlessTutorialManager : public WaterParkTutorialStep {
    bool IsDue() const override;
    const PrefBool& HasRun() const override;
};
