#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/input.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/time/timer.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/score/score_manager.hpp"

namespace {

using Limit = SubLevel::SecondaryLimitType;
using Prompt = IFailMenu::PromptType;

constexpr int secondsForBooster = 30, secondsForAd = 10;
constexpr int customersForBooster = 3, customersForAd = 1;
/// How long the kitchen must have been still before the goal is judged.
constexpr float settleTime = 1;

template <class Menu, class... Arguments>
void Open(Arguments... arguments) {
    if (auto* menu = engine::FindFirst<Menu>(true))
        menu->Open(arguments...);
    else
        engine::Log::Error("LevelManager: the scene has no {}", engine::TypeName(typeid(Menu)));
}

/// The fail and win popups are the level's own doing, and hold the taps meant for the kitchen, even when a tap set
/// them off, as the one that puts the fail lesson away does. The lose popup answers the player's own.
template <class Menu, class... Arguments>
void Bring(Arguments... arguments) {
    engine::Input::ByItself([&] { Open<Menu>(arguments...); });
}

}  // namespace

void LevelManager::OnTrashed() {
    BreakLimit(Limit::noTrash, Prompt::trashed, nullptr);
}

void LevelManager::OnBurned(engine::Object& place) {
    if (BreakLimit(Limit::noBurn, Prompt::burned, &place)) SetMyLevelState(LevelState::finished);
}

void LevelManager::OnCustomerLeaving(bool /*isLike*/, bool allOrdersReceived) {
    pendingCustomers = std::max(pendingCustomers - 1, 0);
    ShowCustomerCount();
    if (!allOrdersReceived) BreakLimit(Limit::noUpsetCustomer, Prompt::upsetCustomer, nullptr);
}

bool LevelManager::BreakLimit(Limit limit, Prompt prompt, engine::Object* culprit) {
    if (myLevelState == LevelState::finished || CurrentSubLevel().MySecondaryLimitType() != limit) return false;
    // Two customers can give up in the same frame; that is one failure.
    if (std::exchange(isLimitBroken, true)) return false;

    SetPause(true);
    const auto openFailMenu = [prompt] { Bring<IFailMenu>(prompt); };
    if (RunFailTutorial.IsEmpty())
        openFailMenu();
    else
        RunFailTutorial.Raise(culprit, openFailMenu, limit);
    return true;
}

engine::Routine LevelManager::LevelFinished() {
    SetMyLevelState(LevelState::finished);
    // The clock runs on under the popups, and a customer still walking in starts its patience there: a pause of all
    // timers holds only those that exist, so the tag is held too, until a continue.
    Timer::PauseTimers(Customer::timerTag);
    Timer::PauseTimers();
    LevelFinishedEvent->Raise();

    // What lands may set off another flight, and a coin counts only once it has landed.
    do {
        co_await engine::Until([this] { return flyingObjectCount == 0; });
        co_await engine::Seconds(settleTime);
    } while (flyingObjectCount != 0);
    stopBgmEvent->Raise();

    const SubLevel& subLevel = CurrentSubLevel();
    if (myScoreManager->Score() >= subLevel.GoalAmount())
        co_await WinLevel();
    else
        Bring<IFailMenu>(subLevel.HasCustomerLimit() ? Prompt::outOfCustomers : Prompt::outOfTime);
}

engine::Routine LevelManager::WinLevel() {
    Winning().Raise();
    if (engine::Ref<IBonusGame> bonusGame = engine::FindFirst<IBonusGame>(true); bonusGame && bonusGame->CanRun()) {
        bonusGame->Run();
        co_await engine::While([&] { return bonusGame->IsRunning(); });
    }
    // The popup reads the rewards from the progress as it was, so it opens first.
    Bring<IWinMenu>(myScoreManager->CoinsEarned(), myScoreManager->ComboCoinsEarned());
    Book(true, myScoreManager->TotalCoinsEarned());
}

void LevelManager::LevelLost(bool isBecauseOfSecondaryLimit) {
    if (isBooked) return;
    Halt();
    stopBgmEvent->Raise();
    Open<ILoseMenu>(myScoreManager->Score(), CurrentSubLevel().GoalAmount(), isBecauseOfSecondaryLimit);
    Book(false, myScoreManager->TotalCoinsEarned());
}

void LevelManager::Book(bool isWon, int coins) {
    if (std::exchange(isBooked, true)) return;
    levelResultManager->SetResult(isWon, coins);
    (isWon ? Win() : Lose()).Raise();
    // Written while its popup shows, with what the events recorded of it: a game killed there has the result at its
    // next start, the energy given back and the coins still to pay, and nothing to book again.
    FileBasedPrefs::ManualySave();
}

void LevelManager::ExitScene() {
    engine::Log::Info("EXITING SCENE");
    if (myLevelState != LevelState::finished) {
        Book(false, 0);
        // The game clock runs again behind the loading screen.
        Halt();
    }
    LoadingManager::LoadScene(GameScene::World);
}

void LevelManager::UpgradeScene() {
    upgradingKitchenHolder->SetKitchenInfo(CurrentSubLevel().MyKitchenInfo());
    LoadingManager::LoadScene(GameScene::Upgrade);
}

void LevelManager::ContinueLevel() {
    if (isBooked) return;
    isLimitBroken = false;
    banner->SetActive(false);
    // A finished level would ignore the end of the pause.
    SetMyLevelState(LevelState::playing);
    SetPause(false);
    Timer::UnpauseTimers();
    RunPatience();
    playBgmEvent->Raise();
}

void LevelManager::OnAddTimeToggled() {
    ContinueWithTime(secondsForBooster);
}

void LevelManager::AddTime_Ad() {
    ContinueWithTime(secondsForAd);
}

void LevelManager::OnAddCustomersToggled() {
    ContinueWithCustomers(customersForBooster);
}

void LevelManager::AddCustomers_Ad() {
    ContinueWithCustomers(customersForAd);
}

void LevelManager::ContinueWithTime(int seconds) {
    if (isBooked) return;
    timerLength = seconds;
    StartSpawning();
    StartLevelTimer();
    ContinueLevel();
}

void LevelManager::ContinueWithCustomers(int count) {
    if (isBooked) return;
    remainingCustomers = count;
    limitText->SetNumber(count);
    StartSpawning();
    ContinueLevel();
}
