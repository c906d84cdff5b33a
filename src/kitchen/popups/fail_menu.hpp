#pragma once

#include <string>
#include <vector>

#include "kitchen/level/level_endings.hpp"
#include "kitchen/popups/popup_menu.hpp"

class Ad_Remote;
class ConsumableBooster;
class FailBoosters_Remote;
class InternalShoppingHelper;
class LoseConfirmationScreenBase;
class VideoAd;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Offers a way back into a failed level: a booster from stock, the same for gems, or a rewarded ad.
/// Declining leads through the scene's lose confirmations to the lost level.
class FailMenu : public PopupMenu, public IFailMenu {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    using PopupMenu::Close;
    using PopupMenu::Open;
    void Open(PromptType type) override;
    /// The player declines.
    void Close() override;

    PromptType CurrentPromptType() const { return currentPromptType; }

    void UseBoosterButtonClickedEventHandler();
    void ViewAdButtonClickedEventHandler();
    void OnVideoAdShowEvent(bool rewarded);

private:
    /// How one cause of failure is told.
    struct Cause {
        engine::Term header;
        engine::Sprite picture;

        void Describe(engine::Schema& schema);
    };

    /// One kind of continue, as a booster and as its smaller version for an ad.
    struct Offer {
        engine::Asset<ConsumableBooster> booster;
        engine::Term prompt, adPrompt;
        /// Without one, the booster's icon.
        engine::Sprite adIcon;

        void Describe(engine::Schema& schema);
    };

    /// What the remote configuration asks for the current kind of continue.
    struct Terms {
        int price;
        std::string adKind;
        int dailyAdLimit;
    };

    bool IsAboutSecondaryLimit() const;
    const Cause& CurrentCause() const;
    const Offer& CurrentOffer() const;
    Terms CurrentTerms() const;
    ConsumableBooster& CurrentBooster() const { return *CurrentOffer().booster; }

    void ShowOffers();
    void BoosterCountChangedEventHandler();
    void OnPurchased();
    void ApplyBooster();
    int RemainingAds() const;
    bool IsAdAvailable() const;
    void SendAdEvent(bool isFinished) const;
    void Dismiss();

    void ChooseLoseConfirmations();
    void ConfirmOrLose();
    void OnLoseConfirmationClosed(bool loseConfirmed);

    Cause burned, trashed, outOfTime, outOfCustomers, upsetCustomer;
    Offer addTime, addCustomers, secondChance;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Image> causeImage;
    /// The two offers, and what stands in their place when there is neither.
    engine::Ref<engine::Object> boosterGroup, adGroup, noOfferGroup;
    engine::Ref<engine::Text> promptText, adPromptText;
    engine::Ref<engine::Image> boosterIcon, adIcon;
    engine::Ref<engine::Object> boosterCountGroup, boosterPriceGroup, useBoosterButtonText;
    engine::Ref<engine::Text> boosterCountText, boosterPriceText;
    engine::Ref<VideoAd> videoAd;
    engine::Asset<InternalShoppingHelper> internalShoppingHelper;
    engine::Asset<FailBoosters_Remote> priceRemote;
    engine::Asset<Ad_Remote> adRemote;

    PromptType currentPromptType = PromptType::outOfTime;
    /// As shown when the popup opened, whatever a fetch has changed since.
    int currentPrice = 0;
    /// All of the scene's, by priority, and of those the ones that had something to say when the popup opened.
    std::vector<engine::Ref<LoseConfirmationScreenBase>> loseConfirmationScreens, applicableLoseConfirmationScreens;
    std::size_t currentLoseConfirmationScreenIndex = 0;
};
