/*
 * Declares the rewards that data can author for events. Views ask a reward for its items and then
 * deal with the items alone, so a single item and a group look the same to them.
 */
#pragma once

#include "gamedata/rewards/reward.hpp"

class Currency;

namespace InGameEvent {

/// A single item that is also a whole reward.
class RewardItem : public engine::DataAsset, public IReward, public IRewardItem {
public:
    // The pointer is to this asset itself, so it is valid only as long as the asset is.
    std::vector<IRewardItem*> GetRewardItems() override { return {this}; }
};

class Reward_Currency : public RewardItem {
public:
    void Describe(engine::Schema& schema) override;

    engine::Sprite Icon() const override;
    std::string Label() const override;
    void Apply(engine::Vec2 position) override;

private:
    engine::Asset<Currency> currency;
    // Both the amount added and the number on the label, as in "x5".
    int count = 0;
};

/// A spell of unlimited energy.
class Reward_Energy : public RewardItem {
public:
    void Describe(engine::Schema& schema) override;

    engine::Sprite Icon() const override;
    std::string Label() const override;
    void Apply(engine::Vec2 position) override;

private:
    int duration = 0;  // minutes
};

class Reward_Group : public engine::DataAsset, public IReward {
public:
    void Describe(engine::Schema& schema) override;
    std::vector<IRewardItem*> GetRewardItems() override;

private:
    // Holds items, not rewards, so a group cannot contain another group.
    std::vector<engine::Asset<IRewardItem>> items;
};

}  // namespace InGameEvent
