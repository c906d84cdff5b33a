#pragma once

#include <memory>
#include <vector>

#include "engine/draw/texture.hpp"

namespace engine {

class DrawList;

/// Packs baked pictures onto shared pages as they are first seen, whatever sheets they come from. So only what is shown
/// is ever loaded, and a whole screen takes a page or two. This only plans the pages; the renderer fills them.
class SpritePages {
public:
    SpritePages();
    ~SpritePages();

    Texture::Place Add(const BakedPicture& picture);
    /// Changes when the pages are cleared, and all places with it. A page emptied on its own changes its revision.
    unsigned Generation() const { return generation; }
    /// Counts the frames, so that a picture can say when it was last drawn.
    unsigned Frame() const { return frame; }

    /// Call these between frames only: a draw list that was made before must not be drawn after.
    /// Empties every page, as a new scene does. That is also when the usual pages that are missing are added, since a
    /// renderer takes longer than a frame to make one.
    void Clear();
    /// Starts a frame. When the pages have filled up, it empties the one that was drawn from longest ago, if the last
    /// frame did not need it: so making room costs only the pictures that come back.
    void StartFrame();
    /// Has the renderer make the pages that nothing is drawn with yet.
    void ListEmptyPages(DrawList& list) const;

private:
    class Page;

    std::size_t PagesInUse() const;

    std::vector<std::unique_ptr<Page>> pages;
    unsigned generation = 1, frame = 0;
};

}  // namespace engine
