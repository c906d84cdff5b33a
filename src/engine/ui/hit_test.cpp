#include "engine/ui/hit_test.hpp"

#include <unordered_map>

#include "engine/core/scenes.hpp"
#include "engine/core/slot.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
namespace {

constexpr Rect everywhere{Vec2(-1e9f), Vec2(1e9f)};

/// Remembered by type, since a failing dynamic_cast is slow and nearly all of them fail.
template <class Interface>
bool Implements(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, bool> answers;
    const auto [answer, isNew] = answers.try_emplace(&typeid(component));
    if (isNew) answer->second = dynamic_cast<const Interface*>(&component) != nullptr;
    return answer->second;
}

template <class... Interface>
bool HasLive(const Object& object) {
    return std::ranges::any_of(object.Components(), [](auto& component) {
        return component->IsLive() && (Implements<Interface>(*component) || ...);
    });
}

bool HasBlocker(const Object& object) {
    return std::ranges::any_of(object.Graphics(),
                               [](auto* graphic) { return graphic->IsLive() && graphic->BlocksTaps(); });
}

bool Catches(const Object& object, Vec2 worldPoint) {
    if (object.World().Determinant() == 0) return false;
    const Vec2 point = object.ToLocal(worldPoint);
    // A blocking graphic knows its own shape better than the rectangle does.
    const bool hasBlocker = HasBlocker(object);
    if (!hasBlocker && !object.Area().IsEmpty()) return object.Area().Contains(point);
    return std::ranges::any_of(object.Graphics(), [&](auto* graphic) {
        return graphic->IsLive() && graphic->BlocksTaps() == hasBlocker && graphic->Covers(point);
    });
}

bool PassesFilters(const Object* object, Vec2 worldPoint) {
    for (; object; object = object->Parent())
        for (auto& component : object->Components())
            if (component->IsLive() && Implements<TapFilter>(*component) &&
                !dynamic_cast<TapFilter&>(*component).AllowsTap(worldPoint))
                return false;
    return true;
}

}  // namespace

void TapCatchers::Collect() {
    catchers.clear();
    Visit(Scenes::Current(), 0, everywhere);
    Visit(Scenes::Kept(), 0, everywhere);
}

void TapCatchers::Visit(Object& object, int order, Rect window) {
    if (!object.IsActive() || !object.IsTappable()) return;
    if (object.Order() > order) {
        order = object.Order();
        window = everywhere;
    }
    if (Input::IsHoldingTaps(object)) {
        const Catcher holder{&object, order, window, true};
        catchers.insert(std::ranges::upper_bound(catchers, order, {}, &Catcher::order), holder);
        return;
    }
    if (HasBlocker(object) || HasLive<PointerHandler, DragHandler>(object))
        catchers.insert(std::ranges::upper_bound(catchers, order, {}, &Catcher::order), {&object, order, window});
    if (object.IsMask()) window = window.Intersection(object.WorldArea());
    for (auto& child : object.Children()) Visit(*child, order, window);
}

Object* TapCatchers::At(Vec2 worldPoint) const {
    const auto top = std::find_if(catchers.rbegin(), catchers.rend(), [&](const Catcher& each) {
        if (!each.window.Contains(worldPoint)) return false;
        if (each.isHolding) return each.object->Area().Contains(each.object->ToLocal(worldPoint));
        return Catches(*each.object, worldPoint) && PassesFilters(each.object, worldPoint);
    });
    return top == catchers.rend() ? nullptr : top->object;
}

Object* HitTest(Vec2 worldPoint) {
    auto& catchers = Slot<TapCatchers>();
    catchers.Collect();
    return catchers.At(worldPoint);
}

Object* TapReceiver(Object* hit) {
    if (hit && Input::IsHoldingTaps(*hit)) return nullptr;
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
