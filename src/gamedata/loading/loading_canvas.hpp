#pragma once

#include "belko_assets/runtime/managed_handle.hpp"
#include "engine/engine.hpp"
#include "gamedata/loading/content_download.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class GameEvent;
class KitchenDatabase;
class KitchenInfo;
class UpgradingKitchenHolder;

/// The loading screen: it downloads what a scene lacks, builds the scene, and switches to it when the bar is full.
/// After a failure it raises `downloadFailedEvent`, or `doesNotLoadEvent` when all has arrived but the scene cannot be
/// built, and stays up.
class LoadingCanvas : public engine::Component {
public:
    /// Raised at the start of every scene change, before anything else.
    static engine::Signal<>& SceneLoadStarted();

    void Describe(engine::Schema& schema) override;
    void OnDeactivate() override;

    /// Abandons a change that is under way.
    void StartLoading(engine::SceneReference scene);
    /// Starts the last change over.
    void Retry() { StartLoading(requested); }
    /// From `StartLoading` until the scene is handed to the engine.
    bool IsLoading() const { return isLoading; }

private:
    engine::Routine Load(engine::SceneReference scene);
    /// The kitchen that the coming scene shows; null for a map.
    const KitchenInfo* KitchenAhead() const;
    void LogDownload() const;
    engine::Routine RunBar();
    void ShowProgress(float fill);

    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Object> startBackground;
    /// Follows the bar at its own pace; every change but the first waits for it.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> textParams;
    engine::Asset<GameEvent> downloadFailedEvent, doesNotLoadEvent;
    engine::Asset<UpgradingKitchenHolder> upgradingKitchenHolder;

    engine::SceneReference requested;
    /// Loaded for the upgrade scene, and given back when the player leaves it.
    ManagedHandle<KitchenDatabase> upgradingKitchenDatabase;
    ContentDownload download;
    bool isLoading = false, isSceneBuilt = false, progressBarIsFinished = false, hasLoadedOnce = false;
};
