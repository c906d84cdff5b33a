#pragma once

#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

class AdReward;
class GameEvent;
class WindowController;

/// Opens the ad window, and tells it what to offer.
class AdWindowEvent : public engine::DataAsset {
public:
    struct AdUIData {
        engine::Sprite sprite;
        engine::Term titleText, freeCurrencyText;

        void Describe(engine::Schema& schema);
    };

    void Describe(engine::Schema& schema) override;

    void OpenAdWindow(::AdReward& reward);
    const AdUIData& CurrentAdUIData() const { return currentAdUIData; }
    ::AdReward& AdReward() const { return *adReward; }

private:
    AdUIData gemAd, coinAd;
    engine::Asset<GameEvent> openAdWindowEvent;

    AdUIData currentAdUIData;
    engine::Asset<::AdReward> adReward;
};

/// Offers gems or coins for watching an ad.
class AdWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void ShowAd();

private:
    engine::Asset<AdWindowEvent> adWindowManager;
    engine::Ref<WindowController> windowController;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> titleText, freeCurrencyText;
};

/// Now and then opens the ad window: with coins after a lost level, and with gems when the shop has closed.
class AdWindowController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OpenGemAdWindow() { StartRoutine(OpenAdWindow(gemAd)); }
    engine::Routine OpenAdWindow(engine::Asset<AdReward> adReward);

    engine::Asset<AdWindowEvent> adWindowEvent;
    engine::Asset<GameEvent> onShopClosed;
    engine::Asset<AdReward> gemAd, coinAd;
};
