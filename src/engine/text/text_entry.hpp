#pragma once

#include <string>

#include "engine/data/action_list.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

/// A one-line field. A tap begins the editing; Enter, a press elsewhere or its deactivation ends it.
class TextEntry : public Component, public PointerHandler {
public:
    void Describe(Schema& schema) override;
    void OnActivate() override { Refresh(); }
    void OnDeactivate() override { EndEditing(); }
    void OnClick() override { BeginEditing(); }

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);

    bool IsEditing() const { return isEditing; }
    void BeginEditing();
    void EndEditing();

    /// Invoked with the value, less the spaces around it.
    ActionList<std::string> onEndEdit;

private:
    Routine Edit();
    void OnTyped(const std::string& typed);
    void OnKey(Input::Key key);
    void Refresh();

    Ref<Text> label;
    /// The caret lies under the label. The placeholder shows while the field is empty and at rest.
    Ref<Object> caret, placeholder;
    int maxLength = 16;  // graphemes
    std::string value;
    bool isEditing = false;
};

}  // namespace engine
