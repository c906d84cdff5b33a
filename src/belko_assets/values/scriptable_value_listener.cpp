/*
 * Extends the general listener for booleans with the negated value and with separate actions for
 * true and for false.
 */
#include "belko_assets/values/scriptable_value_listener.hpp"

namespace BelkoAssets::ScriptableValue {
namespace {
const engine::Registration<ScriptableBoolListener> registration;
}

void ScriptableBoolListener::Describe(engine::Schema& schema) {
    ScriptableValueListener::Describe(schema);
    schema.Field("onNotValue", onNotValue);
    schema.Field("onTrue", onTrue);
    schema.Field("onFalse", onFalse);
}

// The order is fixed: onValue, then onNotValue, then one of onTrue and onFalse.
void ScriptableBoolListener::ValueChangedEventHandler(const bool& value) {
    ScriptableValueListener::ValueChangedEventHandler(value);
    onNotValue.Invoke(!value);
    (value ? onTrue : onFalse).Invoke();
}

}  // namespace BelkoAssets::ScriptableValue
