#pragma once

#include "belko_assets/conditions/condition.hpp"
#include "foundation/scenes/run_long.hpp"

class CustomerPosition;
class FlyingObject;
class FoodRushData;

namespace engine {
class Text;
}

/// Starts a run when a map opens, and holds a level's points until it is won or lost.
class FoodRushManager : public RunLong<FoodRushManager> {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    int PendingScore() const { return pendingScore; }
    void AddPendingScore(int score) { pendingScore += score; }

private:
    void OnSceneLoaded();
    void OnWin();

    engine::Asset<FoodRushData> data;
    BelkoAssets::ConditionSystem::Condition::List startConditions;

    int pendingScore = 0;
};

/// The kitchen's counter. A point counts when its icon has landed.
class FoodRushScoreManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    /// Event kitchens earn no points.
    bool IsActive() const;

private:
    void OnFoodReceiving(const std::string& dishId, CustomerPosition& position);
    void CountPoint();

    engine::Asset<FoodRushData> data;
    engine::Ref<engine::Object> content, flyingScoreTarget;
    engine::Ref<engine::Text> scoreText;
    engine::Template<FlyingObject> flyingScorePrefab;
    engine::ActionList<> onPoint;

    int displayedScore = 0;
};
