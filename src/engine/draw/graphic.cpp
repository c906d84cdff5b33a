/*
 * Offers a graphic's colour and tap blocking to the schema, and falls back on its object's area
 * for bounds.
 */
#include "engine/draw/graphic.hpp"

#include "engine/core/object.hpp"
#include "engine/data/schema.hpp"

namespace engine {

void Graphic::Describe(Schema& schema) {
    schema.Field("color", color);
    schema.Field("blocksTaps", blocksTaps);
    schema.Action("SetColor", &Graphic::SetColor);
}

Rect Graphic::Bounds() const {
    return Owner().Area();
}

}  // namespace engine
