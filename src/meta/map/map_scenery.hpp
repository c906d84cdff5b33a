#pragma once

#include "engine/draw/graphic.hpp"
#include "engine/engine.hpp"

/// A map's ground, horizon and props, all from one sheet. There are up to a thousand props, so they are a list to draw
/// from rather than objects.
class MapScenery : public engine::Graphic {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnCreate() override;
    void Draw(const engine::Painter& painter) override;

private:
    /// In data: `[name, x, y, scale]`. The scale may go unsaid; a negative one mirrors the picture.
    struct Prop {
        void Read(const engine::Node& node);

        std::string name;
        engine::Matrix placement;
        engine::Sprite sprite;
        engine::Rect bounds;
    };

    engine::Sprite Find(std::string_view name) const;

    std::string sheet;
    float horizonY = 340;
    std::vector<Prop> props;  // from back to front
    engine::Sprite ground, horizon;
};
