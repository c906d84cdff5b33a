/*
 * Checks what the shop shows for a given catalogue or list of goods. Two tests load products, open
 * a page and read the texts, pictures and active state of cards found by product id; the others
 * drive an offer's goods list and the low gem event directly.
 */
#include "belko_assets/events/game_event.hpp"
#include "catalogue_test.hpp"
#include "engine/ui/scroll_view.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "shop/offers/special_offer_screens.hpp"

using testing::ElementsAre;

namespace {

class ShopPages : public CatalogueTest {
protected:
    void Open(ShopOpener::ShopPage page) {
        LoadScene("- {name: Shop, template: shop/windows}");
        ShopOpener::Instance().OpenPage(page, "");
        game.Wait(1);
    }
    static std::vector<std::string> TextsBelow(const engine::Object& object) {
        std::vector<std::string> texts;
        for (const engine::Text* text : object.GetAllInChildren<engine::Text>()) texts.push_back(text->GetText());
        return texts;
    }
    static engine::Sprite PictureOf(const std::string& card) {
        return Named<engine::Image>(card + "/Picture").GetSprite();
    }
};

TEST_F(ShopPages, ListABundlesGoodsWithItsEnergyInHours) {
    LoadCatalogue({Sold("special", "special", R"("items": [{"type": 2, "amount": 1440}, {"type": 0, "amount": 50},
                                                           {"type": 1, "amount": 0}])"),
                   Sold("second", "normal5", R"("spriteIndex": 1)"), Sold("sixth", "normal7", R"("spriteIndex": 5)"),
                   Sold("empty", "normal5", R"("items": [])")});
    Open(ShopOpener::ShopPage::Bundles);
    // 1440 minutes of energy read as 24 h, gems come first although the catalogue lists them
    // second, and the item with amount 0 gets no text.
    EXPECT_THAT(TextsBelow(Named("special/Goods")), ElementsAre("x50", "24 h"));
    // Sprite index 5 on this card gives the same picture as index 1 on the other.
    EXPECT_TRUE(PictureOf("sixth") == PictureOf("second"));
    EXPECT_FALSE(game.IsActive("empty"));
}

TEST_F(ShopPages, KeepAGemPackWithoutItsPictureAndScrollBeyondSix) {
    std::vector<std::string> packs{Sold("empty", "gem", R"("items": [])")};
    for (int index = 0; index < 7; ++index)
        packs.push_back(Sold(fmt::format("gems{}", index), "gem", fmt::format(R"("spriteIndex": {})", index)));
    LoadCatalogue(packs);
    Open(ShopOpener::ShopPage::Gems);
    EXPECT_TRUE(PictureOf("gems5"));
    // Index 6 has no picture, yet the card stays; it is the pack without items that loses its
    // card.
    EXPECT_FALSE(PictureOf("gems6"));
    EXPECT_FALSE(game.IsActive("empty"));
    EXPECT_TRUE(Named("gems6").GetInParents<engine::ScrollView>()->IsVertical());
}

TEST_F(ShopPages, HideAnOffersSurplusRows) {
    LoadScene("- {name: Goods, template: shop_cards/offer_goods, with: {count: 2, rows: [Item1, Item2]}}");
    const auto& container = Named<SpecialContainer>("Goods");
    // The container has two rows, so the third currency is dropped; with a single currency the
    // second row must vanish along with its text.
    container.OnEnabled({{CurrencyType::Gem, 5}, {CurrencyType::Energy, 1000}, {CurrencyType::Coin, 7}});
    EXPECT_THAT(TextsBelow(container.Owner()), ElementsAre("x5", "1000 min"));
    container.OnEnabled({{CurrencyType::Coin, 7}});
    EXPECT_THAT(TextsBelow(container.Owner()), ElementsAre("x7"));
}

TEST_F(ShopPages, StandInForTheLowGemOfferWhenThereIsNoBundle) {
    LoadCatalogue({Sold("gems", "gem")});
    LoadScene("- {name: Shop, template: shop/windows}");
    // Only a gem pack is on sale, so the event opens the gem list instead of the offer.
    engine::Assets::Load<GameEvent>("economy/low_gems").Raise();
    EXPECT_TRUE(game.IsActive("ShopPanel/GemList"));
    EXPECT_FALSE(game.IsActive("LowGemOffer/Content"));
}

}  // namespace
