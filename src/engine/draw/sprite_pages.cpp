#include "engine/draw/sprite_pages.hpp"

#include <array>
#include <optional>

#include "engine/draw/baked_picture.hpp"
#include "engine/draw/draw_list.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace engine {
namespace {

/// Wide enough for what spans the widest canvas. With its half-size copy, a page is 13 MB. All the usual pages are
/// made with the first scene; a screen that needs more has its own made while it is shown.
constexpr glm::ivec2 pageSize{2560, 1024};
constexpr std::size_t mostPages = 5, usualPieces = 512;

/// Large pictures are mostly backdrops. Keeping the small ones apart from them puts those on fewer pages, and it is
/// small ones overlapping each other that make the draw calls.
bool IsLarge(const BakedPicture& picture) {
    return picture.width * picture.height > 400 * 400;
}

}  // namespace

class SpritePages::Page : public Texture {
public:
    explicit Page(glm::ivec2 size) {
        width = size.x;
        height = size.y;
        pieces.reserve(usualPieces);
        Clear();
    }

    void Clear() {
        // In pairs of pixels, so that each picture has whole pixels of the half-size copy to itself.
        stbrp_init_target(&packer, width / 2, height / 2, nodes.data(), int(nodes.size()));
        pieces.clear();
        ++revision;
    }

    bool Suits(const BakedPicture& picture) const { return IsLarge(*pieces.front().picture) == IsLarge(picture); }
    bool IsUsual() const { return glm::ivec2(width, height) == pageSize; }

    unsigned LastDrawn() const {
        unsigned last = 0;
        for (const Piece& piece : pieces) last = std::max(last, piece.picture->LastDrawn());
        return last;
    }

    std::optional<Place> TryAdd(const BakedPicture& picture) {
        stbrp_rect room{.w = picture.width / 2, .h = picture.height / 2};
        if (!stbrp_pack_rects(&packer, &room, 1)) return std::nullopt;
        const Vec2 corner(room.x * 2, room.y * 2), size(width, height);
        pieces.push_back({&picture, corner});
        return Place{this, {corner / size, (corner + Vec2(picture.width, picture.height)) / size}};
    }

private:
    stbrp_context packer{};
    std::array<stbrp_node, 2048> nodes{};
};

SpritePages::SpritePages() = default;
SpritePages::~SpritePages() = default;

Texture::Place SpritePages::Add(const BakedPicture& picture) {
    // Rather any gap than the last page.
    const bool takesAnyGap = PagesInUse() + 1 >= mostPages;
    for (auto& page : pages)
        if (page->pieces.empty() || takesAnyGap || page->Suits(picture))
            if (const auto place = page->TryAdd(picture)) return *place;
    const glm::ivec2 size(picture.width, picture.height);
    const bool fits = size.x <= pageSize.x && size.y <= pageSize.y;
    return pages.emplace_back(std::make_unique<Page>(fits ? pageSize : size))->TryAdd(picture).value();
}

void SpritePages::Clear() {
    // The usual pages stay, and with them the renderer's textures, which are slow to make.
    std::erase_if(pages, [](auto& page) { return !page->IsUsual(); });
    for (auto& page : pages) page->Clear();
    while (pages.size() < mostPages) pages.push_back(std::make_unique<Page>(pageSize));
    ++generation;
}

void SpritePages::StartFrame() {
    ++frame;
    if (PagesInUse() < mostPages) return;
    Page* stalest = nullptr;
    unsigned stalestDrawn = frame;
    for (auto& page : pages) {
        if (page->pieces.empty()) continue;
        if (const unsigned drawn = page->LastDrawn(); drawn < stalestDrawn) {
            stalest = page.get();
            stalestDrawn = drawn;
        }
    }
    // A page that the last frame drew from stays, or what is on screen might be uploaded again in every frame.
    if (stalest && stalestDrawn + 1 < frame) stalest->Clear();
}

void SpritePages::ListEmptyPages(DrawList& list) const {
    for (auto& page : pages)
        if (page->pieces.empty()) list.Prepare(*page);
}

std::size_t SpritePages::PagesInUse() const {
    return std::ranges::count_if(pages, [](auto& page) { return !page->pieces.empty(); });
}

}  // namespace engine
