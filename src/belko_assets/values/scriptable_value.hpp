#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace BelkoAssets::ScriptableValue {

/// An asset that holds one value. It is not saved: each run starts from what was authored.
template <class T>
class ScriptableValue : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override {
        schema.Field("value", value);
        schema.Action("SetValue", &ScriptableValue::SetValue);
    }

    const T& Value() const { return value; }
    operator const T&() const { return value; }
    /// Notifies even when the value is the one it had.
    void SetValue(const T& newValue) {
        value = newValue;
        valueChanged.Raise(newValue);
    }

    engine::Signal<const T&> valueChanged;

private:
    T value{};
};

/// An index that the list lacks is the caller's fault, and throws.
template <class T>
class ScriptableValueList : public ScriptableValue<std::vector<T>> {
public:
    int Count() const { return int(this->Value().size()); }
    /// The default value when the list is empty.
    T GetRandom() const { return Count() == 0 ? T{} : engine::Random::Pick(this->Value()); }
    const T& GetAt(int index) const { return this->Value().at(index); }
    const T& GetAt_Clamped(int index) const { return GetAt(std::clamp(index, 0, std::max(Count() - 1, 0))); }
    const T& GetAt_Looped(int index) const { return GetAt(index % std::max(Count(), 1)); }
};

class ScriptableBool : public ScriptableValue<bool> {};
class ScriptableInt : public ScriptableValue<int> {};
class ScriptableFloat : public ScriptableValue<float> {};
class ScriptableString : public ScriptableValue<std::string> {};
class ScriptableColor : public ScriptableValue<engine::Color> {};
class ScriptableSprite : public ScriptableValue<engine::Sprite> {};
class ScriptableTransform : public ScriptableValue<engine::Ref<engine::Object>> {};
class ScriptableScene : public ScriptableValue<engine::SceneReference> {};

class ScriptableColorList : public ScriptableValueList<engine::Color> {};
class ScriptableFloatList : public ScriptableValueList<float> {};
class ScriptableSpriteList : public ScriptableValueList<engine::Sprite> {};
class ScriptableStringList : public ScriptableValueList<std::string> {};

/// A field that takes either a shared asset or a value of its own.
template <class TScriptableValue, class TValue>
struct MaybeScriptableValue {
    void Describe(engine::Schema& schema) {
        schema.Field("scriptableValue", scriptableValue);
        schema.Field("directValue", directValue);
    }
    const TValue& Value() const { return scriptableValue ? scriptableValue->Value() : directValue; }
    operator const TValue&() const { return Value(); }

    engine::Asset<TScriptableValue> scriptableValue;
    TValue directValue{};
};

}  // namespace BelkoAssets::ScriptableValue
