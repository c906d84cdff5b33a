/*
 * Each toggle holds a choice that lives only in the window until the launch calls
 * `SetBoostersEnabledState`, which enables the chosen boosters. The manager resets the toggles for
 * a sub-level, marks one of them as recommended, and may point it out through the tutorial
 * overlay. That prompt needs the index settled by the manager's `OnEnabled`: while it is still -1,
 * nothing is prompted.
 */
#include "meta/level_window/level_window_boosters.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/booster_windows.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/current_level.hpp"
#include "kitchen/level/consecutive_loss_count.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"

namespace {

const engine::Registration<LevelWindow_Booster, LevelWindow_BoostersManager> registration;

constexpr int lossesBeforePrompt = 2;

}  // namespace

void LevelWindow_Booster::Describe(engine::Schema& schema) {
    schema.Required("booster", booster);
    schema.Required("locked", locked);
    schema.Required("unlocked", unlocked);
    schema.Required("enabledIndicator", enabledIndicator);
    schema.Required("addIcon", addIcon);
    schema.Required("recommendation", recommendation);
    schema.Required("icon", icon);
    schema.Required("lockedIcon", lockedIcon);
    schema.Required("unlockedBackground", unlockedBackground);
    schema.Field("unlockedBackgroundSprite_disabled", unlockedBackgroundSprite_disabled);
    schema.Field("unlockedBackgroundSprite_enabled", unlockedBackgroundSprite_enabled);
    schema.Required("countText", countText);
    schema.Required("boosterWindowsManager", boosterWindowsManager);
    schema.Required("goNextTutorialEvent", goNextTutorialEvent);
    schema.Action("OnClick", &LevelWindow_Booster::OnClick);
}

void LevelWindow_Booster::OnActivate() {
    booster->OnCountChanged.Add(this, &LevelWindow_Booster::UpdateCount);
    boosterWindowsManager->Purchased.Add(this, &LevelWindow_Booster::BoosterPurchasedEventHandler);
}

// Takes off both listeners that `OnActivate` added. The booster and its windows manager are assets
// and not parts of this component, so a toggle out of use would otherwise stay on their lists.
void LevelWindow_Booster::OnDeactivate() {
    booster->OnCountChanged.RemoveAll(this);
    boosterWindowsManager->Purchased.RemoveAll(this);
}

// Disables the booster itself as well as clearing the choice, so neither carries over from an
// earlier opening. `Choose` comes last and brings the background, the badge and the add icon into
// line.
void LevelWindow_Booster::OnEnabled() {
    booster->Disable(false);
    icon->SetSprite(booster->Icon());
    lockedIcon->SetSprite(booster->LockedIcon());
    locked->SetActive(booster->IsLocked());
    unlocked->SetActive(!booster->IsLocked());
    Choose(false);
}

void LevelWindow_Booster::Recommend(bool isRecommended) {
    recommendation->SetActive(isRecommended && !booster->IsLocked());
}

// A locked booster only explains itself, and keeps quiet while a tutorial runs. An unlocked one
// with a count of 0 leads to the purchase window, and any other flips its choice. The tutorial
// event is raised in the last two cases, not for a locked booster.
void LevelWindow_Booster::OnClick() {
    if (booster->IsLocked()) {
        if (!MapTutorialManager::IsTutorialRunning()) boosterWindowsManager->ShowLockedToast(*booster);
    } else if (booster->Count() == 0) {
        goNextTutorialEvent->Raise();
        boosterWindowsManager->OpenPurchaseWindow(*booster, "LevelMenu");
    } else {
        Choose(!isChosen);
        goNextTutorialEvent->Raise();
    }
}

void LevelWindow_Booster::SetBoosterEnabledState() {
    if (isChosen) booster->Enable();
}

// The signal reports whichever booster was bought, so the address tells a toggle whether it is its
// own. A purchase then chooses the booster at once, provided that it is unlocked and there is one
// to use.
void LevelWindow_Booster::BoosterPurchasedEventHandler(const Booster& purchased) {
    if (&purchased == booster.Get() && !booster->IsLocked() && booster->Count() > 0) Choose(true);
}

// A chosen toggle hides both the badge and the add icon. Otherwise a count of 3 shows the badge
// with its number, and a count of 0 shows the add icon instead.
void LevelWindow_Booster::UpdateCount() {
    countText->SetNumber(booster->Count());
    countText->Owner().Parent()->SetActive(!isChosen && booster->Count() != 0);
    addIcon->SetActive(!isChosen && booster->Count() == 0);
}

