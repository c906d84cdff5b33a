/*
 * Draws the map's backdrop in layers: rows of ground, the horizon over them, then the props in
 * list order. Sprites and prop bounds are looked up once in OnCreate, so that Draw need only
 * repeat the tiles and skip the props out of sight.
 */
#include "meta/map/map_scenery.hpp"

#include "engine/data/node.hpp"
#include "engine/draw/painter.hpp"

namespace {

const engine::Registration<MapScenery> registration;

/// Repeats a picture sideways at height `y`, as far as can be seen.
void DrawRow(const engine::Painter& painter, engine::Sprite tile, float y, const engine::Rect& visible) {
    // Starting at a multiple of the width keeps the tiles fixed to the map as it scrolls. With a
    // width of 200 and a left edge at -250, floor gives -2 and the first tile stands at -400,
    // covering the edge.
    const float width = tile->box.Size().x;
    for (float x = std::floor(visible.min.x / width) * width; x < visible.max.x; x += width)
        painter.Within(engine::Matrix::Placement({x, y})).Picture(tile);
}

}  // namespace

void MapScenery::Prop::Read(const engine::Node& node) {
    const float scale = node.AsList().size() > 3 ? node.Item(3).AsFloat() : 1;
    name = node.Item(0).AsText();
    placement =
        engine::Matrix::Placement({node.Item(1).AsFloat(), node.Item(2).AsFloat()}, 0, {scale, std::abs(scale)});
}

void MapScenery::Describe(engine::Schema& schema) {
    schema.Required("sheet", sheet);
    schema.Field("horizonY", horizonY);
    schema.Field("props", props);
}

void MapScenery::Check(std::vector<std::string>& problems) {
    const auto expect = [&](std::string_view name) {
        if (!Find(name)) problems.push_back(fmt::format("'{}' has no sprite '{}'", sheet, name));
    };
    expect("ground");
    expect("horizon");
    for (const Prop& prop : props) expect(prop.name);
}

// Each prop's name must resolve, since its box is read from the sprite; Check reports those that
// do not.
void MapScenery::OnCreate() {
    ground = Find("ground");
    horizon = Find("horizon");
    for (Prop& prop : props) {
        prop.sprite = Find(prop.name);
        prop.bounds = prop.placement.Bounds(prop.sprite->box);
    }
}

void MapScenery::Draw(const engine::Painter& painter) {
    const engine::Rect visible = painter.VisibleArea();
    // With the horizon at 340, ground 300 high and a lower edge at -400, rows are drawn at 340, 40
    // and -260.
    for (float top = horizonY; top > visible.min.y; top -= ground->box.Size().y) DrawRow(painter, ground, top, visible);
    DrawRow(painter, horizon, horizonY, visible);
    for (const Prop& prop : props)
        if (prop.bounds.Overlaps(visible)) painter.Within(prop.placement).Picture(prop.sprite);
}

engine::Sprite MapScenery::Find(std::string_view name) const {
    return engine::Atlases::Find(fmt::format("{}/{}", sheet, name));
}
