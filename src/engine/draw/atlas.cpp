/*
 * Finds sprites by name and tells how opaque they are at a point. The first request for a name in
 * a sheet reads that sheet's whole index, which makes a picture and its sprite data for each line
 * without decoding anything. AlphaAt decodes a picture when it is first asked about it, and
 * afterwards answers from the mask that was kept.
 */
#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/slot.hpp"
#include "engine/data/content.hpp"
#include "engine/draw/baked_picture.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {
namespace {

/// The opacity of a picture at every second pixel, which is finer than a finger.
class AlphaMask {
public:
    explicit AlphaMask(const BakedPicture& picture) : columns(picture.width / step) {
        const BakedPicture::Pixels pixels = picture.Decode();
        alphas.reserve(std::size_t(columns) * (picture.height / step));
        for (int y = 0; y < picture.height; y += step)
            for (int x = 0; x < picture.width; x += step)
                alphas.push_back(pixels.get()[(y * picture.width + x) * 4 + 3]);
    }

    float At(glm::ivec2 pixel) const { return float(alphas.at(pixel.y / step * columns + pixel.x / step)) / 255; }

private:
    static constexpr int step = 2;

    int columns;
    std::vector<std::uint8_t> alphas;
};

/// The rest of a line of the index, as tools/baker/atlas.hpp sets it out. Its y points down, and the engine's up.
SpriteData ReadSprite(std::istream& index, std::string name, const BakedPicture& picture) {
    glm::ivec2 corner, pixels;
    Vec2 origin, size;
    Edges slices;
    index >> corner.x >> corner.y >> pixels.x >> pixels.y >> origin.x >> origin.y >> size.x >> size.y >> slices.left >>
        slices.top >> slices.right >> slices.bottom;
    const Vec2 fileSize(picture.width, picture.height);
    // The lower edge goes into uv.min, because the engine's y points up while the file's rows run
    // down. In a file of 100 by 100, corner (10, 20) with pixels (30, 40) gives uv from (0.1, 0.6)
    // to (0.4, 0.2). An origin of (-5, -8) with size (10, 12) gives a box from (-5, -4) to (5, 8).
    return {std::move(name),
            &picture,
            {Vec2(corner.x, corner.y + pixels.y) / fileSize, Vec2(corner.x + pixels.x, corner.y) / fileSize},
            {{origin.x, -origin.y - size.y}, {origin.x + size.x, -origin.y}},
            slices};
}

class SpriteLibrary {
public:
    const SpriteData* Find(std::string_view name) {
        auto found = sprites.find(name);
        if (found == sprites.end()) {
            const std::string sheet(name.substr(0, name.rfind('/')));
            // The sheet is noted before it is read, so one that has no index is not looked for on
            // disk again. A name without a slash counts as its own sheet.
            if (sheetsRead.insert(sheet).second) ReadIndex(sheet);
            found = sprites.find(name);
        }
        return found == sprites.end() ? nullptr : &found->second;
    }

    // try_emplace builds the mask, and so decodes the file, only when the picture has none yet.
    const AlphaMask& MaskOf(const BakedPicture& picture) { return masks.try_emplace(&picture, picture).first->second; }

private:
    void ReadIndex(const std::string& sheet) {
        const std::string folder = Content::ShareFolder() / "baked/art" / (sheet + ".atlas/");
        std::ifstream index(folder + "index.txt");
        for (std::string id; index >> id;) {
            glm::ivec2 size;
            index >> size.x >> size.y;
            const std::string name = fmt::format("{}/{}", sheet, id);
            sprites.emplace(name, ReadSprite(index, name, pictures.emplace_back(folder + id + ".qoi", size)));
            // A line that ends early or holds something other than a number leaves the stream
            // failed. An index that cannot be opened never enters the loop and just adds no
            // sprites.
            if (!index) throw std::runtime_error("the index in " + folder + " is damaged");
        }
    }

    std::set<std::string> sheetsRead;
    // A deque, because sprites and masks hold the addresses of its elements, which must not move
    // as more are appended.
    std::deque<BakedPicture> pictures;
    std::map<std::string, SpriteData, std::less<>> sprites;
    std::map<const BakedPicture*, AlphaMask> masks;
};

}  // namespace

Sprite Atlases::Find(std::string_view name) {
    return Sprite(Slot<SpriteLibrary>().Find(name));
}

float Atlases::AlphaAt(Sprite sprite, Vec2 fraction) {
    if (!sprite || !Rect{Vec2(0), Vec2(1)}.Contains(fraction)) return 0;
    // The cast holds because ReadSprite gives its sprites no other kind of texture.
    const auto& picture = static_cast<const BakedPicture&>(*sprite->texture);
    return Slot<SpriteLibrary>().MaskOf(picture).At(sprite->uv.At(fraction) * Vec2(picture.width, picture.height));
}

const SpriteData* Sprite::operator->() const {
    if (!data) throw std::logic_error("an empty Sprite was used");
    return data;
}

void Sprite::Read(const Node& node) {
    const std::string& name = node.AsText();
    *this = Atlases::Find(name);
    // Only the name "none" may leave the sprite empty.
    if (!data && name != "none") node.Fail("unknown sprite '" + name + "'");
}

}  // namespace engine
