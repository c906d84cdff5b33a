#include "gamedata/loading/loading_canvas.hpp"

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/math/math_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "platform/content_delivery.hpp"

using BelkoAssets::Utilities::MathUtilities;

namespace {

const engine::Registration<LoadingCanvas> registration;

// The download has the bar's middle third.
constexpr float downloadBegins = 0.33f, downloadEnds = 0.67f;

struct LoadingSignals {
    engine::Signal<> sceneLoadStarted;
};

}  // namespace

engine::Signal<>& LoadingCanvas::SceneLoadStarted() {
    return engine::Slot<LoadingSignals>().sceneLoadStarted;
}

void LoadingCanvas::Describe(engine::Schema& schema) {
    schema.Field("progressBar", progressBar);
    schema.Required("startBackground", startBackground);
    schema.Required("animator", animator);
    schema.Field("textParams", textParams);
    schema.Required("downloadFailedEvent", downloadFailedEvent);
    schema.Required("doesNotLoadEvent", doesNotLoadEvent);
    schema.Required("upgradingKitchenHolder", upgradingKitchenHolder);
    schema.Action("Retry", &LoadingCanvas::Retry);
}

void LoadingCanvas::OnDeactivate() {
    if (hasLoadedOnce) startBackground->SetActive(false);
}

void LoadingCanvas::StartLoading(engine::SceneReference scene) {
    // A listener's fault must not leave the player on this screen.
    engine::Guarded(this, [] { SceneLoadStarted().Raise(); });
    // The scene still shows the kitchen until it goes, and holds it so far itself.
    if (LoadingManager::PreviousScene() == GameScene::Upgrade) upgradingKitchenDatabase.Release();
    StopAllRoutines();
    animator->Rebind();
    ShowProgress(0);
    requested = scene;
    isLoading = true;
    StartRoutine(Load(std::move(scene)));
}

engine::Routine LoadingCanvas::Load(engine::SceneReference scene) {
    if (!hasLoadedOnce) co_await engine::NextFrame();
    download = {};
    isSceneBuilt = false;
    StartRoutine(RunBar());
    co_await engine::RealSeconds(0.5f);

    // A kitchen comes under one label, whether the map, a level or the upgrade scene is the first to ask for it.
    const KitchenInfo* kitchen = KitchenAhead();
    const std::string label = kitchen ? kitchen->DownloadLabel() : scene.name;
    engine::Log::Info("LoadingCanvas: trying to get download size");
    co_await download.Run(label);
    LogDownload();

    engine::PreparedScene prepared;
    const auto build = [&] {
        if (kitchen && LoadingManager::CurrentScene() == GameScene::Upgrade)
            upgradingKitchenDatabase.SetHandle(kitchen->KitchenDatabaseReference().Hold());
        else if (kitchen)
            kitchen->KitchenDatabaseReference().Load();
        prepared = engine::Scenes::Prepare(scene.name);
    };
    // What was downloaded for the scene may be what breaks it: then it is set aside, and the scene is built from the
    // game's own content, afresh: nothing that the first try read from the label is left for the second to find.
    const auto buildOrSetAside = [&] {
        try {
            engine::Assets::Attempt(build);
        } catch (const engine::ContentError& error) {
            if (!platform::Delivery().SetAside(label, error.what())) throw;
            build();
        }
    };
    if (download.result != ContentDownload::Result::succeeded) {
        AudioSourceResetter::OnSceneLoadEnded();
        co_return downloadFailedEvent->Raise();
    }
    if (!engine::Guarded(this, buildOrSetAside)) {
        AudioSourceResetter::OnSceneLoadEnded();
        // It is all here, so the connection is not to blame.
        co_return doesNotLoadEvent->Raise();
    }
    isSceneBuilt = true;

    co_await engine::Until([this] { return progressBarIsFinished; });
    hasLoadedOnce = true;
    isLoading = false;
    // The scene behind this screen still runs, and may have paused the clock on a loss of focus.
    engine::Time::SetScale(1);
    engine::Scenes::Activate(std::move(prepared));
}

const KitchenInfo* LoadingCanvas::KitchenAhead() const {
    const GameScene scene = LoadingManager::CurrentScene();
    if (IsKitchen(scene)) return &CurrentLevelHolder::Instance().CurrentSubLevel()->MyKitchenInfo();
    return scene == GameScene::Upgrade ? upgradingKitchenHolder->KitchenInfo().Get() : nullptr;
}

void LoadingCanvas::LogDownload() const {
    using enum ContentDownload::Result;
    if (download.result == sizeUnknown) return engine::Log::Info("LoadingCanvas: failed to get download size");
    engine::Log::Info("LoadingCanvas: DownloadSize: {}", download.size);
    if (download.result == unreachable) engine::Log::Info("LoadingCanvas: failed to download: network unreachable");
    if (download.result == failed) engine::Log::Info("LoadingCanvas: failed to download");
}

engine::Routine LoadingCanvas::RunBar() {
    progressBarIsFinished = !progressBar || !hasLoadedOnce;
    if (!progressBar) co_return;

    while (progressBar->FillAmount() < 1 || animator->NormalizedTime() < 1) {
        co_await engine::NextFrame();
        ShowProgress(isSceneBuilt ? 1 : MathUtilities::Map(0, 1, downloadBegins, downloadEnds, download.progress));
    }
    ShowProgress(1);
    progressBarIsFinished = true;
}

void LoadingCanvas::ShowProgress(float fill) {
    if (progressBar) progressBar->SetFillAmount(fill);
    // The figure is the bar's that the player watches, which only runs after the real progress.
    const float shown = std::min(fill, animator->NormalizedTime());
    if (textParams) textParams->SetParameter("PROGRESS", long(shown * 100));
    animator->SetFloat("Speed", animator->NormalizedTime() < fill ? 1 : 0);
}
