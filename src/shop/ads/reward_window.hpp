#pragma once

#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

class AdReward;
class RewardWindowEvent;

/// Shows what a watched ad has granted. The counters learn of it when it is claimed, or else as the window closes.
class RewardWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void EarnRewardUI();

private:
    engine::Asset<RewardWindowEvent> rewardWindowEvent;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardCountText;
    engine::Asset<AdReward> adReward;  // until it is claimed
};
