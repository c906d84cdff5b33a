#pragma once

#include "engine/ui/scroll_view.hpp"

namespace engine {

/// Shows how far down a vertical scroll view is. It cannot be dragged, and is invisible while everything fits.
class ScrollBar : public Component {
public:
    void Describe(Schema& schema) override;
    void OnLateFrame() override;

private:
    Ref<ScrollView> view;
    Ref<Object> thumb;
};

}  // namespace engine
