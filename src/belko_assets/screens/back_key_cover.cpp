/*
 * Keeps the active covers in a shared slot, in order of activation, and gives the back key to the
 * last.
 */
#include "belko_assets/screens/back_key_cover.hpp"

#include "engine/ui/input.hpp"

namespace {

const engine::Registration<BackKeyCover> registration;

struct Covers {
    std::vector<engine::Ref<BackKeyCover>> active;
};

}  // namespace

bool BackKeyCover::WasPressedInScene() {
    return engine::Input::WasBackPressed() && engine::Slot<Covers>().active.empty();
}

void BackKeyCover::Describe(engine::Schema& schema) {
    schema.Field("onBack", onBack);
}

void BackKeyCover::OnActivate() {
    engine::Slot<Covers>().active.emplace_back(this);
}

void BackKeyCover::OnDeactivate() {
    // Removes by value, so covers may close in any order.
    std::erase(engine::Slot<Covers>().active, this);
}

void BackKeyCover::OnFrame() {
    // `back()` needs a non-empty list, which holds because `OnActivate` has added this cover.
    hasKey = engine::Input::WasBackPressed() && engine::Slot<Covers>().active.back() == this;
}

void BackKeyCover::OnLateFrame() {
    if (std::exchange(hasKey, false)) onBack.Invoke();
}
