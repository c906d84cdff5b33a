#include <deque>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/slot.hpp"
#include "engine/data/content.hpp"
#include "engine/draw/page_pixels.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/draw/texture.hpp"

namespace engine {
namespace {

/// The opacity of one page at every second pixel, which is finer than a finger.
class AlphaMask {
public:
    explicit AlphaMask(const Texture& page) : columns((page.width + step - 1) / step) {
        const PagePixels pixels(page);
        alphas.reserve(std::size_t(columns) * (page.height / step + 1));
        for (int y = 0; y < page.height; y += step)
            for (int x = 0; x < page.width; x += step) alphas.push_back(pixels.Data()[(y * page.width + x) * 4 + 3]);
    }

    float At(glm::ivec2 pixel) const { return float(alphas.at(pixel.y / step * columns + pixel.x / step)) / 255; }

private:
    static constexpr int step = 2;

    int columns;
    std::vector<std::uint8_t> alphas;
};

/// The rest of a `sprite` line, as tools/baker/atlas.hpp sets it out. Its y points down, and the engine's up.
SpriteData ReadSprite(std::istream& index, std::string name, const Texture& page) {
    Vec2 corner, pixels, origin, size;
    Edges slices;
    index >> corner.x >> corner.y >> pixels.x >> pixels.y >> origin.x >> origin.y >> size.x >> size.y >> slices.left >>
        slices.top >> slices.right >> slices.bottom;
    const Vec2 pageSize(page.width, page.height);
    return {std::move(name),
            &page,
            {Vec2(corner.x, corner.y + pixels.y) / pageSize, Vec2(corner.x + pixels.x, corner.y) / pageSize},
            {{origin.x, -origin.y - size.y}, {origin.x + size.x, -origin.y}},
            slices};
}

class SpriteLibrary {
public:
    const SpriteData* Find(std::string_view name) {
        auto found = sprites.find(name);
        if (found == sprites.end()) {
            const std::string sheet(name.substr(0, name.rfind('/')));
            if (sheetsRead.insert(sheet).second) ReadIndex(sheet);
            found = sprites.find(name);
        }
        return found == sprites.end() ? nullptr : &found->second;
    }

    const AlphaMask& MaskOf(const Texture& page) { return masks.try_emplace(&page, page).first->second; }

private:
    void ReadIndex(const std::string& sheet) {
        const std::filesystem::path folder = Content::ShareFolder() / "baked/art" / (sheet + ".atlas");
        std::ifstream index(folder / "index.txt");
        const std::size_t firstPage = pages.size();
        for (std::string kind, word; index >> kind >> word;) {
            if (kind == "page") {
                Texture& page = pages.emplace_back();
                page.file = folder / word;
                index >> page.width >> page.height;
            } else {
                std::size_t number = 0;
                index >> number;
                const std::string name = sheet + '/' + word;
                sprites.emplace(name, ReadSprite(index, name, pages.at(firstPage + number)));
            }
            if (!index) throw std::runtime_error("the index in " + folder.string() + " is damaged");
        }
    }

    std::set<std::string> sheetsRead;
    std::deque<Texture> pages;
    std::map<std::string, SpriteData, std::less<>> sprites;
    std::map<const Texture*, AlphaMask> masks;
};

}  // namespace

Sprite Atlases::Find(std::string_view name) {
    return Sprite(Slot<SpriteLibrary>().Find(name));
}

float Atlases::AlphaAt(Sprite sprite, Vec2 fraction) {
    if (!sprite || !Rect{Vec2(0), Vec2(1)}.Contains(fraction)) return 0;
    const Texture& page = *sprite->texture;
    return Slot<SpriteLibrary>().MaskOf(page).At(sprite->uv.At(fraction) * Vec2(page.width, page.height));
}

const SpriteData* Sprite::operator->() const {
    if (!data) throw std::logic_error("an empty Sprite was used");
    return data;
}

void Sprite::Read(const Node& node) {
    const std::string& name = node.AsText();
    *this = Atlases::Find(name);
    if (!data && name != "none") node.Fail("unknown sprite '" + name + "'");
}

}  // namespace engine
