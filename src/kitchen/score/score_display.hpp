#pragma once

#include <vector>

#include "engine/engine.hpp"

class ComboEffect;
class CustomerPosition;
class GameEvent;
class RuleLooks;
class ScoreManager;
class SimpleAudioEvent;

namespace engine {
class Animation;
class Image;
class Text;
}  // namespace engine

/// The bar along the top: the score against the goal, the combo, and the icons of the goal and the limits.
class ScoreDisplay : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Counts up to the score.
    void UpdateScoreDisplay();
    void SetScoreBarFill(float fill);

private:
    void OnComboAchieved(int comboCount, int coinCount, CustomerPosition& position);
    void OnShowLevelGoal();
    void OnShowSecondaryLimitEvent();
    void ChooseIcons();
    engine::Routine CountUp();
    void ShowScore(int goal);

    engine::Ref<ScoreManager> myScoreManager;
    /// One mark for each step of a combo.
    std::vector<engine::Ref<engine::Object>> comboBarFills;
    engine::Ref<engine::Image> comboTimerImage;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Object> scoreBar;
    /// Shown once the goal has been reached.
    engine::Ref<engine::Object> goalReachedMark;
    engine::Ref<engine::Image> goalTypeImage, limitImage, secondaryLimitImage;
    engine::Template<ComboEffect> comboEffectTemplate;
    engine::Asset<RuleLooks> looks;
    /// From the first paid step on.
    std::vector<engine::Asset<SimpleAudioEvent>> comboAudioClips;
    float timeToUpdateScore = 0.5f;
    engine::Ref<engine::Animation> scoreIconAnimation;
    engine::Asset<GameEvent> ShowLevelGoalEvent, ShowSecondaryLimitEvent;

    /// Until then a combo that has just been completed keeps all its marks.
    double fullComboTime = 0;
    float displayedScore = 0;
};
