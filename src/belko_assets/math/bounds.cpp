/*
 * Picks random points in a padded box and tests them against obstacles, and finds the object that
 * a collider belongs to.
 */
#include "belko_assets/math/bounds.hpp"

#include "engine/physics/collider.hpp"

namespace BelkoAssets::Utilities {
namespace {
const engine::Registration<Bounds> registration;
constexpr int triesForAFreeSpot = 50;
}  // namespace

void Bounds::Describe(engine::Schema& schema) {
    schema.Required("minPos", minPos);
    schema.Required("maxPos", maxPos);
    schema.Field("obstacleLayerMask", obstacleLayerMask);
}

Bounds::Spot Bounds::GetRandomPos(engine::Vec2 obstacleSearchOffset, float obstacleSearchRadius, float padding) const {
    const engine::Rect area = Inside(padding);
    // `isFree` starts false, so at least one point is drawn. When all tries fail it is still
    // false, and the caller has to check it.
    Spot spot{};
    for (int i = 0; i < triesForAFreeSpot && !spot.isFree; ++i) {
        spot.position = area.At({engine::Random::Value(), engine::Random::Value()});
        // The offset moves the test alone: with (0, 1), the spot (2, 3) is tested around (2, 4)
        // but returned as (2, 3).
        spot.isFree = !engine::Collider::AnyOverlaps(spot.position + obstacleSearchOffset, obstacleSearchRadius,
                                                     obstacleLayerMask);
    }
    return spot;
}

engine::Object& PhysicsUtilities::GetMainObject(const engine::Collider& collider) {
    const engine::Body* body = collider.AttachedBody();
    return body ? body->Owner() : collider.Owner();
}

}  // namespace BelkoAssets::Utilities
