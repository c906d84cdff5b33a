#pragma once

#include "belko_assets/screens/ui_screen.hpp"
#include "gamedata/rewards/reward.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

class IGERewardItemDisplayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void SetRewardItem(const InGameEvent::IRewardItem& item);
    engine::Object& Icon() const;

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
};

/// Shows the items of a reward, a displayer for each.
class RewardView : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void SetReward(InGameEvent::IReward& value);

protected:
    /// Grants every item, from where its icon stands.
    void ApplyReward() const;

private:
    engine::Template<IGERewardItemDisplayer> rewardItemDisplayerPrefab;
    engine::Ref<engine::Object> rewardItemDisplayerParent;

    engine::Ref<InGameEvent::IReward> reward;
    std::vector<engine::Ref<IGERewardItemDisplayer>> rewardItemDisplayers;
};

/// A peek at a reward still to be won. Data opens it, and a press elsewhere closes it.
class IGERewardPopupManager : public RewardView {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

private:
    engine::Ref<BelkoAssets::UiScreenSystem::UiScreen> rewardItemsScreen;
    /// Where a press leaves it open; unsaid, the popup itself.
    engine::Ref<engine::Object> inside;
};

/// Hands a reward over, exactly once a showing. It stands beside a `UiScreen`; the back key claims too.
class RewardScreen : public RewardView {
public:
    /// Gives data the action `Claim`.
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    /// Shows the screen and waits until it has gone. `onClaimed` is the place to note that the reward is paid, so
    /// that no save can hold the one without the other.
    engine::Routine Offer(engine::Ref<InGameEvent::IReward> offered, std::function<void()> onClaimed = {});
    /// The picture over the items.
    void SetIcon(engine::Sprite sprite);
    void Claim();

    BelkoAssets::UiScreenSystem::UiScreen& Screen() const;

private:
    engine::Ref<engine::Image> icon;

    bool isUnclaimed = false;
    std::function<void()> claimed;
};
