#pragma once

#include "events/framework/event_screens.hpp"

namespace BelkoAssets::FlyingCanvasObject {
class FlyingCanvasObject;
}

/// Announces an event while the player stands at its notice level, once a launch.
class IGEIntroductionScreen : public ScreenStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    bool CanRun() const override;
    engine::Routine Run() override;

    const InGameEvent::IData_Notifiable& Data() const { return *data; }

private:
    engine::Asset<InGameEvent::IData_Notifiable> data;
    /// Its "LevelIndex" becomes the number of the level that must be passed.
    engine::Ref<engine::Text> text;
};

/// Holds an announced event's place on the map until it starts. As a step, it flies in after the screen.
class IGEIntroductionButton : public engine::Component, public ISequenceStep {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    bool IsShown() const { return Owner().IsActiveSelf() && content->IsActiveSelf(); }

    bool CanRun() const override { return canRun; }
    bool BlockInput() const override { return true; }
    engine::Routine Run() override;

private:
    void SetIsShown(bool isShown);

    engine::Ref<IGEIntroductionScreen> introductionScreen;
    engine::Ref<engine::Object> content;
    engine::Template<BelkoAssets::FlyingCanvasObject::FlyingCanvasObject> flyingObjectPrefab;
    bool canRun = false;
};
