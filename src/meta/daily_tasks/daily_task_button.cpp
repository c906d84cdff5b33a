#include "meta/daily_tasks/daily_task_button.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"

namespace {

const engine::Registration<DailyTaskButton, DailyTaskPopup, DailyTaskController> registration;

constexpr float fillTime = 1, restTime = 0.7f, timePerPopup = 2.2f;  // seconds

struct ButtonStatics {
    bool isClicked = false;
};

}  // namespace

void DailyTaskButton::Describe(engine::Schema& schema) {
    schema.Required("availableSign", availableSign);
    schema.Required("collectSign", collectSign);
    schema.Required("onRewardCollected", onRewardCollected);
    schema.Required("openTaskWindowEvent", openTaskWindowEvent);
    schema.Action("OnClick", &DailyTaskButton::OnClick);
}

void DailyTaskButton::OnCreate() {
    DailyTaskManager::Instance().LoadTasks();
    GameTimer::NewDayEvent().Add(this, &DailyTaskButton::NewDay);
    onRewardCollected->Register(this, &DailyTaskButton::ShowSigns);
    ShowSigns();
}

void DailyTaskButton::OnClick() {
    engine::Slot<ButtonStatics>().isClicked = true;
    ShowSigns();
    openTaskWindowEvent->Raise();
}

void DailyTaskButton::NewDay() {
    DailyTaskManager& manager = DailyTaskManager::Instance();
    engine::Slot<ButtonStatics>().isClicked = false;
    manager.SetIsRewardCollected(false);
    manager.SetNewDayTasks();
    ShowSigns();
}

void DailyTaskButton::ShowSigns() {
    const DailyTaskManager& manager = DailyTaskManager::Instance();
    const int finished = manager.FinishedTasks();
    availableSign->SetActive(!engine::Slot<ButtonStatics>().isClicked && finished < std::ssize(manager.DailyTasks()));
    collectSign->SetActive(manager.CollectedTasks() < finished);
}

void DailyTaskPopup::Describe(engine::Schema& schema) {
    schema.Required("animator", animator);
    schema.Required("taskDesc", taskDesc);
    schema.Required("progressText", progressText);
    schema.Required("progressBar", progressBar);
    schema.Action("OnAnimationEnded", &DailyTaskPopup::OnAnimationEnded);
}

void DailyTaskPopup::ShowPopup(int index) {
    const DailyTask& task = *DailyTaskManager::Instance().DailyTasks().at(index);
    Owner().SetActive(true);
    taskDesc->SetText(task.Description());
    StartRoutine(Fill(task.PreviousCount, task.Count(), task.Info().count));
}

engine::Routine DailyTaskPopup::Fill(int from, int to, int target) {
    for (float elapsed = 0;; elapsed += engine::Time::Delta()) {
        const float count = engine::Lerp(float(from), float(to), elapsed / fillTime);
        progressBar->SetFillAmount(count / float(target));
        progressText->SetText(fmt::format("{}/{}", int(count), target));
        if (elapsed >= fillTime) break;
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(restTime);
    animator->Play("TaskPopup_Close");
}

void DailyTaskController::Describe(engine::Schema& schema) {
    schema.Required("taskButton", taskButton);
    schema.Required("taskPopup", taskPopup);
}

void DailyTaskController::OnCreate() {
    DailyTaskManager& manager = DailyTaskManager::Instance();
    if (manager.IsAvailable() && manager.IsFirstDailyTask()) {
        manager.SetNewDayTasks();
        manager.SetIsFirstDailyTask(false);
    }
    taskButton->SetActive(manager.IsAvailable());
}

void DailyTaskController::OnFirstFrame() {
    if (taskButton->IsActiveSelf() && !MapTutorialState::Current().isRunning &&
        LoadingManager::PreviousScene() != GameScene::Start)
        StartRoutine(ShowProgress());
}

void DailyTaskController::OnDeactivate() {
    for (const auto& task : DailyTaskManager::Instance().DailyTasks()) task->PreviousCount = task->Count();
}

engine::Routine DailyTaskController::ShowProgress() {
    for (const auto& task : DailyTaskManager::Instance().DailyTasks()) {
        if (task->PreviousCount >= task->Count()) continue;
        taskPopup->ShowPopup(task->Index());
        co_await engine::Seconds(timePerPopup);
    }
}
