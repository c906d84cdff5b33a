/*
 * Runs the daily task window: its rows, the panel for the day's bonus and the window that draws
 * that bonus. None of them stores progress; each reads DailyTaskManager and redraws from it. A row
 * pays for its own task and raises onRewardCollected, and the panel redraws on the event it holds
 * under that name. The panel's Collect only marks the bonus as taken and raises
 * openTaskRewardWindowEvent; the prize itself is picked and granted when TaskRewardWindow is
 * activated.
 */
#include "meta/daily_tasks/task_window.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/time/game_timer.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "meta/flights/prize.hpp"
#include "monetization/ads/ad_event.hpp"

namespace {

const engine::Registration<DailyTaskItem, TaskWindowReward, TaskRewardWindow> registration;

constexpr int tasksForBonus = 2;

DailyTaskManager& Manager() {
    return DailyTaskManager::Instance();
}

// Shared by the panel's button and its Collect, so what is offered and what is accepted cannot
// differ. With two tasks collected it is true until SetIsRewardCollected(true), and then false
// however many more are collected.
bool IsBonusWaiting() {
    return !Manager().IsRewardCollected() && Manager().CollectedTasks() >= tasksForBonus;
}

}  // namespace

void DailyTaskItem::Describe(engine::Schema& schema) {
    schema.Required("icon", icon);
    schema.Required("icons", icons);
    schema.Required("progressBar", progressBar);
    schema.Required("iconTransform", iconTransform);
    schema.Required("name", name);
    schema.Required("description", description);
    schema.Required("rewardCount", rewardCount);
    schema.Required("refreshGemCount", refreshGemCount);
    schema.Required("progressCount", progressCount);
    schema.Required("adButton", adButton);
    schema.Required("gemButton", gemButton);
    schema.Required("collectButton", collectButton);
    schema.Required("collectedPanel", collectedPanel);
    schema.Required("onRewardCollected", onRewardCollected);
    schema.Action("Collect", &DailyTaskItem::Collect);
    schema.Action("SwapForAd", &DailyTaskItem::SwapForAd);
    schema.Action("SwapForGems", &DailyTaskItem::SwapForGems);
}

void DailyTaskItem::Collect() {
    DailyTask& task = Task();
    // Checked here as well as in the button's visibility, so a repeated call cannot pay twice.
    if (!task.Finished() || task.Collected()) return;
    GrantPrize(CurrencyType::Coin, task.Info().coin, iconTransform->WorldPosition());
    // Has to come before Refresh and the event, since both lead to redraws that read the collected
    // state.
    task.SetCollected(true);
    Refresh();
    onRewardCollected->Raise();
}

void DailyTaskItem::SwapForAd() {
    const auto onAdWatched = [this] {
        // The watch is counted before the swap, because Swap redraws the rows and they ask
        // CanWatchAd again.
        Manager().AddWatch();
        Swap();
    };
    AdEvent::Instance().ShowAd(this, onAdWatched, "Task", Manager().RemainingAds());
}

void DailyTaskItem::SwapForGems() {
    // Charges the same RefreshGem price that Refresh prints. The swap is handed over as a
    // callback, so nothing changes here unless Purchase calls it.
    InternalShoppingHelper::Instance().Purchase(Manager().Remote().RefreshGem(), [this] { Swap(); }, "Task");
}

DailyTask& DailyTaskItem::Task() const {
    // The third child shows the task at index 2, so putting another object ahead of the rows would
    // shift them all. The task is looked up on each call, which lets a row pick up its replacement
    // after SetNewTask.
    return *Manager().DailyTasks().at(Owner().SiblingIndex());
}

void DailyTaskItem::Swap() {
    Manager().SetNewTask(Owner().SiblingIndex());
    // The other rows too: that may have been the day's last ad.
    for (DailyTaskItem* row : Owner().Parent()->GetAllInChildren<DailyTaskItem>()) row->Refresh();
}

void DailyTaskItem::Refresh() {
    const DailyTask& task = Task();
    const auto picture = icons.find(task.Type());
    // A type without a picture gets an empty sprite, and the lookup adds no entry to the map.
    icon->SetSprite(picture == icons.end() ? engine::Sprite() : picture->second);
    name->SetText(task.Name());
    description->SetText(task.Description());
    rewardCount->SetNumber(task.Info().coin);
    progressCount->SetText(fmt::format("{}/{}", task.Count(), task.Info().count));
    // The casts keep the division fractional: 3 of 4 fills 0.75 of the bar.
    progressBar->SetFillAmount(float(task.Count()) / float(task.Info().count));
    refreshGemCount->SetNumber(Manager().Remote().RefreshGem());

    // An unfinished task offers exactly one kind of swap: the ad while one can be watched, gems
    // after that. Finishing it hides both and shows the collect button until the task is
    // collected.
    adButton->SetActive(!task.Finished() && Manager().CanWatchAd());
    gemButton->SetActive(!task.Finished() && !Manager().CanWatchAd());
    collectButton->SetActive(task.Finished() && !task.Collected());
    collectedPanel->SetActive(task.Collected());
}

