#pragma once

#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// A smooth curve through points of its object's space. Queries take and give world positions and directions.
/// A distance is measured along the curve in the object's own units; a time is a fraction of the whole length.
class CurvedPath : public Component {
public:
    /// What lies beyond the ends.
    enum class End { hold, wrap };

    /// A corner of the line that stands in for the curve, in the object's space.
    struct Sample {
        Vec2 position, direction;
        float distance;
    };

    void Describe(Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void SetPoints(std::vector<Vec2> value);

    // All of these throw on a path of fewer than two different points.
    float Length() const { return Samples().back().distance; }
    Vec2 PointAtDistance(float distance, End end = End::hold) const;
    Vec2 PointAtTime(float time, End end = End::hold) const { return PointAtDistance(time * Length(), end); }
    /// A unit vector.
    Vec2 DirectionAtDistance(float distance, End end = End::hold) const;
    float ClosestDistance(Vec2 worldPoint) const;
    float ClosestTime(Vec2 worldPoint) const { return ClosestDistance(worldPoint) / Length(); }
    Vec2 ClosestPoint(Vec2 worldPoint) const { return PointAtDistance(ClosestDistance(worldPoint)); }

    std::span<const Sample> Samples() const;
    /// The place at `distance` on the piece between two neighbouring samples.
    static Sample Between(const Sample& from, const Sample& to, float distance);

private:
    Sample SampleAt(float distance, End end) const;

    std::vector<Vec2> points;
    bool closed = false;
    mutable std::vector<Sample> samples;
};

}  // namespace engine
