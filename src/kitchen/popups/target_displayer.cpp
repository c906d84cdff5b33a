/*
 * Runs the opening of a level as a chain: stop the clock, fill the panel, play its opening
 * animation, fly the icons, start the game. Each link is set off by the one before: the
 * animation's end calls `OnMenuOpened`, and the goal icon's arrival calls `StartGame`. Excluded
 * sub-levels jump straight to the last link.
 */
#include "kitchen/popups/target_displayer.hpp"

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/level/rule_looks.hpp"

namespace {
const engine::Registration<TargetDisplayer> registration;
}

void TargetDisplayer::Describe(engine::Schema& schema) {
    schema.Field("excludedSubLevels", excludedSubLevels);
    schema.Required("startGameEvent", startGameEvent);
    schema.Required("showLevelGoalEvent", showLevelGoalEvent);
    schema.Required("showSecondaryLimitEvent", showSecondaryLimitEvent);
    schema.Required("looks", looks);
    schema.Required("animator", animator);
    schema.Required("flyingObjectTemplate", flyingObjectTemplate);
    schema.Required("secondaryLimitGroup", secondaryLimitGroup);
    schema.Required("delimiter", delimiter);
    schema.Required("goalTypeImage", goalTypeImage);
    schema.Required("limitImage", limitImage);
    schema.Required("secondaryLimitImage", secondaryLimitImage);
    schema.Required("goalText", goalText);
    schema.Required("goalAmountText", goalAmountText);
    schema.Required("limitNameText", limitNameText);
    schema.Required("limitText", limitText);
    schema.Required("secondaryLimitText", secondaryLimitText);
    schema.Action("OnMenuOpened", &TargetDisplayer::OnMenuOpened);
}

void TargetDisplayer::OnFirstFrame() {
    if (std::ranges::any_of(excludedSubLevels, &Tutorial::SubLevelId::IsCurrent)) {
        StartGame();
        return;
    }
    // The panel's animation and the goal's flight have to run at scale 0, since on this path the
    // clock restarts only when the goal icon lands.
    engine::Time::SetScale(0);
    ShowRules();
    animator->SetTrigger("Open");
}

void TargetDisplayer::ShowRules() const {
    const SubLevel& subLevel = LevelManager::Current().CurrentSubLevel();
    goalTypeImage->SetSprite(looks->GoalOf(subLevel).sprite);
    goalText->SetTerm(looks->GoalOf(subLevel).text);
    goalAmountText->SetNumber(subLevel.GoalAmount());

    limitImage->SetSprite(looks->LimitOf(subLevel).sprite);
    limitNameText->SetTerm(looks->LimitOf(subLevel).text);
    // One text serves both kinds of limit: a time limit of 90 shows 90, and a level without one
    // shows its customer limit.
    limitText->SetNumber(subLevel.HasTimeLimit() ? subLevel.TimeLimit() : subLevel.CustomerLimit());

    const auto* secondaryLimit = looks->SecondaryLimitOf(subLevel);
    // `OnMenuOpened` later reads this active state to decide whether a third icon flies.
    secondaryLimitGroup->SetActive(secondaryLimit != nullptr);
    delimiter->SetActive(secondaryLimit != nullptr);
    if (!secondaryLimit) return;
    secondaryLimitImage->SetSprite(secondaryLimit->sprite);
    secondaryLimitText->SetTerm(secondaryLimit->text);
}

void TargetDisplayer::OnMenuOpened() {
    // Only this flight carries a callback, so the game starts once and not once per icon. The
    // callback runs later, hence the reference that is tested first in case this object has gone.
    Fly(*goalTypeImage, "GoalIcon", [self = engine::Ref<TargetDisplayer>(*this)] {
        if (self) self->StartGame();
    });
    Fly(*limitImage, "LimitIcon");
    if (secondaryLimitGroup->IsActiveSelf()) Fly(*secondaryLimitImage, "SecondaryLimitIcon");
}

void TargetDisplayer::Fly(const engine::Image& icon, std::string_view targetTag,
                          std::function<void()> onArrival) const {
    // The target is dereferenced below, so the scene has to hold an object with each tag passed
    // in.
    const engine::Ref<engine::Object> target = engine::FindWithTag(targetTag);
    auto& flight = flyingObjectTemplate->Create(LevelManager::Current().OnTopCanvas(), icon.Owner().WorldPosition(),
                                                *target, std::move(onArrival));
    // One template serves all the icons, so each copy takes its sprite from the icon it leaves,
    // which `ShowRules` has set.
    flight.Owner().Require<engine::Image>().SetSprite(icon.GetSprite());
}

void TargetDisplayer::StartGame() {
    // Time runs again before the events are raised, so their listeners start with a moving clock.
    engine::Time::SetScale(1);
    startGameEvent->Raise();
    showLevelGoalEvent->Raise();
    showSecondaryLimitEvent->Raise();
}
