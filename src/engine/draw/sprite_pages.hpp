#pragma once

#include <memory>
#include <vector>

#include "engine/draw/texture.hpp"

namespace engine {

/// Packs baked pictures onto shared pages as they are first seen, whatever sheets they come from. So only what is shown
/// is ever loaded, and a whole screen takes a page or two. This only plans the pages; the renderer fills them.
class SpritePages {
public:
    SpritePages();
    ~SpritePages();

    Texture::Place Add(const BakedPicture& picture);
    /// Changes when the pages are cleared, and all places with it.
    unsigned Generation() const { return generation; }

    /// Call these between frames only: a draw list that was made before must not be drawn after.
    void Clear();
    /// Clears the pages if they have filled up with what is no longer shown.
    void ClearIfCrowded();

private:
    class Page;

    std::size_t PagesInUse() const;

    std::vector<std::unique_ptr<Page>> pages;
    unsigned generation = 1;
    /// How many pages the first frame after the last clearing took; 0 until it has been drawn.
    std::size_t pagesNeeded = 0;
};

}  // namespace engine
