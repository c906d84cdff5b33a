#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Image;
}
class Upgradable;

/// Whether it is an ingredient or its tub, rather than a tool.
bool IsFood(const Upgradable& upgradable);

/// One state of an upgradable item.
class UpgradableStar : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void Show(bool isReached, bool isDish);

private:
    engine::Ref<engine::Image> indicator;
    engine::Sprite indicatorSprite_dish, indicatorSprite_tool;
};

/// Shows how far an item has come, and whether it is food or a tool: for a tile and for the popup.
class UpgradeStars : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void Show(const Upgradable& upgradable);

private:
    engine::Template<UpgradableStar> starPrefab;
    engine::Ref<engine::Object> starParent;
    engine::Ref<engine::Image> background, backgroundTypeIcon;
    engine::Sprite backgroundSprite_dish, backgroundSprite_tool, backgroundTypeSprite_dish, backgroundTypeSprite_tool;
    std::vector<engine::Ref<UpgradableStar>> stars;
};