void LevelWindow_Booster::Choose(bool chosen) {
    isChosen = chosen;
    enabledIndicator->SetActive(isChosen);
    unlockedBackground->SetSprite(isChosen ? unlockedBackgroundSprite_enabled : unlockedBackgroundSprite_disabled);
    UpdateCount();
}

void LevelWindow_BoostersManager::Describe(engine::Schema& schema) {
    schema.Field("boosters", boosters);
    schema.Required("message", message);
    schema.Field("messageTarget", messageTarget);
    schema.Field("visibleAreaProperties", visibleAreaProperties);
}

void LevelWindow_BoostersManager::OnEnabled(const SubLevel& subLevel) {
    // Has to come before the loop, which compares each toggle's position with the index set here.
    SetRecommendedBooster(subLevel);
    for (int i = 0; i < std::ssize(boosters); ++i) {
        boosters[i]->OnEnabled();
        boosters[i]->Recommend(i == recommendedBoosterIndex);
    }
}

void LevelWindow_BoostersManager::SetBoostersEnabledState() {
    for (const auto& toggle : boosters) toggle->SetBoosterEnabledState();
}

// Takes any number: the initial -1 and an index past the end of the list both count as not
// unlocked, so callers need no range check of their own.
bool LevelWindow_BoostersManager::IsBoosterIndexUnlocked(int index) const {
    return index >= 0 && index < std::ssize(boosters) && !boosters[index]->MyBooster().IsLocked();
}

// The first rule that holds and whose booster is unlocked wins, so the order of the rows is their
// priority and the last row is the fallback. On a no-burn level with a time limit, a locked
// booster 0 passes the choice on to booster 2, and if that is locked too, to booster 1.
void LevelWindow_BoostersManager::SetRecommendedBooster(const SubLevel& subLevel) {
    const std::pair<int, bool> rules[] = {
        {0, subLevel.MySecondaryLimitType() == SubLevel::SecondaryLimitType::noBurn},
        {3, subLevel.MyGoalType() == SubLevel::GoalType::likes},
        {2, subLevel.HasTimeLimit()},
        {1, true},
    };
    for (const auto [index, helps] : rules) {
        if (!helps || !IsBoosterIndexUnlocked(index)) continue;
        recommendedBoosterIndex = index;
        return;
    }
}

// Kitchen index 0 never prompts. One loss in a row is too few and the second lets the prompt
// through, as long as a tutorial provider is found.
void LevelWindow_BoostersManager::TryPromptBoosterUsage() {
    if (!IsBoosterIndexUnlocked(recommendedBoosterIndex) || MapTutorialManager::IsTutorialRunning()) return;
    if (CurrentLevelHolder::Instance().Level()->GetSubLevel(0)->MyKitchenInfo().Index() < 1) return;
    if (ConsecutiveLossCount::Get(CurrentLevelHolder::LevelIndex()) < lossesBeforePrompt) return;
    if (auto* overlay = engine::FindFirst<TutorialProvider>()) StartRoutine(Prompt(overlay));
}

// The overlay comes by value because a coroutine lives on after the call that started it, and a
// reference parameter could dangle after the first wait.
engine::Routine LevelWindow_BoostersManager::Prompt(engine::Ref<TutorialProvider> overlay) {
    co_await engine::NextFrame();
    const LevelWindow_Booster& toggle = *boosters.at(recommendedBoosterIndex);
    visibleAreaProperties.target = toggle.Owner();
    // Remembered before anything is shown, so that `HidePrompt` can clear the overlay if the
    // window closes during the wait below.
    promptingOverlay = overlay;
    overlay->SetBackground(false, 1);
    overlay->ShowMessage(message.Translate({{"BOOSTER", toggle.MyBooster().LocalizedBoosterName()}}),
                         messageTarget.Get());
    overlay->ShowVisibleAreas({visibleAreaProperties});

    co_await engine::Until(engine::Input::WasPointerPressed);
    HidePrompt();
}

// Called both after a press and on deactivation, in either order. The exchange empties the member,
// so a second call finds null and does nothing, as does a call when no prompt was shown. The
// overlay may also have gone in the meantime, hence the check that it is live.
void LevelWindow_BoostersManager::HidePrompt() {
    const auto overlay = std::exchange(promptingOverlay, nullptr);
    if (!overlay || !overlay->IsLive()) return;
    overlay->HideMessage();
    overlay->HideAllVisibleAreas();
}
