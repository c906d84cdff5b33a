#include "meta/achievements/achievement_window.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/achievement_list_provider.hpp"
#include "gamedata/remote/daily_task_remote.hpp"
#include "meta/flights/prize.hpp"

namespace {

const engine::Registration<AchievementItem, AchievementWindow, UnlockedAchievementItemFollower> registration;

constexpr int rowsSeenWithoutScrolling = 2;
constexpr float scrollTime = 0.6f;  // seconds
constexpr engine::Vec2 farOffScreen{0, 100'000};

struct ItemStatics {
    engine::Signal<Achievement&> onRewardCollected;
};

}  // namespace

engine::Signal<Achievement&>& AchievementItem::onRewardCollected() {
    return engine::Slot<ItemStatics>().onRewardCollected;
}

void AchievementItem::Describe(engine::Schema& schema) {
    schema.Required("name", name);
    schema.Required("desc", desc);
    schema.Required("count", count);
    schema.Required("gems", gems);
    schema.Required("gemReward", gemReward);
    schema.Required("takeRewardButton", takeRewardButton);
    schema.Required("icon", icon);
    schema.Required("progressBar", progressBar);
    schema.Required("cup", cup);
    schema.Required("stars", stars);
    schema.Required("completedText", completedText);
    schema.Required("cupSprites", cupSprites);
    schema.Field("onTaken", onTaken);
    schema.Action("TakeReward", &AchievementItem::TakeReward);
}

void AchievementItem::SetUI(Achievement& shown, std::vector<int> gemsCount) {
    achievement = shown;
    rewards = std::move(gemsCount);
    Refresh();
}

void AchievementItem::TakeReward() {
    const int reward = Reward();
    if (!achievement->TakeStar()) return;
    GrantPrize(CurrencyType::Gem, reward, gems->Owner().WorldPosition());
    onRewardCollected().Raise(*achievement);
    Refresh();
    onTaken.Invoke();
}

void AchievementItem::Refresh() {
    const bool isComplete = achievement->IsComplete();
    name->SetText(achievement->Name());
    desc->SetText(achievement->Description());
    if (achievement->Icon()) icon->SetSprite(achievement->Icon());
    takeRewardButton->SetActive(achievement->IsUnlocked());
    progressBar->Owner().Parent()->SetActive(!achievement->IsUnlocked());
    progressBar->SetFillAmount(isComplete ? 1 : float(achievement->Count()) / float(achievement->Threshold()));
    if (isComplete)
        count->SetTerm(completedText);
    else
        count->SetText(fmt::format("{}/{}", achievement->Count(), achievement->Threshold()));
    gemReward->SetActive(!isComplete);
    gems->SetNumber(Reward());

    cup->SetSprite(cupSprites.at(std::clamp(achievement->Stars(), 0, int(cupSprites.size()) - 1)));
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < achievement->Stars());
}

int AchievementItem::Reward() const {
    // The remote list may be shorter than the ladder.
    return rewards.empty() ? 0 : rewards[std::min<std::size_t>(achievement->ClampStars(), rewards.size() - 1)];
}

void AchievementWindow::Describe(engine::Schema& schema) {
    schema.Required("scrollRect", scrollRect);
    schema.Required("dailyTask_Remote", dailyTask_Remote);
    schema.Required("achievementItemPrefab", achievementItemPrefab);
}

void AchievementWindow::OnActivate() {
    const AchievementList& list = AchievementListProvider::Instance()->GetAchievementList();
    const auto& achievements = list.Achievements();
    while (achievementItems.size() < achievements.size()) {
        auto& row = engine::Instantiate(*achievementItemPrefab, &scrollRect->Content());
        achievementItems.emplace_back(row);
        row.Owner().SetName(fmt::format("Achievement{}", achievementItems.size()));
    }
    for (std::size_t i = 0; i < achievementItems.size(); ++i) {
        achievementItems[i]->Owner().SetActive(i < achievements.size());
        if (i < achievements.size())
            achievementItems[i]->SetUI(*achievements[i], dailyTask_Remote->AchievementRewards());
    }

    scrollRect->Content().SetPosition(engine::Vec2(0));
    const auto unlocked = list.GetUnlockedAchievements();
    firstWaitingId = unlocked.empty() ? 0 : unlocked.front()->Id();
    if (firstWaitingId > rowsSeenWithoutScrolling) StartRoutine(ScrollTo(FirstWaitingItem()));
}

AchievementItem* AchievementWindow::GetAchievementItemForID(int id) const {
    return id >= 1 && id <= std::ssize(achievementItems) ? achievementItems[id - 1].Get() : nullptr;
}

engine::Routine AchievementWindow::ScrollTo(engine::Ref<AchievementItem> row) {
    for (float elapsed = 0; elapsed < scrollTime;) {
        co_await engine::NextFrame();  // the rows are laid out by then
        elapsed += engine::Time::RealDelta();
        const engine::Vec2 end = scrollRect->PositionCentering(row->Owner());
        scrollRect->SetNormalizedPosition(engine::Lerp({end.x, 1}, end, engine::SmoothStep(elapsed / scrollTime)));
    }
}

void UnlockedAchievementItemFollower::OnCreate() {
    window = engine::FindFirst<AchievementWindow>(true);
    if (!window) Owner().SetActive(false);
}

void UnlockedAchievementItemFollower::OnFrame() {
    const AchievementItem* row = window->IsLive() ? window->FirstWaitingItem() : nullptr;
    Owner().SetWorldPosition(row ? row->TakeRewardButton().WorldPosition() : farOffScreen);
}
