#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Collider;
}

namespace BelkoAssets::Utilities {

/// A box of the scene between two corner objects, in world space.
class Bounds : public engine::Component {
public:
    struct Spot {
        engine::Vec2 position;
        bool isFree;
    };

    void Describe(engine::Schema& schema) override;

    engine::Vec2 MinPos() const { return minPos->WorldPosition(); }
    engine::Vec2 MaxPos() const { return maxPos->WorldPosition(); }
    void SetMinPos(engine::Vec2 position) { minPos->SetWorldPosition(position); }
    void SetMaxPos(engine::Vec2 position) { maxPos->SetWorldPosition(position); }

    bool IsWithinBounds(engine::Vec2 position, float padding = 0) const { return Inside(padding).Contains(position); }
    /// A point with no obstacle within the radius of it plus the offset. After 50 tries it settles for the last.
    Spot GetRandomPos(engine::Vec2 obstacleSearchOffset, float obstacleSearchRadius, float padding) const;
    Spot GetRandomPos(float obstacleSearchRadius, float padding) const {
        return GetRandomPos(engine::Vec2(0), obstacleSearchRadius, padding);
    }

private:
    engine::Rect Inside(float padding) const { return engine::Rect{MinPos(), MaxPos()}.Grown(-padding); }

    engine::Ref<engine::Object> minPos, maxPos;
    std::vector<std::string> obstacleLayerMask;
};

struct PhysicsUtilities {
    /// The object of the collider's body, or else its own.
    static engine::Object& GetMainObject(const engine::Collider& collider);
};

}  // namespace BelkoAssets::Utilities
