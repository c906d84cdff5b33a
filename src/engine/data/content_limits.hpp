#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// What one content file may hold. Files can arrive as downloads, so a file beyond these is refused with a message
/// that names it, before anything is built from it. The shipped content stays far inside: its deepest file nests
/// 15 deep (templates/loading), and its largest holds 5,710 values (templates/maps/mountain).
struct ContentLimits {
    /// Lists and maps within one another, an alias counting as deep as what it stands for. Readers and builders walk
    /// a file by recursion, so this bounds their stack.
    static constexpr int deepestNesting = 64;
    /// Scalars, lists and maps, an alias counting all that it stands for: aliases share what they name, but what is
    /// built from them does not, so ten aliases of ten aliases of ten are a thousand objects.
    static constexpr std::size_t mostValues = 100'000;
    /// Objects that one build of a scene or asset makes. Templates and `repeat` multiply what a file says, so a short
    /// file within the limits above could still ask for millions.
    static constexpr std::size_t mostObjects = 100'000;
    /// Templates within templates in one build. Deeper is taken for a template that contains itself.
    static constexpr int deepestTemplates = 40;
    /// Bytes in all the content files of a downloaded label, which are read whole at every start. Eight times all
    /// that the game ships with.
    static constexpr std::uintmax_t largestLabel = 8 << 20;
};

}  // namespace engine
