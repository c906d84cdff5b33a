/*
 * Connects a shared value asset to actions set up in data. The listener subscribes when it is
 * created, and both the first value and later changes pass through one virtual handler, which a
 * subclass extends.
 */
#pragma once

#include "belko_assets/values/scriptable_value.hpp"

namespace BelkoAssets::ScriptableValue {

/// Runs its actions with the value before its first frame, and on every change even while it is inactive.
template <class TScriptableValue, class TValue>
class ScriptableValueListener : public engine::Component {
public:
    void Describe(engine::Schema& schema) override {
        schema.Required("scriptableValue", scriptableValue);
        schema.Field("onValue", onValue);
    }
    void OnCreate() override {
        // A pointer to a virtual method still calls the override, so ScriptableBoolListener gets
        // the changes too.
        scriptableValue->valueChanged.Add(this, &ScriptableValueListener::ValueChangedEventHandler);
    }
    // The signal is raised only by SetValue, so the value already there has to be delivered by
    // hand.
    void OnFirstFrame() override { ValueChangedEventHandler(scriptableValue->Value()); }

    engine::ActionList<TValue> onValue;

protected:
    virtual void ValueChangedEventHandler(const TValue& value) { onValue.Invoke(value); }

private:
    engine::Asset<TScriptableValue> scriptableValue;
};

class ScriptableBoolListener : public ScriptableValueListener<ScriptableBool, bool> {
public:
    void Describe(engine::Schema& schema) override;

    engine::ActionList<bool> onNotValue;
    engine::ActionList<> onTrue, onFalse;

protected:
    void ValueChangedEventHandler(const bool& value) override;
};

}  // namespace BelkoAssets::ScriptableValue
