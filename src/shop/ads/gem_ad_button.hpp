#pragma once

#include "engine/engine.hpp"

class AdEvent;
class AdManager;
class AdReward;

/// The map's button for free gems. It goes away with the day's last ad.
class GemAdButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick();

private:
    void DisableButton();

    /// Unsaid, the map's one.
    engine::Asset<AdManager> adManager;
    engine::Asset<AdReward> adReward;
};

/// Shows that button when there is an ad to watch: as the map opens and as a day begins, and again whenever an ad
/// ends or one has loaded, since the one just watched leaves none ready until the next has come.
class GemAdButtonController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override { CheckButtonState(); }

private:
    void CheckButtonState();
    void SetButtonState();

    engine::Ref<engine::Object> button;
    /// The channel through which the button asks for its ads; unsaid, the map's one.
    engine::Asset<AdEvent> adEvent;
    engine::Asset<AdReward> adReward;
};
