#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/image.hpp"

/// Flips through pictures, round and round or back and forth.
class SpriteAnimation : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

private:
    engine::Ref<engine::Image> image;
    std::vector<engine::Sprite> sprites;
    float delay = 1;  // frames for each picture
    bool hasReverse = false;
    int step = 0, delayCounter = 0;
};

/// An image that leans, by angles in degrees.
class SkewedImage : public engine::Image {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { SetSkewed(isSkewed); }

    bool IsSkewed() const { return isSkewed; }
    void SetSkewed(bool skewed);

private:
    bool isSkewed = true;
    float skewX = 0, skewY = 0;
};

/// Lets taps through the image of its object wherever it is more transparent than this.
class TapAlphaThresholdSetter : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Field("customThreshold", customThreshold); }
    void OnFirstFrame() override;

private:
    float customThreshold = 0;
};

/// Gives the image of its object a picture that may be missing, in which case the image is disabled.
class ResourcesSpriteSetter : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    std::string atlasPath, spriteName;
};

/// Gives a ray, which has an `ObjectSpinner` and an animator, an angle, a spin and a pace of its own.
class LightRay : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    float rotationMin = 0, rotationMax = 0;
    engine::Vec2 animationSpeedRange{1};
};
