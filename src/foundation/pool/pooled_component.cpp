#include "foundation/pool/pooled_component.hpp"

#include "foundation/pool/pool.hpp"

namespace {
const engine::Registration<PooledComponent> registration;
}

void PooledComponent::Describe(engine::Schema& schema) {
    schema.Field("initialPoolSize", initialPoolSize);
}

void PooledComponent::OnDeactivate() {
    Owner().SetActive(false);  // disabling the component alone is a return too
    OnReturn();
    if (pool) pool->AddObjectToAvailable(*this);
}

PooledComponent& PooledComponent::Take(bool enable) {
    PooledComponent& copy = Pool::GetPool(*this).Get();
    if (enable) copy.Owner().SetActive(true);
    return copy;
}

PooledComponent& PooledComponent::TakeUnder(engine::Object* parent, bool resetTransform) {
    // Placed before it is activated: moving a live copy under an inactive parent would give it back.
    PooledComponent& copy = Take(false);
    engine::Object& object = copy.Owner();
    object.SetParent(parent);
    if (resetTransform) {
        object.SetLocalPosition(engine::Vec2(0));
        object.SetRotation(0);
    }
    object.SetActive(true);
    return copy;
}
