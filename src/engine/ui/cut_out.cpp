#include "engine/ui/cut_out.hpp"

#include "engine/core/object.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/painter.hpp"

namespace engine {
namespace {

const Registration<CutOut, Hole> registration;

constexpr int stepsPerHole = 28;

float HalfWidthAt(const Rect& ellipse, float y) {
    const float height = (y - ellipse.Center().y) / (ellipse.Size().y / 2);
    return std::sqrt(std::max(0.0f, 1 - height * height)) * ellipse.Size().x / 2;
}

bool EllipseContains(const Object& hole, Vec2 worldPoint) {
    const Rect area = hole.WorldArea();
    return !area.IsEmpty() && glm::length((worldPoint - area.Center()) / area.Size()) <= 0.5f;
}

}  // namespace

// The veil is drawn in horizontal strips, thin where they cross a hole; in each, trapezoids fill the gaps between
// holes.
void CutOut::Draw(const Painter& painter) {
    const Rect area = Bounds();
    const Matrix toLocal = Owner().World().Inverse();
    ellipses.clear();
    cuts = {area.min.y, area.max.y};
    for (auto& hole : holes) {
        const Rect ellipse = hole ? toLocal.Bounds(hole->WorldArea()) : Rect();
        if (ellipse.IsEmpty()) continue;
        ellipses.push_back(ellipse);
        for (int step = 0; step <= stepsPerHole; ++step) {
            const float height = std::cos(glm::radians(180.0f * float(step) / stepsPerHole));
            cuts.push_back(std::clamp(ellipse.At({0, 0.5f + height / 2}).y, area.min.y, area.max.y));
        }
    }
    std::ranges::sort(cuts);

    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const float low = cuts[i - 1], high = cuts[i], middle = (low + high) / 2;
        if (high <= low) continue;
        std::ranges::sort(ellipses, {}, [&](auto& each) { return each.Center().x - HalfWidthAt(each, middle); });
        Vec2 from(area.min.x);  // at the strip's lower and upper edge
        const auto fillUpTo = [&](Vec2 to) {
            to = glm::max(from, to);
            const Painter::Corner corners[] = {{{from[0], low}}, {{to[0], low}}, {{to[1], high}}, {{from[1], high}}};
            painter.Polygon(nullptr, corners, color);
        };
        for (const Rect& ellipse : ellipses) {
            if (HalfWidthAt(ellipse, middle) <= 0) continue;
            const Vec2 half(HalfWidthAt(ellipse, low), HalfWidthAt(ellipse, high));
            fillUpTo(ellipse.Center().x - half);
            from = glm::max(from, ellipse.Center().x + half);
        }
        fillUpTo(Vec2(area.max.x));
    }
}

bool CutOut::Covers(Vec2 localPoint) const {
    const Vec2 point = Owner().World() * localPoint;
    return Graphic::Covers(localPoint) &&
           std::ranges::none_of(holes, [&](auto& hole) { return hole && EllipseContains(*hole, point); });
}

void Hole::Describe(Schema& schema) {
    schema.Field("cutOut", cutOut);
}

void Hole::OnActivate() {
    for (Object* scope = Owner().Parent(); scope && !cutOut; scope = scope->Parent())
        cutOut = scope->GetInChildren<CutOut>(true);
    if (cutOut) cutOut->holes.emplace_back(Owner());
}

void Hole::OnDeactivate() {
    if (cutOut) std::erase(cutOut->holes, &Owner());
}

bool Hole::Contains(Vec2 worldPoint) const {
    return EllipseContains(Owner(), worldPoint);
}

}  // namespace engine
