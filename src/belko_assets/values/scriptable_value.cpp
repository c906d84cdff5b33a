/*
 * Registers the twelve concrete value and list classes through one static object; the templates
 * behind them are not listed themselves.
 */
#include "belko_assets/values/scriptable_value.hpp"

namespace BelkoAssets::ScriptableValue {
namespace {

const engine::Registration<ScriptableBool, ScriptableInt, ScriptableFloat, ScriptableString, ScriptableColor,
                           ScriptableSprite, ScriptableTransform, ScriptableScene, ScriptableColorList,
                           ScriptableFloatList, ScriptableSpriteList, ScriptableStringList>
    registration;

}
}  // namespace BelkoAssets::ScriptableValue
