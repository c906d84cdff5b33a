/*
 * Shows a product's price, texts and goods, and starts its purchase. A PriceTag holds one product
 * and refreshes its own text, while badges and bundle rows are filled in groups by the static
 * ShowAll calls, which also switch their objects on and off to fit the product. SandboxNotice
 * stands apart and depends on the platform's configuration alone.
 */
#include "shop/goods/product_widgets.hpp"

#include "gamedata/economy/currency_provider.hpp"
#include "monetization/shopping/shopping_helper.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "platform/settings.hpp"

namespace {
const engine::Registration<PriceTag, ProductBadge, BundleItem, SandboxNotice> registration;
}

void PriceTag::Describe(engine::Schema& schema) {
    schema.Required("priceText", priceText);
    schema.Action("Purchase", &PriceTag::Purchase);
}

void PriceTag::OnCreate() {
    // The same update runs on activation and in SetProduct, so it does not matter whether the
    // store or the product comes first.
    Monetization::Shopping::ShoppingManager::Initialized().Add(this, &PriceTag::UpdatePriceString);
}

void PriceTag::SetProduct(const Product& value) {
    product = value;
    UpdatePriceString();
}

void PriceTag::Purchase() const {
    if (product) ShoppingHelper::Instance().Purchase(*product);
}

void PriceTag::UpdatePriceString() {
    // Until SetProduct has been called, GetPriceString gets null and decides what an empty tag
    // says.
    priceText->SetText(Monetization::Shopping::GetPriceString(product ? &*product : nullptr));
}

void ProductBadge::ShowAll(const engine::Object& root, const Product& product) {
    // The search has to reach badges that an earlier product switched off, or they could not come
    // back for this one.
    for (ProductBadge* badge : root.GetAllInChildren<ProductBadge>(true)) {
        const engine::Term term = TextOf(product, badge->tag);
        badge->text->SetTerm(term);
        badge->Owner().SetActive(bool(term));
    }
}

void ProductBadge::Describe(engine::Schema& schema) {
    schema.Required("tag", tag);
    schema.Required("text", text);
}

void BundleItem::ShowAll(const Rows& rows, const std::vector<Item>& items, Pictures pictures) {
    const auto& sprites = CurrencySpriteProvider::Instance();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        BundleItem& row = *rows[index];
        row.Owner().SetActive(index < items.size());
        // With four rows and two goods, rows 2 and 3 are hidden and skipped here, before
        // items[index] would run past the end. Goods beyond the last row are not read.
        if (index >= items.size()) continue;

        const Item& item = items[index];
        const engine::Sprite sprite =
            pictures == Pictures::large ? sprites.GetCurrencyHQSprite(item.type) : sprites.GetCurrencySprite(item.type);
        // The amount of Energy is a number of minutes, not a count, so it goes into a translated
        // phrase instead of "x5".
        if (item.type == CurrencyType::Energy)
            row.UpdateAsEnergy(item.amount, sprite);
        else
            row.UpdateUI(item.amount, sprite);
    }
}

void BundleItem::Describe(engine::Schema& schema) {
    schema.Required("countText", countText);
    schema.Required("image", image);
    schema.Required("unlimitedEnergyMinutes0", unlimitedEnergyMinutes0);
}

void BundleItem::UpdateUI(int count, engine::Sprite sprite) {
    countText->SetText(fmt::format("x{}", count));
    image->Show(sprite);
}

void BundleItem::UpdateAsEnergy(int minutes, engine::Sprite sprite) {
    constexpr std::string_view place = "000";
    const std::string number = std::to_string(minutes);
    std::string text = unlimitedEnergyMinutes0.Translate();
    // Each search resumes behind the number just written, because that number may itself contain
    // "000". With 1000 minutes, "000 min" becomes "1000 min" and the search goes on from position
    // 4; from the start it would find the zeros of 1000 again and never end.
    for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + number.size()))
        text.replace(at, place.size(), number);
    countText->SetText(text);
    image->Show(sprite);
}

void SandboxNotice::OnCreate() {
    Owner().SetActive(platform::Config().isSandbox);
}
