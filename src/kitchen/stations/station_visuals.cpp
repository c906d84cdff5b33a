/*
 * Fits a station's look to its data: a picture or a set of actions chosen by upgrade state, an
 * object pinned to a sprite's pivot, pools prepared in advance. The two upgrade components share
 * one index rule but differ when the list is too short: one logs an error, the other does nothing.
 */
#include "kitchen/stations/station_visuals.hpp"

#include "engine/animation/animation.hpp"
#include "engine/ui/image.hpp"
#include "foundation/pool/pool.hpp"
#include "gamedata/upgrades/upgradable.hpp"

namespace {
const engine::Registration<UpgradableSpriteDisplayer, UpgradableActionInvoker, ObjectToSpritePivotSetter,
                           PoolInitializer>
    registration;
}

void UpgradableSpriteDisplayer::Describe(engine::Schema& schema) {
    schema.Required("correspondingUpgradable", correspondingUpgradable);
    schema.Field("onIsLocked", onIsLocked);
    schema.Field("sprites", sprites);
}

void UpgradableSpriteDisplayer::OnFirstFrame() {
    if (!correspondingUpgradable->IsLocked()) return;
    if (onIsLocked == OnIsLocked::disableImage) Owner().Require<engine::Image>().SetEnabled(false);
    if (onIsLocked == OnIsLocked::disableSceneObject) Owner().SetActive(false);
}

void UpgradableSpriteDisplayer::UpdateSprite() {
    Owner().Require<engine::Image>().Show(GetSprite());
}

engine::Sprite UpgradableSpriteDisplayer::GetSprite() const {
    // The base state is -1 and so reads entry 0; state 1 reads entry 2.
    const int index = correspondingUpgradable->UpgradeState() + 1;
    if (index < int(sprites.size())) return sprites[index];
    engine::Log::Error("Index of {} is invalid!", index);
    return {};
}

void UpgradableActionInvoker::Describe(engine::Schema& schema) {
    schema.Required("correspondingUpgradable", correspondingUpgradable);
    schema.Field("onIsLocked", onIsLocked);
    schema.Field("onUpgradeState", onUpgradeState);
}

void UpgradableActionInvoker::OnFirstFrame() {
    // A locked item runs this list alone, never one of the state lists.
    if (correspondingUpgradable->IsLocked()) return onIsLocked.Invoke();
    const int index = correspondingUpgradable->UpgradeState() + 1;
    if (index < int(onUpgradeState.size())) onUpgradeState[index].Invoke();
}

void PinToSpritePivot(const engine::Image& image, engine::Object& target) {
    const engine::Sprite sprite = image.GetSprite();
    if (!sprite) return engine::Log::Warning("Sprite is null!");
    // The box is measured from the pivot, so -min / size is the pivot's fraction: a box from -20
    // to 60 gives 20 / 80 = 0.25 of the width.
    const engine::Vec2 pivot = image.Bounds().At(-sprite->box.min / sprite->box.Size());
    const engine::Rect area = image.Owner().Area();
    // An area without size would mean dividing by zero, so the middle is taken.
    const engine::Vec2 anchor = area.IsEmpty() ? engine::Vec2(0.5f) : (pivot - area.min) / area.Size();
    target.SetAnchors(anchor, anchor);
    // Zero offset from two equal anchors puts the target right on the pivot.
    target.SetPosition(engine::Vec2(0));
}

void ObjectToSpritePivotSetter::Describe(engine::Schema& schema) {
    schema.Required("target", target);
}

void ObjectToSpritePivotSetter::OnFirstFrame() {
    PinToSpritePivot(Owner().Require<engine::Image>(), *target);
}

void PoolInitializer::Describe(engine::Schema& schema) {
    schema.Field("poolTemplates", poolTemplates);
}

void PoolInitializer::OnCreate() {
    for (auto& original : poolTemplates) Pool::GetPool(*original);
}

void PlayClip(engine::Object& object, std::string_view clipName) {
    if (auto* animation = object.Get<engine::Animation>()) animation->Play(clipName);
}
