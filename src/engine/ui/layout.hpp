#pragma once

#include <vector>

#include "engine/core/object.hpp"

namespace engine {

/// Places its object's active children by their sizes, and again whenever they or its own size change. Rows run
/// from the right, and so do the rows of a grid, where its object is mirrored for a right-to-left language.
class Layout : public Component {
public:
    void Describe(Schema& schema) override;
    void OnActivate() override { Rebuild(); }
    void OnLateFrame() override;

    /// Lays out now, nested layouts first, for code that needs the positions in this frame.
    void Rebuild();
    /// Whether rows run the other way from their direction.
    void SetReversed(bool reversed);
    Vec2 Spacing() const { return spacing; }
    /// Takes effect at the next `Rebuild`.
    void SetSpacing(Vec2 value) { spacing = value; }

protected:
    /// How many children go in a row before the next begins.
    virtual std::size_t Columns(std::size_t childCount) const = 0;

private:
    Vec2 spacing{0};
    Edges padding;
    /// Where the block, and each row within it, sits in the room left over: [0, 1] is the top left.
    Vec2 align{0.5f};
    /// Resizes the object to hold its children, as a scroll view's content must.
    bool fitWidth = false, fitHeight = false;
    bool isReversed = false;

    std::vector<Object*> items;
    unsigned seenRevision = 0;
    Vec2 seenSize{0};
    bool wasMirrored = false;
};

class Row : public Layout {
    std::size_t Columns(std::size_t childCount) const override { return childCount; }
};

class Column : public Layout {
    std::size_t Columns(std::size_t) const override { return 1; }
};

class Grid : public Layout {
public:
    void Describe(Schema& schema) override;
    /// Takes effect at the next `Rebuild`.
    void SetColumns(int count) { columns = count; }

private:
    std::size_t Columns(std::size_t) const override { return std::max(columns, 1); }

    int columns = 3;
};

/// Keeps a screen-filling object inside the screen's safe area.
class SafeArea : public Component {
public:
    void OnActivate() override { Fit(); }
    void OnFrame() override;

private:
    void Fit();

    Rect fitted;
};

}  // namespace engine
