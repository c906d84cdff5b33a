#include "engine/core/scenes.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
namespace {

template <class Interface>
bool HasLive(const Object& object) {
    return std::ranges::any_of(object.Components(), [](auto& component) {
        return component->IsLive() && dynamic_cast<Interface*>(component.get());
    });
}

bool Catches(const Object& object, Vec2 worldPoint) {
    if (object.Components().empty() || object.World().Determinant() == 0) return false;
    const Vec2 point = object.ToLocal(worldPoint);
    bool isCovered = false, hasBlocker = false;
    for (const Graphic* graphic : object.Graphics()) {
        if (!graphic->IsLive()) continue;
        const bool covers = graphic->Covers(point);
        if (covers && graphic->BlocksTaps()) return true;
        isCovered |= covers;
        hasBlocker |= graphic->BlocksTaps();
    }
    // A blocking graphic knows its own shape better than the rectangle does.
    if (hasBlocker) return false;
    const Rect area = object.Area();
    return (area.IsEmpty() ? isCovered : area.Contains(point)) &&
           (HasLive<PointerHandler>(object) || HasLive<DragHandler>(object));
}

bool PassesFilters(const Object* object, Vec2 worldPoint) {
    for (; object; object = object->Parent())
        for (auto& component : object->Components())
            if (auto* filter = dynamic_cast<TapFilter*>(component.get()))
                if (component->IsLive() && !filter->AllowsTap(worldPoint)) return false;
    return true;
}

/// Visits in drawing order, so that a later hit of the same order or higher is on top.
struct Search {
    Vec2 point;
    Object* hit = nullptr;
    int hitOrder = 0;

    void Visit(Object& object, int order, bool isMasked) {
        if (!object.IsActive() || !object.IsTappable()) return;
        if (object.Order() > order) {
            order = object.Order();
            isMasked = false;
        }
        if (!isMasked && order >= hitOrder && Catches(object, point) && PassesFilters(&object, point)) {
            hit = &object;
            hitOrder = order;
        }
        isMasked = isMasked || (object.IsMask() && !object.WorldArea().Contains(point));
        for (auto& child : object.Children()) Visit(*child, order, isMasked);
    }
};

}  // namespace

Object* HitTest(Vec2 worldPoint) {
    Search search{worldPoint};
    search.Visit(Scenes::Current(), 0, false);
    search.Visit(Scenes::Kept(), 0, false);
    return search.hit;
}

Object* TapReceiver(Object* hit) {
    while (hit && !HasLive<PointerHandler>(*hit)) hit = hit->Parent();
    return hit;
}

Rect TapBounds(const Object& object) {
    if (object.Area().IsEmpty())
        for (const Graphic* graphic : object.Graphics())
            if (graphic->IsLive()) return graphic->Bounds();
    return object.Area();
}

}  // namespace engine
