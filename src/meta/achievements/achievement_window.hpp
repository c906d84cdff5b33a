#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/text/localization.hpp"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine
class Achievement;
class DailyTask_Remote;

/// One row of the achievements window.
class AchievementItem : public engine::Component {
public:
    static engine::Signal<Achievement&>& onRewardCollected();

    void Describe(engine::Schema& schema) override;

    /// `gemsCount` holds the reward of each star.
    void SetUI(Achievement& shown, std::vector<int> gemsCount);
    void TakeReward();
    engine::Object& TakeRewardButton() const { return *takeRewardButton; }

private:
    void Refresh();
    int Reward() const;

    engine::Ref<engine::Text> name, desc, count, gems;
    engine::Ref<engine::Object> gemReward, takeRewardButton;
    engine::Ref<engine::Image> icon, progressBar, cup;
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Term completedText;
    /// By the number of stars taken.
    std::vector<engine::Sprite> cupSprites;
    engine::ActionList<> onTaken;

    engine::Asset<Achievement> achievement;
    std::vector<int> rewards;
};

/// Lists the achievements, and scrolls to the first whose reward is waiting.
class AchievementWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    /// Null when there is no such row.
    AchievementItem* GetAchievementItemForID(int id) const;
    /// The first row whose reward was waiting when the window opened, or null.
    AchievementItem* FirstWaitingItem() const { return GetAchievementItemForID(firstWaitingId); }

private:
    engine::Routine ScrollTo(engine::Ref<AchievementItem> row);

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Asset<DailyTask_Remote> dailyTask_Remote;
    engine::Template<AchievementItem> achievementItemPrefab;
    std::vector<engine::Ref<AchievementItem>> achievementItems;
    int firstWaitingId = 0;
};

/// Stays on the button of the first waiting reward, for a tutorial to point at. Without one it is far off screen.
class UnlockedAchievementItemFollower : public engine::Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<AchievementWindow> window;
};
