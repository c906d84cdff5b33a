#pragma once

#include "engine/engine.hpp"

class AdEvent;
class AdReward;
class GameEvent;

/// Opens the window in which an ad's reward is claimed. The game's one is "ads/reward_window".
class RewardWindowEvent : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    void OpenRewardWindow(::AdReward& reward);
    /// The reward that was granted last.
    ::AdReward& AdReward() const { return *adReward; }

private:
    engine::Asset<GameEvent> openRewardWindowEvent;
    engine::Asset<::AdReward> adReward;
};

/// Shows an ad for one of the map's rewards, grants it and opens the reward window. The game's one is "ads/manager".
class AdManager : public engine::DataAsset {
public:
    static AdManager& Instance();
    void Describe(engine::Schema& schema) override;

    void ShowAd(AdReward& reward, const std::string& adName);

private:
    engine::Asset<AdEvent> adEvent;
    engine::Asset<RewardWindowEvent> rewardWindowEvent;
};
