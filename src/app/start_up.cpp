#include "app/start_up.hpp"

#include "belko_assets/logging/log_manager.hpp"
#include "belko_assets/runtime/target_frame_rate_setter.hpp"
#include "engine/core/application.hpp"
#include "foundation/analytics/service_managers.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "foundation/region/default_language_setter.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/time/game_clock.hpp"
#include "foundation/time/game_timer.hpp"
#include "foundation/widgets/layout_widgets.hpp"
#include "gamedata/loading/loading_canvas.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "kitchen/level/consecutive_loss_count.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "monetization/ads/ads_start_up.hpp"
#include "monetization/start_up/monetization_manager.hpp"
#include "monetization/system_screens/system_screens.hpp"

namespace {

/// The foundation lies below the loading code, and so cannot follow scene changes by itself.
void ConnectSceneChanges() {
    LoadingCanvas::SceneLoadStarted().Add(&AudioSourceResetter::OnSceneLoadStarted);
    GameTimer::SetWorldMapTest([] { return LoadingManager::CurrentScene() == GameScene::World; });
    FileBasedPrefsQuitListener::SetSceneChangeTest(&LoadingManager::IsLoading);
}

}  // namespace

void StartGame(engine::Application& application, std::string_view firstScene) {
    engine::Application::Hooks hooks;
    hooks.beforeFirstScene = {
        // A save that carries the preferences brings them back: before anything reads them.
        &FileBasedPrefs::Load,
        &GameClockStore::Restore,  // before anything reads the clock, and after the preferences that hold its time
        &BelkoAssets::Utilities::LogManager::OnBeforeSceneLoad,
        &AudioManager::OnBeforeSceneLoad,
        &ConnectSceneChanges,
        &AppMetricaManager::Initialize,
        &ConsecutiveLossCount::Initialize,
        &AdWatchCounts::Initialize,
        &DefaultLanguageSetter::RestoreSavedLanguage,
    };
    hooks.afterFirstScene = {
        &DefaultLanguageSetter::Initialize,
        &Monetization::MonetizationManager::OnAfterSceneLoadRuntimeMethod,
        &GamingServicesInitializer::AddToScene,
        &TargetFrameRateSetter::SetFrameRate,
        &SafeAreaChangeDetector::OnAfterSceneLoad,
        &StartAds,
        &AddSystemScreens,
    };
    application.Start(firstScene, hooks);
}
