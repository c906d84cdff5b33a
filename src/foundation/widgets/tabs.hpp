#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Image;
}

class TabButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnClick() { onClick.Raise(index); }

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected);

    engine::Signal<int> onClick;

private:
    engine::Ref<engine::Image> image;
    /// Whether the image shows the selection.
    bool spriteAnimation = false;
    engine::Sprite selectedSprite, unselectedSprite;
    bool isSelected = false;
    int index = 0;
};

/// Shows one of its contents at a time, and marks the button that goes with it.
class TabManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;

    int TabIndex() const { return tabIndex; }
    void SetTabIndex(int index);

    engine::Signal<> tabIndexChanged;

private:
    std::vector<engine::Ref<TabButton>> tabButtons;
    std::vector<engine::Ref<engine::Object>> contents;
    /// The tab for the first activation, and the tab for every one. Below 0, the tab is left as it is.
    int startTabIndex = 0, defaultTabIndex = 0;
    int tabIndex = 0;
};
