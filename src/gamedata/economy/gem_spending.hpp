#pragma once

#include <functional>

#include "engine/engine.hpp"

class Currency;
class GameEvent;
class MainInfo_RemoteConfigData;

/// Opens the shop on a page, in the layout that the remote configuration asks for.
class ShopOpener : public engine::DataAsset {
public:
    enum class ShopPage { Bundles, Boosters, Gems };

    static ShopOpener& Instance();
    void Describe(engine::Schema& schema) override;

    /// `reason` goes to analytics, unless it is empty.
    void OpenPage(ShopPage page, const std::string& reason);
    void OpenBundlesPage(const std::string& reason) { OpenPage(ShopPage::Bundles, reason); }
    void OpenBoostersPage(const std::string& reason) { OpenPage(ShopPage::Boosters, reason); }
    void OpenGemsPage(const std::string& reason) { OpenPage(ShopPage::Gems, reason); }

    ShopPage CurrentShopPage() const { return currentShopPage; }
    void SetCurrentShopPage(ShopPage page) { currentShopPage = page; }

private:
    engine::Asset<GameEvent> openShopEvent, openShopPanelEvent;
    engine::Asset<MainInfo_RemoteConfigData> mainInfo_Remote;
    ShopPage currentShopPage = ShopPage::Bundles;
};

/// Spends gems on goods inside the game. The goods are handed over first, and the gems taken after.
class InternalShoppingHelper : public engine::DataAsset {
public:
    static InternalShoppingHelper& Instance();
    void Describe(engine::Schema& schema) override;

    /// With too few gems it offers more instead. `item` names the goods for analytics.
    void Purchase(int price, const std::function<void()>& onPurchased, std::string_view item);
    /// Tells whether the gems sufficed, and leaves the rest to the caller.
    void Purchase(int price, const std::function<void(bool)>& shoppingCallback);

private:
    engine::Asset<Currency> gems;
    engine::Asset<GameEvent> onLowGem;
    engine::Asset<ShopOpener> shopOpener;
    engine::Asset<MainInfo_RemoteConfigData> mainInfo_Remote;
};
