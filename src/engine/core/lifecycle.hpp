#pragma once

#include <vector>

#include "engine/core/object.hpp"

namespace engine {

/// Delivers the components' callbacks. Any callback may change the tree, so every walk runs over a snapshot; that is
/// safe because nothing is freed before the end of the frame.
class Lifecycle {
public:
    /// Makes a parentless object the top of a running tree.
    void Run(Object& root);
    /// Brings an object and all below it in line with their flags and parents.
    void Refresh(Object& object);
    void Refresh(Component& component);

    void RunFirstFrames();
    void RunFrames() { RunEach(framed, &Component::OnFrame); }
    void RunLateFrames() { RunEach(lateFramed, &Component::OnLateFrame); }
    /// Calls every live component under `root`.
    void Broadcast(Object& root, const std::function<void(Component&)>& call);

    void DestroyLater(Entity& objectOrComponent) { doomed.emplace_back(objectOrComponent); }
    void DestroyDoomed();
    /// Deactivates the tree and says goodbye to its components, ready for it to be freed.
    void Retire(Object& object);
    /// Drops every trace of a component that is about to be freed.
    static void Forget(Component& component);

private:
    void SetFlags(Object& object, bool isParentActive);
    void Collect(Object& object);
    template <class Visit>
    void VisitSnapshot(std::size_t start, Visit visit);
    void Create(Component& component);
    void Unlist(Component& component);
    void Destroy(Component& component);
    static void RunEach(std::vector<Component*>& list, void (Component::*callback)());

    /// Nested walks stack their snapshots here.
    std::vector<Object*> snapshots;
    // Removal leaves a null behind, so that these can be walked while they change.
    std::vector<Component*> awaitingFirstFrame, framed, lateFramed;
    std::vector<Ref<Entity>> doomed;
};

}  // namespace engine
