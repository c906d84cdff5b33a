#pragma once

#include "engine/engine.hpp"
#include "engine/text/localization.hpp"

namespace engine {
class Text;
}
class Ad_Remote;
class DailyBonusBase;
class GameEvent;

/// The claim button, and the one that multiplies the bonus for an ad.
class DailyBonusWindowButtonController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override { SetButtonText(); }

    void SetButtonText();

private:
    void SetAdButtonState();

    engine::Ref<engine::Text> claimButtonText, adButtonText;
    engine::Ref<engine::Object> adButton;
    engine::Asset<GameEvent> onDailyBonusClaimed;
    engine::Asset<Ad_Remote> ad_Remote;
    engine::Term okString, claimString;
};

/// Counts down to tomorrow's bonus, and turns the page when it comes.
class DailyBonusWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    void ShowAd();

private:
    void UpdateTimeText();
    void NewDay();

    engine::Ref<engine::Text> timeText;
    engine::Ref<DailyBonusBase> dailyBonusBase;
    engine::Ref<DailyBonusWindowButtonController> dailyBonusWindowButtonController;
    engine::Asset<Ad_Remote> ad_Remote;
};
