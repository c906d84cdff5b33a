#pragma once

#include "engine/engine.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameEvent;
class KitchenInfo;
class LevelList;
class RestaurantWindowManager;

/// The level index from which the restaurant at that position, counted from 0, in that world is open.
int RestaurantUnlockLevel(int worldNumber, int position);
/// Whether a restaurant opens when this becomes the newest level.
bool RestaurantOpensAt(int levelIndex);

/// A restaurant on a map: it fetches its kitchen if that is not on the device, and leads to the kitchen's upgrades.
/// The buildings of a map are siblings, in the order of its kitchens.
class KitchenBuilding : public engine::Component {
public:
    enum class DownloadStatus { checking, pending, downloading, finished };

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    /// Waits for this, as the map recounts the key cards when it is created.
    void OnFirstFrame() override { StartRoutine(CheckDownloadSize()); }
    void OnClick();

protected:
    virtual void OnDownloadFinished();
    /// A tap, once the kitchen is there.
    virtual void Enter();

    engine::Ref<engine::Object> upgradeObject;

private:
    KitchenInfo& Kitchen() const;
    engine::Routine CheckDownloadSize();
    engine::Routine DownloadDependencies();
    void SetStatus(DownloadStatus status);

    engine::Asset<LevelList> levelList;
    engine::Ref<engine::Object> downloadButton;
    engine::Ref<engine::Image> downloadProgressFill;  // its parent is the bar
    DownloadStatus downloadStatus = DownloadStatus::checking;
};

/// The event world's restaurant is never locked.
class RestaurantBuilding_Event : public KitchenBuilding {};

/// A restaurant of the main worlds: locked until the player's progress reaches it, and greeted when it does.
class RestaurantBuilding : public KitchenBuilding {
public:
    /// The player's level index from which it is open.
    int RequiredKeyCards() const { return requiredKeyCards; }
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    bool IsLocked() const;
    engine::Sprite RestSprite() const;

private:
    void OnDownloadFinished() override;
    void Enter() override;
    void GreetNewWorld();
    void OnChestRewardCollected();

    engine::Sprite sprite, restSprite_arabic;
    engine::Ref<engine::Text> requiredKeyCardsText;  // its parent is the lock badge
    engine::Ref<engine::Object> greetingBlocker;
    engine::Asset<RestaurantWindowManager> restaurantWindowManager;
    engine::Asset<GameEvent> onChestRewardCollectedEvent;
    int requiredKeyCards = 0;
};
