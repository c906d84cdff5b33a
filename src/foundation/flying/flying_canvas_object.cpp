/*
 * Flies pooled copies of a template across the screen by moving their anchors in viewport
 * coordinates. The creators all lead to Launch, which takes a copy under the current layer and
 * starts Fly on it as a routine. Fly takes one step a frame, then reports the arrival and
 * deactivates the copy, which sends it back to the pool. Sprite and label are set after the
 * launch, on the copy that is returned.
 */
#include "foundation/flying/flying_canvas_object.hpp"

#include "belko_assets/math/math_utilities.hpp"
#include "engine/core/screen.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

using engine::Vec2;

namespace BelkoAssets::FlyingCanvasObject {
namespace {

const engine::Registration<FlyingLayer, FlyingCanvasObject, FlyingImage, FlyingImageAndText> registration;

/// How far up and to the right a flight first swings, as a share of the screen's height.
constexpr float swing = 0.2f;

struct SceneLayer {
    engine::Ref<engine::Object> object;
};

}  // namespace

void FlyingLayer::OnCreate() {
    // The latest layer to be created takes the place of the one before.
    engine::Slot<SceneLayer>().object = Owner();
}

engine::Object* FlyingCanvasObject::GetParent() {
    return engine::Slot<SceneLayer>().object.Get();
}

Vec2 FlyingCanvasObject::ToViewport(Vec2 worldPoint) {
    const engine::Rect screen = engine::Screen::Area();
    // With a screen from (-8, -4) to (8, 4), the point (4, 0) gives (12, 4) / (16, 8) = (0.75,
    // 0.5). Nothing is clamped, so points off the screen fall outside 0 to 1.
    return (worldPoint - screen.min) / screen.Size();
}

void FlyingCanvasObject::Describe(engine::Schema& schema) {
    schema.Field("duration", duration);
    schema.Field("flyCurve", flyCurve);
    schema.Field("scaleCurve", scaleCurve);
    schema.Field("useBezier", useBezier);
    schema.Field("useUnscaledTime", useUnscaledTime);
    schema.Field("onTargetReached", onTargetReached);
    PooledComponent::Describe(schema);
}

FlyingCanvasObject& FlyingCanvasObject::Launch(Vec2 start, Vec2 target, Callback onArrival) {
    // The reset covers position and rotation only. Scale and anchors may be left from the last
    // flight, until Fly's first step writes them.
    auto& copy = Get<FlyingCanvasObject>(GetParent(), true);
    copy.Owner().SetPosition(Vec2(0));  // it is its anchor that flies
    copy.StartRoutine(copy.Fly(start, target, std::move(onArrival)));
    return copy;
}

engine::Routine FlyingCanvasObject::Fly(Vec2 start, Vec2 target, Callback onArrival) {
    const auto now = useUnscaledTime ? &engine::Time::RealNow : &engine::Time::Now;
    const Vec2 screen = engine::Screen::Area().Size();
    // Height over width makes the swing equally long both ways: at 1600 by 800 it adds 0.2 * (0.5,
    // 1) = (0.1, 0.2), which is 160 units each way.
    const Vec2 control = start + swing * Vec2(screen.y / screen.x, 1);

    for (const double startTime = now();;) {
        // Clamping makes the last step land on exactly 1, which ends the loop. A duration of 0 or
        // less gives 1 at once, without dividing.
        progress = duration > 0 ? engine::Clamp01(float(now() - startTime) / duration) : 1;
        const float along = flyCurve.Evaluate(progress);
        const Vec2 point = useBezier ? Utilities::MathUtilities::BezierLerp(start, control, target, along)
                                     : engine::Lerp(start, target, along);
        Owner().SetAnchors(point, point);
        Owner().SetScale(scaleCurve.Evaluate(progress));
        // Tested after the placing, so that the copy reaches the end of its curves before the
        // arrival is reported.
        if (progress >= 1) break;
        co_await engine::NextFrame();
    }
    if (onArrival) onArrival();
    onTargetReached.Invoke();
    // This comes last, because from here on the pool may hand the copy to another flight.
    Owner().SetActive(false);
}

void FlyingImage::Describe(engine::Schema& schema) {
    schema.Required("image", image);
    FlyingCanvasObject::Describe(schema);
}

FlyingImage& FlyingImage::CreateViewportToViewport(engine::Sprite sprite, Vec2 start, Vec2 target, Callback onArrival) {
    // The qualified name is needed because this class's own overload hides the base's template.
    auto& copy = FlyingCanvasObject::CreateViewportToViewport<FlyingImage>(start, target, std::move(onArrival));
    copy.image->SetSprite(sprite);
    return copy;
}

void FlyingImageAndText::Describe(engine::Schema& schema) {
    schema.Required("image", image);
    schema.Required("text", text);
    FlyingCanvasObject::Describe(schema);
}

FlyingImageAndText& FlyingImageAndText::CreateViewportToViewport(engine::Sprite sprite, const std::string& label,
                                                                 Vec2 start, Vec2 target, Callback onArrival) {
    auto& copy = FlyingCanvasObject::CreateViewportToViewport<FlyingImageAndText>(start, target, std::move(onArrival));
    copy.image->SetSprite(sprite);
    copy.SetText(label);
    return copy;
}

std::string FlyingImageAndText::Text() const {
    return text->GetText();
}

void FlyingImageAndText::SetText(const std::string& label) {
    text->SetText(label);
}

}  // namespace BelkoAssets::FlyingCanvasObject
