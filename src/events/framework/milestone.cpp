/*
 * Reads the milestones of a score track, checks that they climb, and ties each marker on screen to
 * one of them. A marker gets its milestone first, which fills in the score and the reward and
 * leaves it locked; unlocking then only swaps the icon.
 */
#include "events/framework/milestone.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

namespace {
const engine::Registration<MilestoneDisplayer> registration;
}

void Milestone::Describe(engine::Schema& schema) {
    schema.Required("requiredScore", requiredScore);
    schema.Required("icon", icon);
    schema.Required("unlockedIcon", unlockedIcon);
    schema.Required("reward", reward);
}

void Milestone::CheckTrack(const std::vector<Milestone>& track, std::vector<std::string>& problems) {
    if (track.empty()) problems.emplace_back("its track is empty");
    // Starting from 0 makes the first score at least 1.
    int previous = 0;
    for (const Milestone& milestone : track) {
        if (milestone.requiredScore <= previous)
            problems.push_back(fmt::format("the score {} does not rise above {}", milestone.requiredScore, previous));
        // Each score is held against its neighbour, even a faulty one: 10, 5, 7 reports only the
        // 5.
        previous = milestone.requiredScore;
    }
}

void MilestoneDisplayer::Describe(engine::Schema& schema) {
    IGERewardPopupManager::Describe(schema);
    schema.Required("icon", icon);
    schema.Required("requiredScoreText", requiredScoreText);
}

void MilestoneDisplayer::SetMilestone(const Milestone& value) {
    milestone = &value;
    requiredScoreText->SetNumber(value.requiredScore);
    SetReward(*value.reward);
    // Giving a marker a milestone locks it again, so unlock it after this call.
    SetIsUnlocked(false);
}

void MilestoneDisplayer::SetIsUnlocked(bool isUnlocked) {
    // Without a milestone there is no icon to choose, and the call does nothing.
    if (milestone) icon->SetSprite(isUnlocked ? milestone->unlockedIcon : milestone->icon);
}
