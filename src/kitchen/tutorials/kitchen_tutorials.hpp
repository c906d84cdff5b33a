#pragma once

#include <functional>

#include "gamedata/kitchen_content/level.hpp"
#include "gamedata/tutorials/tutorial.hpp"

class Achievement;

/// Explains a broken secondary limit before the fail popup opens. Its closing step must call `OnRunFinished`.
class FailTutorial : public Tutorial {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override {}
    void OnFirstFrame() override;

    void OnRunFailTutorial(engine::Object* target, std::function<void()> onFinished, SubLevel::SecondaryLimitType type);
    void OnRunFinished();

private:
    const engine::Term& MessageFor(SubLevel::SecondaryLimitType type) const;

    engine::Term burnString, trashString, upsetCustomerString;
    std::function<void()> onRunFinished;
};

/// Points, in its second step, at the first food that burns.
class BurnTutorial : public Tutorial {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override {}

    void OnBurned(engine::Object& place);
    void SetForcePause(bool pause) { engine::Time::SetScale(pause ? 0 : 1); }

private:
    /// The level can stop in the very frame of the burn, and the grill then refuses the taps that the lesson waits for.
    void EndEarly();

    /// Raised whenever food is thrown away, for the step that asks for that.
    engine::Asset<GameEvent> trashedEvent;
};

/// A nudge for a player who dawdles: it runs a while after one event, unless another comes first.
class DummyTutorial : public Tutorial {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    void OnStartTimer();
    void OnCancelTimer() { StopAllRoutines(); }

private:
    engine::Routine RunLater();

    engine::Asset<GameEvent> startTimerEvent, cancelTimerEvent;
    float waitTime = 0;  // seconds
};

/// Asks for the combo tutorial for as long as the player has made few combos.
class ComboTutorialInvoker : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    engine::Asset<Achievement> combo3Achievement, combo4Achievement, combo5Achievement;
    int minComboCount = 0, minCombo4Count = 0;
    engine::Asset<GameEvent> runComboTutorialEvent;
};
