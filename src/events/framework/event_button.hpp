#pragma once

#include "events/framework/countdown.hpp"

namespace BelkoAssets::FlyingCanvasObject {
class FlyingCanvasObject;
}

/// Ten copies of an icon that fly from the middle of the screen to a button. It ends as the last one lands.
engine::Routine ShowerIcons(engine::Ref<BelkoAssets::FlyingCanvasObject::FlyingCanvasObject> icon,
                            engine::Ref<engine::Object> target);

/// Whether the player has come straight from winning a level of the main worlds.
bool IsBackFromWonLevel();

/// An event's button on the map, with the time that is left. It is there from the start of a run until that is
/// cleared; hidden, it switches its object off and so gives up its place in the row.
class TimeAndLevelBasedIGEButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override { UpdateIsShown(); }
    void OnFrame() override;

    bool IsShown() const { return Owner().IsActiveSelf(); }
    void UpdateIsShown() { Owner().SetActive(ShouldBeShown()); }

protected:
    virtual bool ShouldBeShown() const { return data->IsStarted(); }

    engine::Asset<InGameEvent::IData_TimeBased> data;

private:
    Countdown countdown;
};
