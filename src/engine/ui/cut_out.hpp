#pragma once

#include <vector>

#include "engine/draw/graphic.hpp"

namespace engine {

/// A veil of plain colour over its object's rectangle, open wherever a `Hole` says so. Taps in a hole are not caught.
class CutOut : public Graphic {
public:
    void Draw(const Painter& painter) override;
    bool Covers(Vec2 localPoint) const override;

private:
    friend class Hole;
    std::vector<Ref<Object>> holes;
    // Kept between frames for their memory.
    std::vector<Rect> ellipses;
    std::vector<float> cuts;
};

/// While live, opens the ellipse inside its object's rectangle in a `CutOut`: the one it names, or else the first
/// under its nearest ancestor that has any.
class Hole : public Component {
public:
    void Describe(Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    bool Contains(Vec2 worldPoint) const;

private:
    Ref<CutOut> cutOut;
};

}  // namespace engine
