#pragma once

#include <vector>

#include "engine/core/object.hpp"

namespace engine {

class DrawList;

/// Walks the running objects into a draw list: in tree order, with subtrees of a higher `Order` put off until later.
class SceneDrawer {
public:
    void Draw(DrawList& target);

private:
    struct Lifted {
        const Object* object;
        float alpha;
    };

    void DrawTree(const Object& object, int order, float alpha, Rect clip);

    Ref<Object> scene;
    DrawList* list = nullptr;
    Matrix toPixels;
    float overhang = 0;
    /// Sorted by order.
    std::vector<Lifted> lifted;
};

}  // namespace engine
