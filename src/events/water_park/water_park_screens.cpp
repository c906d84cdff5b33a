/*
 * Keeps the event's screens up to date while they are shown, and brings a finished run to its end.
 * That ending can be asked for by a step sequence through Run, by a routine waiting on the event's
 * own map, or by the entry screen when it closes the event. These requests meet in Begin, which
 * starts Conclude and holds its handle, so that one conclusion is under way at a time.
 */
#include "events/water_park/water_park_screens.hpp"

#include "engine/text/text.hpp"
#include "events/water_park/leaderboard_data.hpp"
#include "events/water_park/water_park_data.hpp"
#include "gamedata/loading/loading_manager.hpp"

namespace {

const engine::Registration<WaterParkLeaderboardScreen, WaterSplashScreen, WaterParkHelpScreen,
                           WaterParkFinalResultScreen, WaterParkEntryScreen>
    registration;

/// For the prize to fly to its counters.
constexpr float secondsAfterClaim = 1;

}  // namespace

void WaterParkLeaderboardScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    countdown.AddFields(schema);
}

void WaterParkLeaderboardScreen::OnCreate() {
    Screen().onShow.Add(this, &WaterParkLeaderboardScreen::Refresh);
}

void WaterParkLeaderboardScreen::OnFrame() {
    if (Screen().IsShown()) Refresh();
}

void WaterParkLeaderboardScreen::Refresh() {
    countdown.Show(*data);
}

void WaterSplashScreen::Describe(engine::Schema& schema) {
    WaterParkLeaderboardScreen::Describe(schema);
    schema.Required("dropletCountText", dropletCountText);
}

void WaterSplashScreen::OnCreate() {
    WaterParkLeaderboardScreen::OnCreate();
    // Read once for each showing, unlike the countdown, which is refreshed every frame.
    Screen().onShow.Add(this, [this] { dropletCountText->SetNumber(data->DropletCount.Get()); });
}

void WaterParkFinalResultScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("rewardScreen", rewardScreen);
    schema.Required("groupRewardScreen", groupRewardScreen);
    schema.Required("inputBlocker", inputBlocker);
}

void WaterParkFinalResultScreen::OnFirstFrame() {
    if (IsOnOwnMap()) StartRoutine(BeginWhenTimeIsUp());
}

bool WaterParkFinalResultScreen::IsOnOwnMap() const {
    return CurrentWorld::Instance().WorldType() == data->WorldType();
}

bool WaterParkFinalResultScreen::CanRun() const {
    return data->IsStarted() && data->IsFinished();
}

engine::Routine WaterParkFinalResultScreen::Run() {
    Begin();
    // Waits on the shared handle, so a conclusion that the map's routine has already begun is
    // joined and not started twice.
    co_await concluding;
}

void WaterParkFinalResultScreen::Begin() {
    if (CanRun() && !concluding.IsRunning()) concluding = StartRoutine(Conclude());
}

engine::Routine WaterParkFinalResultScreen::BeginWhenTimeIsUp() {
    co_await engine::Until([this] { return CanRun() && !LoadingManager::IsLoading(); });
    Begin();
}

engine::Routine WaterParkFinalResultScreen::Conclude() {
    // Waits while group rewards are due and also while their screen is still open. The blocker
    // goes up after this, so it does not stop taps on that screen.
    co_await engine::While([this] { return groupRewardScreen->CanRun() || groupRewardScreen->Screen().IsShown(); });
    inputBlocker->SetActive(true);
    co_await ScreenStep::Run();

    // The rank is read before either branch clears the data. Null means that the rank earns no
    // prize.
    if (InGameEvent::IReward* prize = data->GetRewardForRank(data->LeaderboardData().PlayerRank())) {
        // Cleared with the claim itself, so that leaving a moment later cannot earn the prize again.
        co_await rewardScreen->Offer(prize, [this] { data->Clear(); });
        co_await engine::Seconds(secondsAfterClaim);
    } else {
        data->Clear();
    }
    inputBlocker->SetActive(false);

    if (!IsOnOwnMap()) co_return;
    // Switched before the load, so that the scene comes up with the default world.
    CurrentWorld::Instance().SetWorldType(CurrentWorld::WorldTypeEnum::Default);
    LoadingManager::LoadScene(GameScene::World);
}

void WaterParkEntryScreen::Describe(engine::Schema& schema) {
    TimeAndLevelBasedIGEScreen::Describe(schema);
    schema.Required("finalResultScreen", finalResultScreen);
}
