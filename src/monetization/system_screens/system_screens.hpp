#pragma once

#include "monetization/system_screens/prompt_screen.hpp"
#include "platform/ads.hpp"
#include "platform/store.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The sandbox store's confirmation sheet.
class StoreSheetScreen : public PromptScreen<platform::StoreProduct> {
public:
    void Describe(engine::Schema& schema) override;

private:
    platform::Prompt<platform::StoreProduct>& Prompt() const override { return platform::StoreSheet(); }
    void Present(const platform::StoreProduct& product) override;

    engine::Ref<engine::Text> nameText, priceText;
};

/// The game's own card, in place of a network's ad. It closes by itself; closed early, it earns nothing.
class HouseAdScreen : public PromptScreen<platform::HouseAd> {
public:
    void Describe(engine::Schema& schema) override;

private:
    platform::Prompt<platform::HouseAd>& Prompt() const override { return platform::HouseAdCard(); }
    void Present(const platform::HouseAd& ad) override;
    engine::Routine CountDown(float seconds);

    engine::Ref<engine::Object> rewardNote;
    engine::Ref<engine::Text> secondsText;
    engine::Ref<engine::Image> progress;
};

class AdConsentScreen : public PromptScreen<std::string> {
private:
    platform::Prompt<std::string>& Prompt() const override { return platform::AdConsentForm(); }
};

/// A load-time hook.
void AddSystemScreens();
