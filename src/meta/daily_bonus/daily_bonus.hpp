#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class DailyBonus_Remote;
class GameEvent;
class WindowController;

/// One day of the streak. Which one follows from its place among its siblings.
class DailyBonusItemBase : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    virtual void SetUI(int streak, engine::Sprite sprite, engine::Sprite rewardIconSprite, int count, bool hasClaimed);

protected:
    int Index() const { return Owner().SiblingIndex(); }

private:
    engine::Ref<engine::Image> background, rewardIcon;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Object> claimedPanel, checkSign, todayBanner;
};

/// A day in the shop's panel, which has a button of its own when its turn has come.
class DailyBonusItem : public DailyBonusItemBase {
public:
    void Describe(engine::Schema& schema) override;
    void SetUI(int streak, engine::Sprite sprite, engine::Sprite rewardIconSprite, int count, bool hasClaimed) override;

private:
    engine::Ref<engine::Object> claimButton;
};

/// Shows the seven days of the streak, and pays today's.
class DailyBonusBase : public engine::Component {
public:
    struct ItemBackgroundSprite {
        void Describe(engine::Schema& schema);

        engine::Sprite yellow, green;  // green is today
    };

    void Describe(engine::Schema& schema) override;
    void OnActivate() override { SetUI(); }

    void SetUI();
    /// The window's one button: it claims, or closes the window once today is claimed.
    void OnClick();
    /// Does nothing when today is claimed, or has no reward.
    void ClaimReward(int bonusMultiplier);

protected:
    /// Books today as claimed.
    virtual void SetInfo();

private:
    std::vector<DailyBonusItemBase*> Items() const;

    /// Holds the days, in order, and nothing else.
    engine::Ref<engine::Object> itemParent;
    ItemBackgroundSprite itemBackgroundSprite;
    engine::Ref<WindowController> windowController;
    engine::Asset<DailyBonus_Remote> dailyBonus_Remote;
    engine::Asset<GameEvent> onDailyBonusClaimed;
};

/// The panel inside the shop, which goes away once today is claimed.
class DailyBonus : public DailyBonusBase {
    void SetInfo() override;
};
