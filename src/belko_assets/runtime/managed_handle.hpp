#pragma once

#include "engine/engine.hpp"

/// Owns one held load. Its owner hands it each new load and releases it when the owner goes, so that a second load
/// frees the first and leaving frees the last.
template <class T>
class ManagedHandle {
public:
    ManagedHandle() = default;
    ManagedHandle(const ManagedHandle&) = delete;
    ManagedHandle& operator=(const ManagedHandle&) = delete;

    const engine::AssetHandle<T>& Handle() const { return handle; }
    void SetHandle(engine::AssetHandle<T> load) {
        Release();
        handle = std::move(load);
    }
    void Release() { handle.Release(); }

    bool IsValid() const { return handle.IsValid(); }
    /// Throws when it holds nothing.
    T& Result() const { return handle.Result(); }

private:
    engine::AssetHandle<T> handle;
};
