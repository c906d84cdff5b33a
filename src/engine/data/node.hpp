#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/data/source_location.hpp"

namespace engine {

struct Node;
using NodePtr = std::shared_ptr<const Node>;

/// A piece of a parsed YAML file. The `As...` readers throw a `ContentError` that says what was expected.
struct Node {
    enum class Kind { null, scalar, list, map };
    struct Entry {
        std::string key;  // empty in a list
        NodePtr value;
    };

    Kind kind = Kind::null;
    std::string text;
    std::vector<Entry> entries;
    SourceLocation where;
    /// Whether a `$parameter` stands anywhere inside.
    bool hasParameters = false;
    /// Where each key of a large parsed map stands, so that a key is found in constant time. A copy starts empty, as
    /// whoever copies a map may go on to change its entries; a map that has changed since is searched in order.
    class KeyIndex {
    public:
        KeyIndex() = default;
        KeyIndex(const KeyIndex&) {}
        KeyIndex(KeyIndex&&) = default;
        KeyIndex& operator=(const KeyIndex&) { return *this = KeyIndex(); }
        KeyIndex& operator=(KeyIndex&&) = default;

        /// Takes in the entries that are not indexed yet.
        void Add(const std::vector<Entry>& entries);
        /// The number of the entry with that key, plus one; 0 when there is none.
        std::uint32_t Find(const std::vector<Entry>& entries, std::string_view key) const;
        bool Covers(const std::vector<Entry>& entries) const { return !slots.empty() && count == entries.size(); }

    private:
        std::size_t SlotOf(const std::vector<Entry>& entries, std::string_view key) const;

        std::vector<std::uint32_t> slots;  // open-addressed by the key's hash, each an entry's number plus one
        std::size_t count = 0;             // of the entries indexed
    };
    KeyIndex keys;

    /// Understands anchors, aliases and `<<`. `file` is the name that errors give.
    static NodePtr Parse(std::string_view yaml, const std::string& file);

    bool IsNull() const { return kind == Kind::null; }
    bool IsScalar() const { return kind == Kind::scalar; }
    bool IsList() const { return kind == Kind::list; }
    bool IsMap() const { return kind == Kind::map; }

    /// A map's value for that key; null when it is absent or left empty.
    const Node* Find(std::string_view key) const;
    const Node& Item(std::size_t index) const;

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    long AsLong() const;
    /// Numbers are finite: "nan", "inf" and what a float cannot hold are refused.
    float AsFloat() const;
    double AsDouble() const;
    /// `[x, y]`, or one number for both.
    Vec2 AsVec2() const;
    /// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]`.
    Color AsColor() const;
    /// `[left, top, right, bottom]`, `[sides, ends]`, or one number for all.
    Edges AsEdges() const;
    const std::vector<Entry>& AsList() const;
    const std::vector<Entry>& AsMap() const;

    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;
};

}  // namespace engine
