#pragma once

#include "belko_assets/storage/prefs.hpp"
#include "gamedata/customers/customer_database.hpp"
#include "monetization/shopping/shopping_helper.hpp"
#include "shop/offers/offer_chains.hpp"

/// Knows which special offer is current and how long it has left: an early one, else a level's, else the custom one.
/// The game's one is "shop/offers".
class SpecialOfferInfo : public engine::DataAsset, public IOfferKeeper {
public:
    enum class PackageType { Early, Level, Custom };

    static SpecialOfferInfo& Instance();
    void Describe(engine::Schema& schema) override;

    ::EarlyPackageInfo& EarlyPackageInfo() const { return *earlyPackageInfo; }
    ::LevelPackageInfo& LevelPackageInfo() const { return *levelPackageInfo; }
    GameEvent& OnSpecialOfferEnded() const { return *onSpecialOfferEnded; }

    // These two hold until `ReloadSpecialOffer`, so that the offer does not change under the player's eyes.
    PackageType Type() const;
    /// Null when there is none.
    const Product* SpecialOffer() const;
    void ReloadSpecialOffer();

    /// Whether the player has been here long enough for any offer.
    bool IsOfferAvailable() const;
    engine::TimeSpan RemainingTime() const;
    bool IsCountingDown() const { return RemainingTime().TotalSeconds() >= 1; }
    bool IsButtonAvailable() const;
    bool CanShowWindow() const;
    engine::Term TopTitleText() const;

    /// Starts, ends and hands over whatever is due. The map does so as it opens.
    void Advance();
    void OnEarlyTimeEnded();

    /// A purchase may be settled long after its offer has gone: the running offer ends only if this one closes it.
    void OnPurchased(const Product& product) override;

    /// The customers that a product sells; null when it names none that can be bought.
    const CustomerDatabase::CustomerPack* CharacterOf(const Product& product) const;
    /// Whether customers of that name can be bought, and have not been.
    bool CharacterOffer_Purchasable(const std::string& customerName) const;
    void Character_Purchased(const Item& item) override;

    /// Whether the window has been opened for this offer in this run.
    bool shownOnce = false;
    /// Of the custom offer that was bought last.
    PrefString purchasedUniqueId{"PurchasedItemUId", "null"};

private:
    bool IsPurchased() const;
    engine::DateTime EndIfStartedNow() const;
    void StartLevelTime();
    void OnLevelTimeEnded();

    engine::Asset<::EarlyPackageInfo> earlyPackageInfo;
    engine::Asset<::LevelPackageInfo> levelPackageInfo;
    engine::Asset<CustomerList> customerList_purchasable;
    engine::Asset<GameEvent> onSpecialOfferEnded;
    engine::Asset<MainInfo_RemoteConfigData> remote_mainInfo;
    engine::Term defaultTopTitleString;

    mutable std::optional<PackageType> type;
    mutable const Product* specialOffer = nullptr;
    mutable bool isSpecialOfferLoaded = false;
};
