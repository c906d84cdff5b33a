/*
 * Shows an event's screens as steps of the map's sequence: the entry screen, the help and the
 * rewards for finished groups. Whether a step may run is worked out from the event's data and, for
 * the entry screen, from a flag that all events share. Running a step changes that state, which
 * keeps it from repeating.
 */
#include "events/framework/event_screens.hpp"

#include "gamedata/loading/loading_manager.hpp"

namespace {

const engine::Registration<TimeAndLevelBasedIGEScreen, IGEHelpScreen, IGERewardScreen> registration;

/// One flag for all events, so that a launch opens at most one of their entry screens unasked.
struct EntryScreens {
    bool hasRunOnce = false;
};

struct GroupRewards {
    engine::Signal<const InGameEvent::IData_LevelBased&, const InGameEvent::IReward&> paid;
};

}  // namespace

engine::Routine ScreenStep::Run() {
    Screen().Show();
    co_await engine::While([this] { return Screen().IsShown(); });
}

void TimeAndLevelBasedIGEScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    countdown.AddFields(schema);
    schema.Action("StartPlaying", &TimeAndLevelBasedIGEScreen::StartPlaying);
    schema.Action("Close", &TimeAndLevelBasedIGEScreen::Close);
}

void TimeAndLevelBasedIGEScreen::OnCreate() {
    Screen().onShow.Add(this, &TimeAndLevelBasedIGEScreen::Refresh);
}

void TimeAndLevelBasedIGEScreen::OnFrame() {
    if (Screen().IsShown()) Refresh();
}

void TimeAndLevelBasedIGEScreen::Refresh() {
    countdown.Show(*data);
}

bool TimeAndLevelBasedIGEScreen::CanRun() const {
    // With the usual level data, a loss in the first group also leads back to index 0, so such a
    // player qualifies again at the next launch.
    return data->IsStarted() && !data->IsTimerFinished() && !engine::Slot<EntryScreens>().hasRunOnce &&
           data->CurrentLevelIndex() == 0;
}

engine::Routine TimeAndLevelBasedIGEScreen::Run() {
    // Set before the screen appears, so that another event's entry screen already finds its turn
    // taken.
    engine::Slot<EntryScreens>().hasRunOnce = true;
    co_await ScreenStep::Run();
}

void TimeAndLevelBasedIGEScreen::StartPlaying() {
    CurrentWorld::Instance().SetWorldType(data->WorldType());
    LoadingManager::LoadScene(GameScene::World);
}

void TimeAndLevelBasedIGEScreen::Close() {
    Screen().Hide();
    // Asked only on closing, so a run that ends while the screen is open is cleared as well, and
    // one still running is left alone.
    if (data->IsStarted() && data->IsFinished()) EndEvent();
}

void IGEHelpScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Field("levelIndexToShowAt", levelIndexToShowAt);
}

bool IGEHelpScreen::CanRun() const {
    // The two indices differ after a fall back. A player who had reached 3, lost and won level 0
    // again is at 1 with a highest of 3, and gets no help.
    return IsBackAtItsLevel() && data->CurrentLevelIndex() == data->HighestLevelIndex();
}

bool IGEHelpScreen::IsBackAtItsLevel() const {
    return LoadingManager::PreviousScene() == GameScene::Kitchen_Event_1 &&
           data->CurrentLevelIndex() == levelIndexToShowAt;
}

void IGERewardScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    RewardScreen::Describe(schema);
}

bool IGERewardScreen::CanRun() const {
    // The current group's index equals the number of groups behind it: at level 7, in fives, one
    // group is finished. The upper bound counts whole groups only, so 22 levels pay four.
    const int finishedGroups =
        std::clamp(data->GetCurrentLevelGroupIndex(), 0, data->LevelCount() / data->GetLevelGroupSize());
    return data->LastAppliedRewardGroupIndex() + 1 < finishedGroups;
}

engine::Routine IGERewardScreen::Run() {
    // The condition is read again after each offer, so several unpaid groups are paid in one run,
    // lowest first.
    while (CanRun()) {
        const int group = data->LastAppliedRewardGroupIndex() + 1;
        InGameEvent::IReward& reward = data->GetRewardForGroup(group);
        co_await Offer(reward, [this, group, &reward] {
            // Stored before the signal is raised, so listeners find the group already marked as
            // paid.
            data->SetLastAppliedRewardGroupIndex(group);
            Paid().Raise(*data, reward);
        });
    }
}

engine::Signal<const InGameEvent::IData_LevelBased&, const InGameEvent::IReward&>& IGERewardScreen::Paid() {
    return engine::Slot<GroupRewards>().paid;
}
