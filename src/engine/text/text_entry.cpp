/*
 * Runs a one-line text field: typed text and keys change `value`, and Refresh carries it to the
 * label, placeholder and caret. BeginEditing subscribes to the input and starts the Edit routine,
 * which blinks the caret and watches for a press elsewhere. Enter, such a press and deactivation
 * all go through EndEditing, which undoes the subscriptions, trims the value and reports it.
 */
#include "engine/text/text_entry.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/text/unicode.hpp"

namespace engine {
namespace {

const Registration<TextEntry> registration;

constexpr double blinkPeriod = 1;  // seconds

}  // namespace

void TextEntry::Describe(Schema& schema) {
    schema.Required("label", label);
    schema.Field("caret", caret);
    schema.Field("placeholder", placeholder);
    schema.Field("maxLength", maxLength);
    schema.Field("value", value);
    schema.Field("onEndEdit", onEndEdit);
    schema.Action("BeginEditing", &TextEntry::BeginEditing);
}

void TextEntry::SetValue(std::string newValue) {
    value = std::move(newValue);
    Refresh();
}

void TextEntry::BeginEditing() {
    if (isEditing || !IsLive()) return;
    isEditing = true;
    Input::TextTyped().Add(this, &TextEntry::OnTyped);
    Input::KeyPressed().Add(this, &TextEntry::OnKey);
    Refresh();
    StartRoutine(Edit(), "Edit");
}

void TextEntry::EndEditing() {
    if (!isEditing) return;
    // Cleared first, so a handler of onEndEdit that deactivates the field finds nothing left to
    // end.
    isEditing = false;
    Input::TextTyped().RemoveAll(this);
    Input::KeyPressed().RemoveAll(this);
    StopRoutine("Edit");

    // For a value of spaces only, the search gives npos and everything is erased; below, npos + 1
    // wraps to 0, which is harmless on the empty text.
    value.erase(0, value.find_first_not_of(' '));
    value.erase(value.find_last_not_of(' ') + 1);
    Refresh();
    onEndEdit.Invoke(value);
}

Routine TextEntry::Edit() {
    const double start = Time::RealNow();
    do {
        if (caret) caret->SetAlpha(std::fmod(Time::RealNow() - start, blinkPeriod) < blinkPeriod / 2 ? 1 : 0);
        // Waiting before the first test keeps the press that began the editing from being taken
        // for one that ends it.
        co_await NextFrame();
    } while (!Input::WasPointerPressed() || Owner().WorldArea().Contains(Input::PointerPosition()));
    EndEditing();
}

void TextEntry::OnTyped(const std::string& typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character < U' ' || character == U'\x7f') continue;
        std::string longer = value + EncodeUtf8({&character, 1});
        // Counts graphemes after joining, so a combining accent still fits on the last letter of a
        // full field.
        if (std::ssize(Graphemes(longer)) <= maxLength) value = std::move(longer);
    }
    Refresh();
}

void TextEntry::OnKey(Input::Key key) {
    if (key == Input::Key::enter) return EndEditing();
    // Removes a whole grapheme, so a letter and its combining accent go together.
    if (!value.empty()) value.resize(value.size() - Graphemes(value).back().size());
    Refresh();
}

void TextEntry::Refresh() {
    label->SetText(value);
    if (placeholder) placeholder->SetActive(value.empty() && !isEditing);
    if (!caret) return;
    caret->SetActive(isEditing);
    // The label must already hold the new value, since its end is measured here.
    if (isEditing) caret->SetLocalPosition(label->EndPosition());
}

}  // namespace engine
