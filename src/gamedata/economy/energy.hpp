#pragma once

#include "gamedata/economy/cool_down.hpp"

class Energy_Remote;
class GameEvent;
class InternalShoppingHelper;
class LocalNotification_RemoteConfigData;
class NoticeTextManager;
struct NotifInfoClass;
namespace Monetization::Shopping {
class Product;
}

/// What the economy needs of the real-money store, which lives in a higher layer.
class IProductSeller {
public:
    /// The catalogue's first product of that type, or null.
    virtual const Monetization::Shopping::Product* FindProductOfType(const std::string& type) const = 0;
    virtual void Purchase(const Monetization::Shopping::Product& product) = 0;

protected:
    ~IProductSeller() = default;
};

/// What a level costs to start. It is never stored as a number: each point spent makes the recovery countdown one
/// period longer, and the count follows from the time that is left.
class Energy : public engine::DataAsset {
public:
    static constexpr int storageCapacity = 5;

    static Energy& Instance();
    void Describe(engine::Schema& schema) override;

    int Count() const;
    bool IsMax() const { return Count() == storageCapacity; }
    std::string GetCountText() const { return std::to_string(Count()); }
    bool IsUnlimited() const { return unlimitedTime.IsCoolingDown(); }
    /// The minutes that a point takes to come back; at least 1, whatever the remote record says.
    int RecoveryMinutes() const;
    /// In whole seconds, rounded down; 0 when it is full.
    long SecondsToNextPoint() const;

    /// Its `Decrease` gives one point back.
    CoolDown& RecoveringTime() { return recoveringTime; }
    CoolDown& UnlimitedTime() { return unlimitedTime; }
    const Energy_Remote& Remote() const { return *energy_Remote; }

    /// Takes a point, unless energy is unlimited. With none left it opens the energy window and gives false.
    bool Use();
    /// For gems.
    void Refill();

    /// The product that sells unlimited energy, or null.
    const Monetization::Shopping::Product* Product() const;
    void BuyUnlimitedEnergy();
    void StartUnlimitedEnergy(int minutes);

    /// Asks for a notification when it is full again, if enough is missing to be worth one.
    void OfferNotification();
    NotifInfoClass CalculateEnergyTime();

private:
    CoolDown recoveringTime{[this] { return double(storageCapacity) * RecoveryMinutes(); }};
    /// Longer than any run of unlimited energy that play stacks up, so that a damaged end keeps no player waiting.
    static constexpr double longestUnlimitedMinutes = 30 * 24 * 60;
    CoolDown unlimitedTime{[] { return longestUnlimitedMinutes; }};
    engine::Asset<Energy_Remote> energy_Remote;
    engine::Asset<LocalNotification_RemoteConfigData> notif_remote;
    engine::Asset<NoticeTextManager> noticeTextManager;
    engine::Asset<InternalShoppingHelper> internalShoppingHelper;
    engine::Asset<IProductSeller> shoppingHelper;
    engine::Asset<GameEvent> openEnergyWindowEvent, closeEnergyWindowEvent;
    engine::Term fullEnergyNotice, unlimitedEnergyNotice, refillEnergyNotice;
};
