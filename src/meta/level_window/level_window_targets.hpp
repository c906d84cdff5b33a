#pragma once

#include "engine/engine.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SubLevel;
class ToastPopup;

/// The picture of a goal or a limit, and the words that explain it.
struct Target {
    void Describe(engine::Schema& schema);

    engine::Sprite sprite;
    engine::Term popupText;
};

class TargetList : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    const Target& GetMainTarget(const SubLevel& subLevel) const;
    const Target& GetLimitTarget(const SubLevel& subLevel) const;
    /// Null without a secondary limit.
    const Target* GetOptionalTarget(const SubLevel& subLevel) const;

private:
    Target coin, like, dish, noBurn, noTrash, noHungry, time, customer;
};

/// A card that shows a target, and explains it when tapped.
class LevelWindow_Target : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnEnabled(const Target& shown);
    void OnClick();

private:
    engine::Ref<engine::Image> image;
    engine::Ref<ToastPopup> toastPopup;
    Target target;
};

class LevelWindow_Target_Main : public LevelWindow_Target {
public:
    void Describe(engine::Schema& schema) override;
    void OnEnabled(const Target& shown, int amount);

private:
    engine::Ref<engine::Text> countText;
};

class LevelWindow_TargetsManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnEnabled(const SubLevel& subLevel);

private:
    engine::Asset<TargetList> targetList;
    engine::Ref<LevelWindow_Target_Main> window_MainTarget, window_LimitTarget;
    engine::Ref<LevelWindow_Target> window_OptionalTarget;
    engine::Ref<ToastPopup> toastPopup;
};
