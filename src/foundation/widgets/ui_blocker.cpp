/*
 * Turns the tap blocker on its own object on and off, from code or from actions bound in a scene.
 */
#include "foundation/widgets/ui_blocker.hpp"

#include "engine/ui/image.hpp"

namespace {
const engine::Registration<UiBlocker> registration;
}

void UiBlocker::Describe(engine::Schema& schema) {
    schema.Field("enabledByDefault", enabledByDefault);
    schema.Action("Enable", &UiBlocker::Enable);
    schema.Action("Disable", &UiBlocker::Disable);
}

// An object without a TapBlocker counts as not blocking, and SetBlocking does nothing there.
bool UiBlocker::IsBlocking() const {
    const auto* blocker = Owner().Get<engine::TapBlocker>();
    return blocker && blocker->IsEnabled();
}

void UiBlocker::SetBlocking(bool blocking) {
    if (auto* blocker = Owner().Get<engine::TapBlocker>()) blocker->SetEnabled(blocking);
}
