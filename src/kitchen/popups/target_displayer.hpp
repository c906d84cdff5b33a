#pragma once

#include <functional>
#include <vector>

#include "engine/engine.hpp"
#include "gamedata/tutorials/tutorial.hpp"

class FlyingObject;
class GameEvent;
class RuleLooks;

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

/// Opens a level: holds the game clock, shows the goal and the limits, flies their icons to where they stay during
/// play, and starts the level as the goal's icon lands.
class TargetDisplayer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    /// Called by the end of its opening animation.
    void OnMenuOpened();
    void StartGame();

private:
    void ShowRules() const;
    void Fly(const engine::Image& icon, std::string_view targetTag, std::function<void()> onArrival = {}) const;

    /// These start at once, without the panel.
    std::vector<Tutorial::SubLevelId> excludedSubLevels;
    engine::Asset<GameEvent> startGameEvent, showLevelGoalEvent, showSecondaryLimitEvent;
    engine::Asset<RuleLooks> looks;
    engine::Ref<engine::Animator> animator;
    engine::Template<FlyingObject> flyingObjectTemplate;
    engine::Ref<engine::Object> secondaryLimitGroup, delimiter;
    engine::Ref<engine::Image> goalTypeImage, limitImage, secondaryLimitImage;
    engine::Ref<engine::Text> goalText, goalAmountText, limitNameText, limitText, secondaryLimitText;
};
