#pragma once

#include <deque>
#include <vector>

#include "foundation/pool/pooled_component.hpp"

/// The copies of one template. It grows when it runs dry, never shrinks, and ends with its scene.
class Pool : public engine::Component {
public:
    static Pool& GetPool(PooledComponent& original);
    /// Forgets the pools that have gone with their scene.
    static void CleanDictionary();

    void OnFrame() override { MakeDisabledObjectsChildren(); }

    /// The copy that has been ready the longest, still inactive.
    PooledComponent& Get();
    void GrowPool();
    void AddObjectToAvailable(PooledComponent& copy);
    void MakeDisabledObjectsChildren();

private:
    void ReportLostCopies();

    engine::Template<PooledComponent> original;
    std::deque<engine::Ref<PooledComponent>> objects;
    /// Returned since the last frame. They are not moved at once, since their parent may be walking its children.
    std::vector<engine::Ref<PooledComponent>> disabledObjects;
    bool reportError = true;
};
