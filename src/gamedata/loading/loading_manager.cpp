#include "gamedata/loading/loading_manager.hpp"

#include "belko_assets/toasts/toast.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/pool/pool.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_canvas.hpp"
#include "gamedata/progress/current_level.hpp"
#include "platform/content_delivery.hpp"

namespace {

using WorldType = CurrentWorld::WorldTypeEnum;

const engine::Registration<LoadingManager> registration;

struct Whereabouts {
    GameScene current = GameScene::Start, previous = GameScene::Start;
};

template <class Action>
void ForEachToggleableBooster(Action action) {
    const auto& currencies = CurrencyProvider::Instance();
    for (int type = 0; type < int(CurrencyType::None); ++type)
        if (auto* booster = dynamic_cast<ToggleableBooster*>(currencies.FindCurrency(CurrencyType(type))))
            action(*booster);
}

void Refund(const LaunchStake& stake) {
    const auto& currencies = CurrencyProvider::Instance();
    if (stake.energy) currencies.Energy().RecoveringTime().Decrease();
    if (stake.gems > 0) currencies.GetCurrency(CurrencyType::Gem).Add(stake.gems);
    if (stake.boosters) ForEachToggleableBooster([](ToggleableBooster& booster) { booster.Disable(true); });
}

}  // namespace

void LoadingManager::Init() {
    if (Instance()) return;
    const auto create = [] {
        engine::Instantiate(engine::Assets::LoadTemplate("loading/manager"), &engine::Scenes::Kept());
    };
    if (engine::Guarded(nullptr, create)) engine::Scenes::Unloaded().Add(&Pool::CleanDictionary);
}

void LoadingManager::LoadScene(GameScene scene, LaunchStake stake) {
    engine::Ref<LoadingManager>(Instance())->StartLoading(scene, stake);
}

bool LoadingManager::IsLoading() {
    return Instance() && Instance()->loadingCanvas->IsLive();
}

GameScene LoadingManager::CurrentScene() {
    return engine::Slot<Whereabouts>().current;
}

GameScene LoadingManager::PreviousScene() {
    return engine::Slot<Whereabouts>().previous;
}

void LoadingManager::SetCurrentScene(GameScene scene) {
    engine::Slot<Whereabouts>().current = scene;
}

void LoadingManager::SetPreviousScene(GameScene scene) {
    engine::Slot<Whereabouts>().previous = scene;
}

void LoadingManager::Describe(engine::Schema& schema) {
    schema.Required("currentLevel", currentLevel);
    schema.Required("loadingCanvas", loadingCanvas);
    schema.Required("currentWorld", currentWorld);
    schema.Required("worldEventScene", worldEventScene);
    schema.Required("juicePartyWorldScene", juicePartyWorldScene);
    schema.Required("waterParkWorldScene", waterParkWorldScene);
    schema.Required("upgradeScene", upgradeScene);
    schema.Action("GoBack", &LoadingManager::GoBack);
}

void LoadingManager::OnCreate() {
    RunLong::OnCreate();
    engine::Scenes::Loaded().Add(this, &LoadingManager::OnSceneLoaded);
    currentWorld->SetWorldType(WorldType::Default);
}

void LoadingManager::OnPause(bool paused) {
    if (paused) FileBasedPrefs::ManualySave();
}

void LoadingManager::OnQuit() {
    FileBasedPrefs::ManualySave();
    // A quit before the game has shown a scene, on the way to one or before it has drawn, may be the player's escape
    // from one that never came: what was mounted for it stays on trial.
    if (hasShownScene && !judging.IsRunning() && !loadingCanvas->Owner().IsActive())
        platform::Delivery().ConfirmMounted();
}

void LoadingManager::GoBack() {
    Refund(std::exchange(stake, {}));
    // The player never reached the scene that failed, so must not seem to come from it.
    SetCurrentScene(PreviousScene());
    currentWorld->SetWorldType(lastShownWorldType);
    currentWorld->SetCurrentWorldNumber(lastShownWorld);
    currentWorld->SetPreviousWorldNumber(lastShownWorld);
    StartLoading(GameScene::World);
}

