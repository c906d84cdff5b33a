#pragma once

#include "gamedata/economy/cool_down.hpp"

class Cupcake_Remote;
class Currency;
class GameEvent;
class InternalShoppingHelper;
class NoticeTextManager;

/// The storage from which free cupcakes are collected on the map, a batch at a time.
class MainMenuCupcake : public engine::DataAsset {
public:
    static constexpr int defaultStorageCapacity = 15;
    /// Both the cupcakes of a batch and the room that an upgrade adds.
    static constexpr int collectCount = 5;

    void Describe(engine::Schema& schema) override;

    Currency& Cupcake() const { return *cupcake; }
    ::CoolDown& CoolDown() { return coolDown; }
    int StorageCapacity() const;
    void SetStorageCapacity(int capacity);
    /// None, rather than fewer, when bought cupcakes have overfilled it.
    int EmptySlots() const;
    bool IsMax() const { return EmptySlots() == 0; }
    bool IsMaxStorage() const;
    std::string GetCountText() const;

    /// Takes a batch and starts the wait for the next. When only part of one would fit, it asks first.
    void Collect();
    /// Takes as much of the batch as fits.
    void CollectRemainder();
    void FillStorage();
    void AddCupcake(int count);

    /// In gems.
    int StorageUpgradeCost() const;
    void UpgradeStorage();

    engine::Signal<> OnStorageUpgraded;

private:
    void TakeBatch();

    engine::Asset<Currency> cupcake;
    ::CoolDown coolDown{[this] { return coolDown.Minutes(); }};
    engine::Asset<NoticeTextManager> noticeTextManager;
    engine::Asset<Cupcake_Remote> cupcake_Remote;
    engine::Asset<InternalShoppingHelper> internalShoppingHelper;
    engine::Asset<GameEvent> openCollectingWindowEvent;
    engine::Term cupcakeStorageLimitNotice;
};
