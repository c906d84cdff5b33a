#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Graphic;
struct Node;

/// The part of its parent's rectangle that an object is pinned to, in fractions from the bottom left. Where the two
/// corners differ, the object stretches with its parent.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};

    void Read(const Node& node);
};

/// A named rectangle in a scene's tree, which owns its children and components. World space is in canvas units, with
/// the origin in the middle of the screen and y pointing up.
class Object final : public Entity {
public:
    /// An object outside every scene, and so inactive, until it is given to `Adopt`.
    explicit Object(std::string name) : name(std::move(name)) {}
    ~Object() override;
    /// Makes an empty object under `parent`, or at the top of the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    void Describe(Schema& schema) override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    /// The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;

    /// Its own flag.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Its own flag and those of all its ancestors, in a running scene.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// Deactivates and destroys it, with its children, at the end of the frame.
    void Destroy();

    Object* Parent() const { return parent; }
    /// The ancestor at the top of the scene, or this object if it is there itself.
    Object& Root();
    int ChildCount() const { return int(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// In drawing order. Do not add, move or remove children while walking it.
    std::span<const std::unique_ptr<Object>> Children() const { return children; }
    bool IsUnder(const Object& ancestor) const;
    /// Follows an exact path such as "Panel/Title" or "../Icon".
    Object* Find(std::string_view path);
    /// The shallowest descendant from which a path such as "Title" or "Row/Icon" can be followed to its end.
    Object* Search(std::string_view path, const Object* skipped = nullptr);

    Object& Adopt(std::unique_ptr<Object> child);
    /// Becomes the last child of `newParent`, or of the current scene when that is null.
    void SetParent(Object* newParent, bool keepWorldPlacement = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Changes whenever a child comes, goes, is reordered, resized, or switched on or off.
    unsigned ChildrenRevision() const { return childrenRevision; }

    /// On an active object the component is created and activated at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>(), FrameCallbacksOf<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component, FrameCallbacks callbacks);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    std::span<Graphic* const> Graphics() const { return graphics; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        if (auto* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    /// These three look at the object itself too.
    template <class T>
    T* GetInParents() const {
        auto* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        auto* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if (includeInactive || (*child)->isActiveSelf) found = (*child)->GetInChildren<T>(includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false, std::vector<T*> found = {}) const {
        for (auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (auto& child : children)
            if (includeInactive || child->isActiveSelf)
                found = child->GetAllInChildren<T>(includeInactive, std::move(found));
        return found;
    }

    /// Where the pivot is, measured from the anchor. This and the anchors, pivot, margin and rotation are what they
    /// are on screen: under a mirrored parent, they are the mirror image of what the data says.
    Vec2 Position() const { return Mirrored(position); }
    void SetPosition(Vec2 value) { Change(position, Mirrored(value)); }
    /// Where the pivot is, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    Vec2 WorldPosition() const { return World().origin; }
    void SetWorldPosition(Vec2 value);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale(Vec2(value)); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return MirroredTurn(rotation); }
    void SetRotation(float degrees) { Change(rotation, MirroredTurn(degrees)); }

    Vec2 Size() const;
    void SetSize(Vec2 value);
    /// Its rectangle, measured from its pivot.
    Rect Area() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
    Rect WorldArea() const { return World().Bounds(Area()); }
    Vec2 Pivot() const { return MirroredFraction(pivot); }
    void SetPivot(Vec2 value) { Change(pivot, MirroredFraction(value)); }
    Anchors Anchor() const { return Mirrored(anchors); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetMargin(Edges value);

    /// Whether it lays out what is in it from the right: its children's places, its `Layout`, the fill of its
    /// `Image` and its left or right aligned `Text` are mirrored. True where the language reads from the right and
    /// the object follows the reading direction, as it does when it says `mirror: true` or its parent follows it.
    /// Pictures and letters are never flipped by it.
    bool IsMirrored() const;

    const Matrix& World() const;
    Vec2 ToLocal(Vec2 worldPoint) const { return World().Inverse() * worldPoint; }

    /// Fades this object and all below it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// An order above its parent's lifts an object, with all below it, over everything of lower order and out of masks.
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }
    /// Whether all below it is cut off at its rectangle.
    bool IsMask() const { return isMask; }
    /// When false, taps pass through this object and all below it.
    bool IsTappable() const { return isTappable; }
    void SetTappable(bool value) { isTappable = value; }

private:
    friend class Lifecycle;
    friend class Scenes;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        InvalidatePlacement();
    }
    void InvalidatePlacement();
    void UpdatePlacement() const;
    bool FollowsReading() const;
    /// Between the data's left-to-right placement and the one on screen, which the parent's direction decides.
    bool IsPlacedMirrored() const { return parent && parent->IsMirrored(); }
    Vec2 Mirrored(Vec2 offset) const { return IsPlacedMirrored() ? Vec2(-offset.x, offset.y) : offset; }
    Vec2 MirroredFraction(Vec2 fraction) const {
        return IsPlacedMirrored() ? Vec2(1 - fraction.x, fraction.y) : fraction;
    }
    /// A turn seen in a mirror goes the other way, as the tail of a bubble that has moved to the other side must.
    float MirroredTurn(float degrees) const { return IsPlacedMirrored() ? -degrees : degrees; }
    Anchors Mirrored(const Anchors& value) const;
    Edges Mirrored(const Edges& value) const;
    void NotifyParent();
    std::unique_ptr<Object> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name, tag;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Graphic*> graphics;
    unsigned childrenRevision = 0;

    Vec2 position{0}, size{0}, pivot{0.5f}, scale{1};  // `size` is added to whatever the anchors span
    Anchors anchors;
    Edges margin;
    float rotation = 0, alpha = 1;
    int order = 0;
    /// Unsaid: as its parent. False keeps everything below it in its authored order, for pictures made of parts and
    /// for what is a place rather than a row: a road, a kitchen, a map.
    std::optional<bool> mirror;
    bool isActiveSelf = true, isActive = false, isMask = false, isTappable = true, isRunningRoot = false;

    mutable bool isPlacementStale = true, followsReading = false, isMirrored = false;
    mutable Vec2 resolvedSize{0};
    mutable Matrix world;
};

/// Copies an object and all below it under `parent` (null: the current scene). References that point inside the
/// original point inside the copy.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// Copies the component's object, and gives the copy's counterpart of the component.
Component& InstantiateComponent(const Component& original, Object* parent);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, parent));
}

}  // namespace engine