void LoadingManager::StartLoading(GameScene scene, LaunchStake launch) {
    const engine::SceneReference reference = SceneOf(scene);
    StopRoutine("JudgeShownScene");
    // Only the load that failed is given up, so only its own cost is given back.
    stake = IsKitchen(scene) ? launch : LaunchStake();
    engine::Time::SetScale(1);
    SetPreviousScene(CurrentScene());
    SetCurrentScene(scene);
    loadingCanvas->Owner().SetActive(true);
    StartRoutine(SaveNextFrame());
    loadingCanvas->StartLoading(reference);
    if (IsKitchen(scene)) SendLevelProgressionEvent();
}

engine::SceneReference LoadingManager::SceneOf(GameScene scene) const {
    if (IsKitchen(scene))
        return engine::Ref<SubLevel>(currentLevel->CurrentSubLevel())->MyKitchenInfo().SceneReference();
    return scene == GameScene::World ? MapScene() : upgradeScene;
}

engine::SceneReference LoadingManager::MapScene() const {
    switch (currentWorld->WorldType()) {
        case WorldType::Event: return worldEventScene;
        case WorldType::JuiceParty: return juicePartyWorldScene;
        case WorldType::WaterPark: return waterParkWorldScene;
        case WorldType::Default: break;
    }
    return {fmt::format("worlds/world_{}", currentWorld->CurrentWorldNumber())};
}

void LoadingManager::SendLevelProgressionEvent() const {
    if (currentLevel->IsExtraLevel()) return;
    const int level = CurrentLevelHolder::LevelIndex() + 1, subLevel = currentLevel->SubLevelIndex() + 1;
    TovoAnalyticEvents::Firebase_ExtraInfo("level_start", fmt::format("_L.{}_SL.{}", level, subLevel));
    TovoAnalyticEvents::ProgressionEvent(ProgressionStatus::Start, fmt::format("{}_{}", level, subLevel));
    TovoAnalyticEvents::PlayCount();
}

void LoadingManager::OnSceneLoaded() {
    // The scene that has just arrived may already have been asked to leave.
    if (loadingCanvas->IsLoading()) return;
    loadingCanvas->Owner().SetActive(false);
    // The start scene is not one that the player sees: the game has finished starting only with the next.
    if (CurrentScene() != GameScene::Start) {
        // A label set aside on the way, by this change or by the scene before, is told of as soon as can be.
        const int setAside = platform::Delivery().SetAsideCount();
        owesSetAsideNotice = owesSetAsideNotice || setAside > toldSetAside;
        toldSetAside = setAside;
        judging = StartRoutine(JudgeShownScene(), "JudgeShownScene");
    }
    if (CurrentScene() == GameScene::World) {
        lastShownWorldType = currentWorld->WorldType();
        if (lastShownWorldType == WorldType::Default) lastShownWorld = currentWorld->CurrentWorldNumber();
    }
    // What the load staked is spent now: the boosters that it took count as used, and nothing is given back.
    if (std::exchange(stake, {}).boosters)
        ForEachToggleableBooster([](ToggleableBooster& booster) { booster.OnLevelLoaded(); });
}

engine::Routine LoadingManager::JudgeShownScene() {
    // A scene is shown once it has drawn; one that fails in each of its first frames does not play.
    constexpr int framesOnTrial = 10;
    int failedFrames = 0;
    for (int frame = 0; frame < framesOnTrial; ++frame) {
        const int faults = engine::ReportedFaults();
        co_await engine::NextFrame();
        failedFrames += engine::ReportedFaults() > faults;
        // Once the scene that it tells of has taken over from the last.
        if (std::exchange(owesSetAsideNotice, false))
            BelkoAssets::ToastSystem::Toast::TryShow(engine::Term("Loading/ServedAsBefore"));
    }
    if (failedFrames == framesOnTrial &&
        platform::Delivery().SetAsideOnTrial("its scene failed in each of its first frames")) {
        // The same scene again, from the game's own content.
        loadingCanvas->Owner().SetActive(true);
        co_return loadingCanvas->Retry();
    }
    hasShownScene = true;
    platform::Delivery().ConfirmMounted();
}

engine::Routine LoadingManager::SaveNextFrame() {
    co_await engine::NextFrame();
    FileBasedPrefs::ManualySave();
}