void TaskWindowReward::Describe(engine::Schema& schema) {
    schema.Required("leftRewardDesc", leftRewardDesc);
    schema.Required("collectedRewardDesc", collectedRewardDesc);
    schema.Required("timeText", timeText);
    schema.Required("reward", reward);
    schema.Required("collectedReward", collectedReward);
    schema.Required("progress", progress);
    schema.Required("circles", circles);
    schema.Required("collectButton", collectButton);
    schema.Required("openTaskRewardWindowEvent", openTaskRewardWindowEvent);
    schema.Required("onRewardCollected", onRewardCollected);
    schema.Required("windowController", windowController);
    schema.Action("Collect", &TaskWindowReward::Collect);
}

void TaskWindowReward::OnCreate() {
    onRewardCollected->Register(this, &TaskWindowReward::Refresh);
}

void TaskWindowReward::OnActivate() {
    // Draws everything but the countdown, which is written by UpdateTimeText through the timer.
    Refresh();
    GameTimer::Register(this, &TaskWindowReward::UpdateTimeText);
    GameTimer::NewDayEvent().Add(this, &TaskWindowReward::NewDay);
}

void TaskWindowReward::OnDeactivate() {
    // Mirrors OnActivate: a handler added there needs its removal here.
    GameTimer::UnRegister(this, &TaskWindowReward::UpdateTimeText);
    GameTimer::NewDayEvent().Remove(this, &TaskWindowReward::NewDay);
}

void TaskWindowReward::Collect() {
    if (!IsBonusWaiting()) return;
    // Set before the event is raised, so a second press stops at IsBonusWaiting and cannot ask for
    // another prize.
    Manager().SetIsRewardCollected(true);
    Refresh();
    openTaskRewardWindowEvent->Raise();
}

void TaskWindowReward::Refresh() {
    const int collected = Manager().CollectedTasks();
    const bool isTaken = Manager().IsRewardCollected(), isEarned = collected >= tasksForBonus;
    reward->SetActive(!isTaken);
    collectedReward->SetActive(isTaken);
    collectedRewardDesc->SetActive(isTaken);
    // With one task collected the progress shows one lit circle and a remaining value of 1,
    // without a button. At two the progress and that text give way to the button, and once the
    // bonus is taken the collected objects replace the reward.
    progress->SetActive(!isEarned && !isTaken);
    for (int i = 0; i < std::ssize(circles); ++i) circles[i]->SetActive(i < collected);
    leftRewardDesc->Owner().SetActive(!isEarned);
    // A third collected task would make this -1, but the text is hidden from the second one on.
    leftRewardDesc->SetParameter("value", tasksForBonus - collected);
    collectButton->SetActive(IsBonusWaiting());
}

void TaskWindowReward::UpdateTimeText() {
    timeText->SetText(GameTimer::TimeToNextDayText());
}

void TaskWindowReward::NewDay() {
    // Reset before Refresh, so the panel is redrawn as not yet taken before the window closes.
    Manager().SetIsRewardCollected(false);
    Refresh();
    windowController->CloseWindow();
}

void TaskRewardWindow::Describe(engine::Schema& schema) {
    schema.Required("rewardImage", rewardImage);
    schema.Required("rewardCount", rewardCount);
}

void TaskRewardWindow::OnActivate() {
    const auto& bonuses = Manager().Remote().TaskBonuses();
    // With no bonuses configured nothing is granted, and the image and text stay as they were.
    if (bonuses.empty()) return;
    const auto& bonus = engine::Random::Pick(bonuses);
    rewardImage->SetSprite(CurrencySpriteProvider::Instance().GetCurrencyHQSprite(bonus.type));
    // Energy is worded as minutes and every other type as a count, so an amount of 30 reads
    // differently for each.
    rewardCount->SetTerm(engine::Term(bonus.type == CurrencyType::Energy ? "Tasks/BonusMinutes" : "Tasks/BonusCount"));
    rewardCount->SetParameter("Value", bonus.amount);
    GrantPrize(bonus.type, bonus.amount, engine::Vec2(0));
}
