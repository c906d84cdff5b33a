#pragma once

#include "engine/engine.hpp"

class GameEvent;
class LocalNotification_RemoteConfigData;
class MainInfo_RemoteConfigData;

/// Marks a bonus that is waiting, and moves the streak on at each new day. Every map has one for each shop layout,
/// of which only the one in use works.
class DailyBonusButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    void NewDay();
    void ShowSign();

    engine::Ref<engine::Object> dailyBonusSign;
    engine::Asset<GameEvent> onDailyBonusClaimed;
    engine::Asset<MainInfo_RemoteConfigData> mainInfo_Remote;
    int shopType = 0;
};

/// Shows the button of the bonus window once the player is far enough, unless the bonus lives in the shop.
class DailyBonusButtonController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Ref<engine::Object> dailyBonusButton;
    engine::Asset<MainInfo_RemoteConfigData> mainInfo_Remote;
    engine::Asset<LocalNotification_RemoteConfigData> notif_remote;
};
