/*
 * Turns a list of points into a line of short straight pieces and answers queries on it by
 * distance. The line is built at the first query after a change and kept in `samples`, so const
 * methods may fill it. Each span is a cubic between neighbouring points that sets off in the
 * direction in which the last one ended. Building and searching happen in the object's space; the
 * public queries convert at their edges.
 */
#include "engine/animation/curved_path.hpp"

#include <limits>
#include <stdexcept>

#include "engine/core/object.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<CurvedPath> registration;

using Sample = CurvedPath::Sample;

constexpr float stepLength = 6;
/// A sample is kept where the curve has turned by 3 degrees, so a straight run costs one piece.
constexpr float cosineOfLeastTurn = 0.9986f;

Vec2 UnitOr(Vec2 vector, Vec2 fallback) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points, bool closed) {
    // Drops only equal neighbours, so a path may still visit a point twice. On a closed path the
    // last point also neighbours the first: A, A, B, A becomes A, B.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    return points;
}

/// The curve passes each point half way between the directions to and from it.
Vec2 HeadingAt(const std::vector<Vec2>& points, std::size_t index, bool closed) {
    const std::size_t count = points.size();
    const Vec2 in = UnitOr(points[index] - points[(index + count - 1) % count], {1, 0});
    const Vec2 out = UnitOr(points[(index + 1) % count] - points[index], {1, 0});
    if (!closed && index == 0) return out;
    if (!closed && index == count - 1) return in;
    // Where the path doubles straight back the two directions cancel out, and `out` decides.
    return UnitOr(in + out, out);
}

/// Adds the cubic from the last sample to `to`.
void AddSpan(std::vector<Sample>& samples, Vec2 to, Vec2 heading) {
    const Vec2 from = samples.back().position;
    const float chord = glm::distance(from, to);
    const Vec2 leaving = samples.back().direction * chord, arriving = heading * chord;
    // The factors of t squared and t cubed, chosen so that the cubic reaches `to` at t = 1 with
    // the slope `arriving`.
    const Vec2 square = 3.0f * (to - from) - 2.0f * leaving - arriving, cube = 2.0f * (from - to) + leaving + arriving;

    const int steps = int(std::ceil(chord / stepLength));
    for (int step = 1; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        const Sample last = samples.back();
        const Vec2 position = step == steps ? to : from + (leaving + (square + cube * t) * t) * t;
        const Vec2 direction = UnitOr(leaving + (2.0f * square + 3.0f * cube * t) * t, last.direction);
        // Compares with the last sample kept, not with the last step, so that slight turns add up
        // until they count. The end is kept in any case, because the next span starts from it.
        if (step == steps || glm::dot(direction, last.direction) < cosineOfLeastTurn)
            samples.push_back({position, direction, last.distance + glm::distance(last.position, position)});
    }
}

}  // namespace

void CurvedPath::Describe(Schema& schema) {
    schema.Required("points", points);
    schema.Field("closed", closed);
}

void CurvedPath::Check(std::vector<std::string>& problems) {
    if (WithoutRepeats(points, closed).size() < 2) problems.emplace_back("a path needs two different points");
}

void CurvedPath::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    // The next query builds the line again. Spans that `Samples()` gave out before are invalid
    // from here on.
    samples.clear();
}

std::span<const Sample> CurvedPath::Samples() const {
    if (!samples.empty()) return samples;

    const std::vector<Vec2> corners = WithoutRepeats(points, closed);
    if (corners.size() < 2) throw std::logic_error("The path of " + Owner().Path() + " needs two different points");
    samples.push_back({corners[0], HeadingAt(corners, 0, closed), 0});
    // A closed path takes one more span, back to its start: with 3 corners, i = 3 gives corner 0.
    for (std::size_t i = 1; i < corners.size() + (closed ? 1 : 0); ++i)
        AddSpan(samples, corners[i % corners.size()], HeadingAt(corners, i % corners.size(), closed));
    return samples;
}

Sample CurvedPath::Between(const Sample& from, const Sample& to, float distance) {
    if (distance >= to.distance) return to;
    const float t = (distance - from.distance) / (to.distance - from.distance);
    return {Lerp(from.position, to.position, t), UnitOr(Lerp(from.direction, to.direction, t), to.direction), distance};
}

Sample CurvedPath::SampleAt(float distance, End end) const {
    // Must come first, because `Length()` is what fills `samples`.
    const float length = Length();
    // Rounding down brings negative distances into range too: -3 on a length of 10 becomes 7.
    if (end == End::wrap) distance -= std::floor(distance / length) * length;
    // The first and last samples stay out of the search, so `next[-1]` and `*next` both exist at
    // any distance.
    const auto next = std::ranges::upper_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    return Between(next[-1], *next, distance);
}

Vec2 CurvedPath::PointAtDistance(float distance, End end) const {
    return Owner().World() * SampleAt(distance, end).position;
}

Vec2 CurvedPath::DirectionAtDistance(float distance, End end) const {
    return UnitOr(Owner().World().Turn(SampleAt(distance, end).direction), {1, 0});
}

float CurvedPath::ClosestDistance(Vec2 worldPoint) const {
    const Vec2 point = Owner().ToLocal(worldPoint);
    const std::span<const Sample> line = Samples();
    float closest = 0, leastSquare = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 piece = line[i].position - line[i - 1].position, toPoint = point - line[i - 1].position;
        // The foot of the perpendicular, held to the piece. For a piece (10, 0) and `toPoint` (4,
        // 3), t is 0.4 and the miss is (0, 3), with a square of 9.
        const float t = Clamp01(glm::dot(toPoint, piece) / glm::dot(piece, piece));
        const Vec2 miss = toPoint - piece * t;
        if (const float square = glm::dot(miss, miss); square < leastSquare) {
            leastSquare = square;
            closest = Lerp(line[i - 1].distance, line[i].distance, t);
        }
    }
    return closest;
}

}  // namespace engine
