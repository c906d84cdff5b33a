/*
 * Declares a bonus game that is itself a screen: Run shows it, and it counts as running for as
 * long as it is shown. The hits stay readable after it closes, until the next game resets them, so
 * the reward can still be worked out then.
 */
#pragma once

#include "belko_assets/screens/ui_screen.hpp"
#include "foundation/tutorials/tutorial_visible_area.hpp"
#include "kitchen/level/level_endings.hpp"

class Currency;
class TutorialProvider;
class WaterSplashCustomer;
class WaterSplashProjectile;

namespace BelkoAssets::Utilities {
class Bounds;
}
namespace engine {
class Collider;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
namespace WaterPark {
class Data;
}

/// The splashing game, between a level's goal and its win popup: each shot costs a droplet, and the bathers who are
/// hit pay in gems. One showing is one game, and nothing cuts it short.
class WaterSplashGameScreen : public BelkoAssets::UiScreenSystem::UiScreenImpl, public IBonusGame {
public:
    // One message of the lesson, with the object that it refers to and the areas to be left
    // visible. The areas may be empty.
    struct TutorialStep {
        engine::Term message;
        engine::Ref<engine::Object> messageTarget;
        std::vector<TutorialVisibleArea::Properties> visibleAreas;

        void Describe(engine::Schema& schema);
    };

    // The halving rounds down: 0 hits give 0 gems, 1 gives 5, 2 give 6 and 5 give 7. Being static,
    // it needs no game to work out a reward.
    static int GemsForHits(int hits) { return hits > 0 ? hits / 2 + 5 : 0; }

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool CanRun() const override { return canRun; }
    void Run() override;
    bool IsRunning() const override { return Screen().IsShown(); }

    int ShotCustomerCount() const { return shotCustomerCount; }
    int GetGemRewardAmount() const { return GemsForHits(shotCustomerCount); }

private:
    void OnShow();
    bool SwallowBackKey();
    void SetShotCustomerCount(int count);
    void SetRemainingTime(float seconds);
    void SetDropletCount(int count);

    engine::Routine RunMiniGame();
    engine::Routine Shooting();
    engine::Routine SpawnCustomers();
    engine::Routine HandleInput();
    WaterSplashCustomer& Spawn(engine::Vec2 position);
    void ShootAt(engine::Vec2 point);

    engine::Routine Teach();
    engine::Routine Explain(const TutorialStep& step);
    void ShowTutorialStep(const TutorialStep& step);
    void HideTutorial();

    engine::Asset<WaterPark::Data> data;
    engine::Asset<Currency> gem;
    // The timer's fill is divided by the duration, which must therefore be above 0.
    float countdownDuration = 3, duration = 20;  // seconds
    engine::Ref<engine::Object> countdownContent, gameContent, timerGroup;
    engine::Ref<engine::Text> shotCustomerCountText, dropletCountText;
    engine::Ref<engine::Image> timerFill;
    engine::ActionList<> onShot, onHit, onShootingEnded;

    engine::Ref<TutorialProvider> tutorialProvider;
    TutorialStep beforeSpawnStep, afterSpawnStep, afterSplashStep;

    // One is picked at random for each bather, so the list must not be empty.
    std::vector<engine::Template<WaterSplashCustomer>> customerPrefabs;
    engine::Ref<BelkoAssets::Utilities::Bounds> customerSpawnBounds;
    // Of the finish, just the x is used; the height comes from where the bather starts.
    engine::Ref<engine::Object> customerParent, customerFinishX;
    /// Seconds between two bathers; half that in the second half of the game.
    engine::Vec2 customerSpawnIntervalRange{1};

    /// A press anywhere else shoots nothing.
    engine::Ref<engine::Collider> groundCollider;
    engine::Ref<engine::Object> waterGun, projectileSpawnPosition, projectileParent;
    engine::Template<WaterSplashProjectile> projectilePrefab;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    // The range is in world units, and the cooldown is in seconds between two shots.
    float projectileRange = 1800, waterGunCooldown = 0.3f;

    bool canRun = false, wasBackgroundClicked = false;
    int shotCustomerCount = 0;
    // Seconds left; the spawner reads it too, and doubles its pace below half the duration.
    float remainingTime = 0;
};
