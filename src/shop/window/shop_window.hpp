#pragma once

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/economy/gem_spending.hpp"

/// What the shop's two layouts share. It sits on the object that is switched on and off.
class ShopWindowBase : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { SetPage(); }
    void OnDeactivate() override;

    void ChangePage(ShopOpener::ShopPage shopPage);
    /// Shows the opener's current page.
    virtual void SetPage() = 0;

private:
    engine::Asset<GameEvent> onShopClosed;
};

/// The layout that fills the screen, with a marker that moves from tab to tab.
class ShopWindow : public ShopWindowBase {
public:
    void Describe(engine::Schema& schema) override;
    void SetPage() override;

private:
    engine::Ref<engine::Object> currentTab;
    engine::Ref<engine::Text> titleText;
    std::vector<engine::Ref<engine::Object>> tabs, pages;  // by `ShopOpener::ShopPage`
};

class ShopTab : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void SetState(ShopOpener::ShopPage selectedType);

private:
    ShopOpener::ShopPage type{};
    engine::Ref<engine::Image> image;
    engine::Sprite selectedSprite, notSelectedSprite;
    engine::Ref<engine::Object> selectedText, notSelectedText;
};

class ShopPage : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Required("type", type); }
    void SetState(ShopOpener::ShopPage selectedType) { Owner().SetActive(selectedType == type); }

private:
    ShopOpener::ShopPage type{};
};

/// The layout that is a panel over the scene.
class ShopPanel : public ShopWindowBase {
public:
    void Describe(engine::Schema& schema) override;
    void SetPage() override;

private:
    std::vector<engine::Ref<ShopTab>> shopTabs;
    std::vector<engine::Ref<ShopPage>> shopPages;
};

/// The panel slides away, where other windows shrink.
class ShopPanelController : public WindowController {
public:
    void CloseWindow() override;
};

/// Brings in the cards below it one after another, each time their page opens.
class ShopPacksAnimationsController : public engine::Component {
public:
    void OnActivate() override { StartRoutine(Deal()); }

private:
    engine::Routine Deal();
};
