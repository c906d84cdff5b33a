/*
 * Small components that change how images look: a flip-book of sprites paced by frames, a lean
 * that can be switched on and off, a tap threshold, a sprite looked up by atlas path and name, and
 * randomised light rays. The flip-book does its work every frame, while the others act once at the
 * start or when called. Apart from the flip-book and the leaning image, they work on components
 * found on their own object.
 */
#include "foundation/widgets/image_widgets.hpp"

#include "belko_assets/runtime/small_components.hpp"
#include "engine/animation/animator.hpp"

namespace {
const engine::Registration<SpriteAnimation, SkewedImage, TapAlphaThresholdSetter, ResourcesSpriteSetter, LightRay>
    registration;
}

void SpriteAnimation::Describe(engine::Schema& schema) {
    schema.Field("sprites", sprites);
    schema.Required("image", image);
    schema.Field("delay", delay);
    schema.Field("hasReverse", hasReverse);
}

void SpriteAnimation::OnFrame() {
    // The delay is cut to whole frames, so 2.9 changes the picture every second frame. Below 1 the
    // animation stands still.
    if (sprites.empty() || delay < 1 || ++delayCounter < int(delay)) return;
    delayCounter = 0;
    const int count = int(sprites.size());
    // Going back and forth, the two end pictures are not repeated. Four pictures make a cycle of 2
    // * 4 - 2 = 6 steps, shown as 0, 1, 2, 3, 2, 1, where step 4 maps to 6 - 4 = 2. A single
    // picture would give 0, which the modulo below could not take, hence the minimum of 1.
    const int cycle = hasReverse ? std::max(2 * count - 2, 1) : count;
    image->SetSprite(sprites.at(step < count ? step : cycle - step));
    step = (step + 1) % cycle;
}

void SkewedImage::Describe(engine::Schema& schema) {
    Image::Describe(schema);
    schema.Field("isSkewed", isSkewed);
    schema.Field("skewX", skewX);
    schema.Field("skewY", skewY);
    schema.Action("SetSkewed", &SkewedImage::SetSkewed);
}

// Straightening passes a zero skew to the image but keeps both angles, so a later call can lean it
// again.
void SkewedImage::SetSkewed(bool skewed) {
    isSkewed = skewed;
    SetSkew(skewed ? engine::Vec2(skewX, skewY) : engine::Vec2(0));
}

void TapAlphaThresholdSetter::OnFirstFrame() {
    if (auto* image = Owner().Get<engine::Image>()) image->SetTapAlphaThreshold(customThreshold);
}

void ResourcesSpriteSetter::Describe(engine::Schema& schema) {
    schema.Required("atlasPath", atlasPath);
    schema.Required("spriteName", spriteName);
}

void ResourcesSpriteSetter::OnCreate() {
    Owner().Require<engine::Image>().Show(engine::Atlases::Find(atlasPath + "/" + spriteName));
}

void LightRay::Describe(engine::Schema& schema) {
    schema.Field("rotationMin", rotationMin);
    schema.Field("rotationMax", rotationMax);
    schema.Field("animationSpeedRange", animationSpeedRange);
}

void LightRay::OnFirstFrame() {
    // Spin and starting angle are two separate draws from the same range, so rays with equal
    // settings still differ.
    Owner().Require<ObjectSpinner>().SetRotation(engine::Random::Range(rotationMin, rotationMax));
    Owner().SetRotation(engine::Random::Range(rotationMin, rotationMax));
    Owner().Require<engine::Animator>().SetFloat("Speed",
                                                 engine::Random::Range(animationSpeedRange.x, animationSpeedRange.y));
}
