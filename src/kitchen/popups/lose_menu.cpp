/*
 * Fills the popup with the result of the lost level and then opens it through the inherited
 * `Open`. Score, goal and cause come from the caller, while coins and rules are read from the
 * current level, so that level must still exist at the call.
 */
#include "kitchen/popups/lose_menu.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/level/rule_looks.hpp"
#include "kitchen/score/score_manager.hpp"

namespace {
const engine::Registration<LoseMenu> registration;
}

void LoseMenu::Describe(engine::Schema& schema) {
    PopupMenu::Describe(schema);
    schema.Required("looks", looks);
    schema.Required("goalImage", goalImage);
    schema.Required("scoreBar", scoreBar);
    schema.Required("scoreText", scoreText);
    schema.Required("rewardText", rewardText);
    schema.Required("secondaryLimitGroup", secondaryLimitGroup);
    schema.Required("secondaryLimitImage", secondaryLimitImage);
    schema.Required("secondaryLimitStateImage", secondaryLimitStateImage);
    schema.Required("checkmarkSprite", checkmarkSprite);
    schema.Required("xmarkSprite", xmarkSprite);
}

void LoseMenu::Open(int scoreCount, int goalAmount, bool isBecauseOfSecondaryLimit) {
    const auto& level = LevelManager::Current();
    rewardText->SetNumber(level.MyScoreManager().TotalCoinsEarned());
    scoreText->SetParameter("Score", scoreCount);
    scoreText->SetParameter("Goal", goalAmount);
    // A score of 15 for a goal of 20 fills 0.75 of the bar; the casts keep the division from
    // cutting that to 0. A goal of 0 shows a full bar instead of dividing by zero.
    scoreBar->SetFillAmount(goalAmount > 0 ? float(scoreCount) / float(goalAmount) : 1);
    goalImage->SetSprite(looks->GoalOf(level.CurrentSubLevel()).sprite);

    const auto* secondaryLimit = looks->SecondaryLimitOf(level.CurrentSubLevel());
    secondaryLimitGroup->SetActive(secondaryLimit != nullptr);
    if (secondaryLimit) secondaryLimitImage->SetSprite(secondaryLimit->sprite);
    // A cross marks the secondary limit as the cause of the loss, a checkmark as kept.
    secondaryLimitStateImage->SetSprite(isBecauseOfSecondaryLimit ? xmarkSprite : checkmarkSprite);
    Open();
}
