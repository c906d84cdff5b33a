#pragma once

#include "engine/engine.hpp"

class Pool;

/// The base of whatever comes and goes too often to be made anew. Call `Get` on the template for a copy; deactivating
/// the copy gives it back. The pool resets nothing: whoever takes a copy sets it up.
class PooledComponent : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    /// Override `OnReturn` instead.
    void OnDeactivate() final;

    template <class T>
    T& Get(bool enable = true) {
        return dynamic_cast<T&>(Take(enable));
    }
    /// An active copy under `parent`; `resetTransform` puts it upright on the parent's pivot.
    template <class T>
    T& Get(engine::Object* parent, bool resetTransform) {
        return dynamic_cast<T&>(TakeUnder(parent, resetTransform));
    }

    int InitialPoolSize() const { return initialPoolSize; }

protected:
    /// Called on each deactivation, just before the copy is ready to be taken again.
    virtual void OnReturn() {}

private:
    friend Pool;

    PooledComponent& Take(bool enable);
    PooledComponent& TakeUnder(engine::Object* parent, bool resetTransform);

    /// How many copies are made at a time.
    int initialPoolSize = 1;
    engine::Ref<Pool> pool;
    bool isReady = false;
};
