#pragma once

#include "engine/engine.hpp"

class Booster;
class MainMenuCupcake;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// Keeps the cupcake storage's count, and the wait for its next batch, on display.
class CupcakeView : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    virtual void SetCountText();
    /// What stands in place of the time when a batch is ready.
    virtual void SetCollectText();
    virtual void SetCollectableState() {}

    engine::Asset<MainMenuCupcake> mainMenuCupcake;
    engine::Ref<engine::Text> countText, timeText;

private:
    void Refresh();
    std::array<engine::Signal<>*, 3> Changes() const;

    engine::Term collectLocalizedString;
};

/// The map's button, which opens the storage window.
class CupcakeButton : public CupcakeView {
public:
    void Describe(engine::Schema& schema) override;

private:
    void SetCollectableState() override;

    engine::Ref<engine::Object> collectableSign;
};

/// Where cupcakes are collected and the storage is enlarged.
class CupcakeWindow : public CupcakeView {
public:
    void Describe(engine::Schema& schema) override;

private:
    void SetCountText() override;
    void SetCollectableState() override;
    void SetStorageState();

    engine::Ref<engine::Button> collectButton, upgradeButton;
    engine::Ref<engine::Text> roomText, priceText, upgradeDescription, storageText_Current, storageText_AfterUpgrade;
    engine::Ref<engine::Object> upgradeDetails, fullyUpgradedSign;
    engine::Term upgradeStorageText, fullyUpgradedStorageText;
};

/// Asks whether to collect a batch of which only part would fit.
class CupcakeCollectingWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Asset<MainMenuCupcake> mainMenuCupcake;
    engine::Ref<engine::Text> countText, descriptionText, buttonText;
    engine::Ref<engine::Image> fillAmountImage;
};

/// Unlocks cupcakes at their level, and hides their button until then.
class CupcakeButtonController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

private:
    engine::Asset<Booster> cupcake;
    engine::Ref<engine::Object> cupcakeButton;
};
