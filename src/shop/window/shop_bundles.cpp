/*
 * Builds the shop's bundle cards from the product catalogue and fills in their names, pictures,
 * badges, prices and goods. On the first frame a manager runs LoadBundles, which hands products to
 * AddCard together with a second picture. AddCard picks a template by the product's type, clones
 * it below the manager and calls the card's UpdateUI. The derived manager replaces the order and
 * the second pictures, and switches the daily bonus on activation and on a new day.
 */
#include "shop/window/shop_bundles.hpp"

#include "foundation/time/game_timer.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/remote/map_records.hpp"
#include "monetization/shopping/shopping_manager.hpp"

using Monetization::Shopping::ShoppingManager;

namespace {

const engine::Registration<ShopBundleBase, ShopBundle, ShopBundleManagerBase, ShopBundleManager> registration;

engine::Sprite Wrapped(const std::vector<engine::Sprite>& sprites, int index) {
    // The count is made signed so that a negative index keeps its sign in the remainder. Adding
    // the count then brings it into range: with 3 sprites, index 4 gives 1, and index -1 gives (-1
    // + 3) % 3 = 2.
    const int count = int(sprites.size());
    return count == 0 ? engine::Sprite() : sprites[(index % count + count) % count];
}

bool IsSpecial(const Product& product) {
    return product.Type() == "special";
}

}  // namespace

void ShopBundleBase::Describe(engine::Schema& schema) {
    schema.Required("bundleNameText", bundleNameText);
    schema.Required("image", image);
    schema.Field("guidImage", guidImage);
    schema.Required("bundleItems", bundleItems);
    schema.Field("energyText", energyText);
    schema.Required("priceTag", priceTag);
}

void ShopBundleBase::UpdateUI(const Product& product, engine::Sprite sprite, engine::Sprite guidSprite) {
    Owner().SetName(product.ProductId());
    bundleNameText->SetTerm(NameOf(product));
    image->Show(sprite);
    if (guidImage) guidImage->SetSprite(guidSprite);
    ProductBadge::ShowAll(Owner(), product);
    priceTag->SetProduct(product);

    std::vector<Item> goods = product.Items();
    // Works on a copy, so the product keeps its full list, from which the energy is still read
    // below.
    std::erase_if(goods, [](const Item& item) { return item.amount <= 0 || item.type == CurrencyType::Energy; });
    BundleItem::ShowAll(bundleItems, goods, BundleItem::Pictures::small);

    if (!energyText) return;
    // The amount is in minutes and the text in whole hours, rounded down: 180 minutes show 3, and
    // 150 show 2.
    const int minutes = AmountOf(product, CurrencyType::Energy);
    energyText->SetParameter("Value", minutes / 60);
    // The text's parent is switched, so whatever surrounds the number disappears with it when the
    // bundle has no energy.
    energyText->Owner().Parent()->SetActive(minutes > 0);
}

void ShopBundle::Describe(engine::Schema& schema) {
    ShopBundleBase::Describe(schema);
    schema.Required("banner", banner);
}

void ShopBundle::UpdateUI(const Product& product, engine::Sprite sprite, engine::Sprite guidSprite) {
    ShopBundleBase::UpdateUI(product, sprite, guidSprite);
    banner->SetSprite(guidSprite);
}

void ShopBundleManagerBase::Describe(engine::Schema& schema) {
    schema.Required("specialBundleTemplate", specialBundleTemplate);
    schema.Required("normal5BundleTemplate", normal5BundleTemplate);
    schema.Required("normal7BundleTemplate", normal7BundleTemplate);
    schema.Required("mainInfo_Remote", mainInfo_Remote);
    schema.Required("normalSprites", normalSprites);
    schema.Required("specialSprites", specialSprites);
    schema.Field("guidSprites", guidSprites);
}

void ShopBundleManagerBase::OnFirstFrame() {
    LoadBundles();
    // Layout 1 puts the page at x = 0 and keeps its height.
    if (mainInfo_Remote->ShopType() == 1) Owner().SetPosition({0, Owner().Position().y});
}

void ShopBundleManagerBase::LoadBundles() {
    int position = 0;
    // The position also advances for products that AddCard turns away, so the sprites follow the
    // place in the catalogue. With 2 sprites, the first and third products get the same one even
    // if the second has no card.
    for (const Product& product : ShoppingManager::Products()) AddCard(product, Wrapped(guidSprites, position++));
}

void ShopBundleManagerBase::AddCard(const Product& product, engine::Sprite secondSprite) {
    // The type has to match exactly. Another type leaves the template null, and nothing is cloned.
    const ShopBundleBase* original = IsSpecial(product)            ? specialBundleTemplate.Get()
                                     : product.Type() == "normal5" ? normal5BundleTemplate.Get()
                                     : product.Type() == "normal7" ? normal7BundleTemplate.Get()
                                                                   : nullptr;
    if (!original || !HasGoods(product)) return;
    const engine::Sprite picture = Wrapped(IsSpecial(product) ? specialSprites : normalSprites, product.SpriteIndex());
    // UpdateUI is virtual, so a template that is a ShopBundle also receives its banner through
    // this call.
    engine::Instantiate(*original, &Owner()).UpdateUI(product, picture, secondSprite);
}

void ShopBundleManager::Describe(engine::Schema& schema) {
    ShopBundleManagerBase::Describe(schema);
    schema.Required("bannerSprites", bannerSprites);
    schema.Required("specialBannerSprites", specialBannerSprites);
    schema.Required("dailyBonus", dailyBonus);
    schema.Field("shopType", shopType);
}

void ShopBundleManager::OnActivate() {
    const DailyBonusInfo& bonus = DailyBonusInfo::Instance();
    // A page whose shopType differs from the remote one hides the bonus and does not listen for
    // the new day.
    const bool isLayoutInUse = mainInfo_Remote->ShopType() == shopType;
    dailyBonus->SetActive(isLayoutInUse && bonus.IsAvailableLevel() && !bonus.HasClaimed());
    if (isLayoutInUse) GameTimer::NewDayEvent().Add(this, &ShopBundleManager::NewDay);
}

void ShopBundleManager::OnDeactivate() {
    // The layout is not asked again, so the handler cannot stay behind if the remote value has
    // changed since the activation.
    GameTimer::NewDayEvent().Remove(this, &ShopBundleManager::NewDay);
}

void ShopBundleManager::LoadBundles() {
    // This order is the order of the cards, with the special ones first. A type added here also
    // needs a template in AddCard.
    for (const char* type : {"special", "normal5", "normal7"})
        for (const Product& product : ShoppingManager::GetProductsOfType(type))
            AddCard(product, Wrapped(IsSpecial(product) ? specialBannerSprites : bannerSprites, product.SpriteIndex()));
}

void ShopBundleManager::NewDay() {
    // The widget reads the day as it is activated.
    dailyBonus->SetActive(false);
    // Only the level decides here, while OnActivate also asks whether the bonus has been claimed.
    dailyBonus->SetActive(DailyBonusInfo::Instance().IsAvailableLevel());
}
