#pragma once

#include "events/framework/reward_views.hpp"

/// A score on an event's track, and what reaching it gives.
struct Milestone {
    int requiredScore = 0;
    engine::Sprite icon, unlockedIcon;
    engine::Asset<InGameEvent::IReward> reward;

    void Describe(engine::Schema& schema);

    /// A track needs milestones, in climbing order.
    static void CheckTrack(const std::vector<Milestone>& track, std::vector<std::string>& problems);
};

/// A milestone's marker, which can be tapped for a peek at its reward.
class MilestoneDisplayer : public IGERewardPopupManager {
public:
    void Describe(engine::Schema& schema) override;

    /// The milestone must outlive the marker.
    void SetMilestone(const Milestone& value);
    void SetIsUnlocked(bool isUnlocked);

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> requiredScoreText;

    const Milestone* milestone = nullptr;
};
