/*
 * Shows rewards as rows of icons with labels, and pays them out. `RewardView` keeps the reward and
 * a pool of displayers, which both the popup and the reward screen build on. The popup only
 * watches for a press that should close it. On the reward screen, `Offer` shows the reward and
 * waits, while `Claim`, called by data or the back key, pays, reports and hides the screen, which
 * in turn lets `Offer` finish.
 */
#include "events/framework/reward_views.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"

using BelkoAssets::UiScreenSystem::UiScreen;

namespace {
const engine::Registration<IGERewardItemDisplayer, IGERewardPopupManager, RewardScreen> registration;
}

void IGERewardItemDisplayer::Describe(engine::Schema& schema) {
    schema.Required("icon", icon);
    schema.Required("label", label);
}

void IGERewardItemDisplayer::SetRewardItem(const InGameEvent::IRewardItem& item) {
    icon->SetSprite(item.Icon());
    label->SetText(item.Label());
}

engine::Object& IGERewardItemDisplayer::Icon() const {
    return icon->Owner();
}

void RewardView::Describe(engine::Schema& schema) {
    schema.Required("rewardItemDisplayerPrefab", rewardItemDisplayerPrefab);
    schema.Required("rewardItemDisplayerParent", rewardItemDisplayerParent);
}

void RewardView::SetReward(InGameEvent::IReward& value) {
    reward = value;
    const auto items = value.GetRewardItems();
    // The pool grows to the longest reward shown so far and never shrinks.
    while (rewardItemDisplayers.size() < items.size())
        rewardItemDisplayers.emplace_back(engine::Instantiate(*rewardItemDisplayerPrefab, &*rewardItemDisplayerParent));
    for (std::size_t i = 0; i < rewardItemDisplayers.size(); ++i) {
        // Displayers left over from a longer reward are hidden: after 4 items, a reward of 2
        // switches off the last two.
        rewardItemDisplayers[i]->Owner().SetActive(i < items.size());
        if (i < items.size()) rewardItemDisplayers[i]->SetRewardItem(*items[i]);
    }
}

// Needs `SetReward` first. Item and displayer are paired by index, so the reward must list its
// items in the same order as when it was shown.
void RewardView::ApplyReward() const {
    const auto items = reward->GetRewardItems();
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->Apply(rewardItemDisplayers.at(i)->Icon().WorldPosition());
}

void IGERewardPopupManager::Describe(engine::Schema& schema) {
    RewardView::Describe(schema);
    schema.Required("rewardItemsScreen", rewardItemsScreen);
    schema.Field("inside", inside);
}

void IGERewardPopupManager::OnFrame() {
    if (!rewardItemsScreen->IsShown() || !engine::Input::WasPointerPressed()) return;
    // Without an `inside` area, the popup's own area decides.
    const engine::Object& area = inside ? *inside : rewardItemsScreen->Owner();
    if (!area.WorldArea().Contains(engine::Input::PointerPosition())) rewardItemsScreen->Hide();
}

void RewardScreen::Describe(engine::Schema& schema) {
    RewardView::Describe(schema);
    schema.Field("icon", icon);
    schema.Action("Claim", &RewardScreen::Claim);
}

void RewardScreen::OnCreate() {
    Screen().backInvoked.Add(this, &RewardScreen::Claim);
}

engine::Routine RewardScreen::Offer(engine::Ref<InGameEvent::IReward> offered, std::function<void()> onClaimed) {
    SetReward(*offered);
    // Replaces the callback of an earlier offer, also with an empty one, so that an old one is not
    // called again.
    claimed = std::move(onClaimed);
    // Set before the screen shows, because `Claim` does nothing while this is false.
    isUnclaimed = true;
    Screen().Show();
    co_await engine::While([this] { return Screen().IsShown(); });
}

// Call it only where data has set the icon, which the schema leaves optional.
void RewardScreen::SetIcon(engine::Sprite sprite) {
    icon->SetSprite(sprite);
}

void RewardScreen::Claim() {
    // The flag is cleared before anything is paid, so a second tap or the back key during closing
    // grants nothing more.
    if (!std::exchange(isUnclaimed, false)) return;
    ApplyReward();
    // Follows the payment directly and comes before hiding, so the caller has noted it by the time
    // `Offer` resumes.
    if (claimed) claimed();
    Screen().Hide();
}

UiScreen& RewardScreen::Screen() const {
    return Owner().Require<UiScreen>();
}
