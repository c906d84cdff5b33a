#pragma once

#include <vector>

#include "engine/core/object.hpp"

namespace engine {

/// Everything that could catch a tap at this moment, for asking about many points. Good until the scene changes.
class TapCatchers {
public:
    void Collect();
    /// The topmost object that catches a tap at this point, or null.
    Object* At(Vec2 worldPoint) const;

private:
    struct Catcher {
        Object* object;
        int order;
        /// What its masks leave of the world.
        Rect window;
        /// It holds its taps, and so catches all on its rectangle.
        bool isHolding = false;
    };

    void Visit(Object& object, int order, Rect window);

    /// From the back to the front.
    std::vector<Catcher> catchers;
};

}  // namespace engine
