#pragma once

#include "engine/engine.hpp"

namespace engine {
class Text;
}

/// Asks for a rewarded ad. On a button, a tap does the same as `Show`.
class VideoAd : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool IsReady() const;
    virtual void Show();
    virtual void InvokeShowEvent(bool rewarded) { showEvent.Invoke(rewarded); }

    /// Tells whether the ad earned its reward.
    engine::ActionList<bool> showEvent;
};

/// Allows so many views in a cycle, which begins with the first of them. All such buttons share one count.
class LimitedVideoAd : public VideoAd {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { RunActions(); }
    void OnFrame() override;

    void Show() override;
    void InvokeShowEvent(bool rewarded) override;

private:
    bool HasViewsLeft() const;
    void RunActions() const;
    engine::DateTime CycleStart() const;
    /// The minutes since the cycle began. Ends a cycle that has run its time.
    double DeltaMinutes();

    int refillTime = 0;  // minutes
    int limitCount = 0;
    engine::Ref<engine::Text> timerText, counterText;
    engine::ActionList<> adsExistActions, adsFinishedActions, onAdCompleted;
};
