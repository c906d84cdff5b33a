#pragma once

#include "foundation/scenes/run_long.hpp"
#include "gamedata/progress/current_level.hpp"

class LoadingCanvas;

enum class GameScene { Start, Kitchen, World, Upgrade, World_Event_1, Kitchen_Event_1 };

constexpr bool IsKitchen(GameScene scene) {
    return scene == GameScene::Kitchen || scene == GameScene::Kitchen_Event_1;
}

/// What launching a kitchen has cost, given back should its load fail and the player go back.
struct LaunchStake {
    bool energy = false;
    /// The boosters that were switched on for it.
    bool boosters = false;
    int gems = 0;
};

/// The only way in which the game changes scene.
class LoadingManager : public RunLong<LoadingManager> {
public:
    /// Creates the manager. When that fails it is logged, and `IsLoadingManagerLoaded` stays false.
    static void Init();
    static bool IsLoadingManagerLoaded() { return Instance() != nullptr; }

    /// Shows the loading screen, saves a frame later, and loads the kitchen of the chosen level, the map of the current
    /// world, or the upgrade scene.
    static void LoadScene(GameScene scene, LaunchStake stake = {});
    /// Whether the loading screen is up.
    static bool IsLoading();

    // Both change when a scene is asked for, not when it has loaded.
    static GameScene CurrentScene();
    static GameScene PreviousScene();
    static void SetCurrentScene(GameScene scene);
    static void SetPreviousScene(GameScene scene);

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Gives up a load that failed, for the last map that did load, or else the first world's.
    void GoBack();

private:
    void StartLoading(GameScene scene, LaunchStake stake = {});
    engine::SceneReference SceneOf(GameScene scene) const;
    engine::SceneReference MapScene() const;
    void SendLevelProgressionEvent() const;
    void OnSceneLoaded();
    /// Trusts the labels on trial once the scene has run its first frames; sets them aside if it failed in each.
    engine::Routine JudgeShownScene();
    static engine::Routine SaveNextFrame();

    engine::Asset<CurrentLevelHolder> currentLevel;
    engine::Asset<CurrentWorld> currentWorld;
    engine::Ref<LoadingCanvas> loadingCanvas;
    engine::SceneReference worldEventScene, juicePartyWorldScene, waterParkWorldScene, upgradeScene;

    /// The last map that loaded, to which Back returns from a failed load; the number is the last main world's.
    CurrentWorld::WorldTypeEnum lastShownWorldType = CurrentWorld::WorldTypeEnum::Default;
    int lastShownWorld = 1;
    /// Of the kitchen being loaded.
    LaunchStake stake;
    /// Since the game started, a scene has run its first frames.
    bool hasShownScene = false;
    engine::RoutineHandle judging;
    /// Labels set aside in this run that the player has been told of, by a notice in the scene after.
    int toldSetAside = 0;
    bool owesSetAsideNotice = false;
};
