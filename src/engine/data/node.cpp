#include "engine/data/node.hpp"

#include <fmt/core.h>
#include <yaml.h>

#include "engine/data/content_limits.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>

namespace engine {
namespace {

const std::string* Intern(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::lock_guard lock(mutex);
    return &*names.insert(file).first;
}

std::string Text(const yaml_char_t* text) {
    return reinterpret_cast<const char*>(text);
}

/// libyaml's: a key that is not marked with `?` must end within this many characters of where it starts.
constexpr std::size_t longestKey = 1024;
/// Smaller maps are searched in order, which is as fast.
constexpr std::size_t smallestIndexedMap = 8;

class Parser {
public:
    Parser(std::string_view yaml, const std::string& file) : yaml(yaml), file(Intern(file)) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(yaml.empty() ? "" : yaml.data()),
                                     yaml.size());
    }
    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    NodePtr ParseDocument() {
        Advance();
        Advance();
        if (event.type == YAML_STREAM_END_EVENT) return std::make_shared<Node>(Node{.where = {file, 1}});
        Advance();
        NodePtr root = ParseNode().node;
        Advance();
        Advance();
        if (event.type != YAML_STREAM_END_EVENT) throw ContentError(Here(), "expected the end of the file");
        return root;
    }

private:
    SourceLocation Here() const { return {file, int(event.start_mark.line) + 1}; }

    void Advance() {
        yaml_event_delete(&event);
        if (yaml_parser_parse(&parser, &event)) return;
        const SourceLocation where{file, int(parser.problem_mark.line) + 1};
        if (EndsLongKey(parser.problem_mark.index))
            throw ContentError(where, fmt::format("a key is longer than {} characters", longestKey));
        throw ContentError(where, fmt::format("{} {}", parser.problem, parser.context ? parser.context : ""));
    }

    /// Whether the ':' at the `character`th character follows a key too long for libyaml to take as one, which it
    /// reports as a misplaced ':' or, in braces, as a missing ','.
    bool EndsLongKey(std::size_t character) const {
        std::size_t colon = 0;  // in bytes
        for (std::size_t seen = 0; colon < yaml.size(); ++colon)
            if ((yaml[colon] & 0xC0) != 0x80 && seen++ == character) break;
        if (colon >= yaml.size() || yaml[colon] != ':') return false;
        const std::size_t before = yaml.find_last_of("\n{[,", colon);
        const std::size_t start = yaml.find_first_not_of(" \t-?", before == std::string_view::npos ? 0 : before + 1);
        return start < colon && colon - start > longestKey;
    }

    /// A scalar's text, which may not hold a NUL: names and texts end at the first one wherever they are passed on.
    std::string ScalarText() const {
        const auto* text = reinterpret_cast<const char*>(event.data.scalar.value);
        if (std::memchr(text, '\0', event.data.scalar.length))
            throw ContentError(Here(), "a text holds a NUL character (\\0)");
        return {text, event.data.scalar.length};
    }

    /// A node with how far it reaches once its aliases are expanded, which is what whatever is built from it sees.
    struct Parsed {
        NodePtr node;
        std::size_t values = 1;
        int depth = 0;  // of the lists and maps within
    };

    Parsed ParseNode() {
        if (event.type == YAML_ALIAS_EVENT) {
            const auto known = anchors.find(Text(event.data.alias.anchor));
            if (known == anchors.end()) throw ContentError(Here(), "unknown anchor " + Text(event.data.alias.anchor));
            Count(known->second);
            return known->second;
        }
        const auto node = std::make_shared<Node>();
        Parsed parsed{.node = node, .depth = event.type == YAML_SCALAR_EVENT ? 0 : 1};
        Count(parsed);
        node->where = Here();
        // The anchor is the first member of all three kinds of event.
        const std::string anchor = event.data.scalar.anchor ? Text(event.data.scalar.anchor) : "";
        if (event.type == YAML_SCALAR_EVENT) {
            ParseScalar(*node);
        } else {
            ++nesting;
            if (event.type == YAML_SEQUENCE_START_EVENT)
                ParseList(*node, parsed);
            else
                ParseMap(*node, parsed);
            --nesting;
        }
        for (auto& entry : node->entries) node->hasParameters |= entry.value->hasParameters;
        if (!anchor.empty()) anchors[anchor] = parsed;
        return parsed;
    }

    /// Refuses a file that would reach too far: deep enough to exhaust the stack of whatever walks it, or, through
    /// its aliases, large enough to exhaust the memory of whatever is built from it.
    void Count(const Parsed& parsed) {
        if (nesting + parsed.depth > ContentLimits::deepestNesting)
            throw ContentError(Here(), fmt::format("nested more than {} deep", ContentLimits::deepestNesting));
        values += parsed.values;
        if (values > ContentLimits::mostValues)
            throw ContentError(Here(), fmt::format("holds more than {} values once its aliases are expanded",
                                                   ContentLimits::mostValues));
    }

    /// What the parent reaches through one of its entries; the entry's own values are counted already. The entries of
    /// a map merged with `<<` become the parent's own, no deeper than they were.
    static void Include(Parsed& parent, const Parsed& entry, bool isMerged = false) {
        parent.values += entry.values;
        parent.depth = std::max(parent.depth, entry.depth + !isMerged);
    }

    void ParseScalar(Node& node) const {
        node.text = ScalarText();
        const bool isNull =
            event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE && (node.text.empty() || node.text == "~");
        node.kind = isNull ? Node::Kind::null : Node::Kind::scalar;
        node.hasParameters = node.text.find('$') != std::string::npos;
    }

    void ParseList(Node& node, Parsed& parsed) {
        node.kind = Node::Kind::list;
        for (Advance(); event.type != YAML_SEQUENCE_END_EVENT; Advance()) {
            Parsed entry = ParseNode();
            Include(parsed, entry);
            node.entries.push_back({{}, std::move(entry.node)});
        }
    }

    void ParseMap(Node& node, Parsed& parsed) {
        node.kind = Node::Kind::map;
        node.keys.Add(node.entries);
        const auto has = [&](std::string_view key) { return node.keys.Find(node.entries, key) != 0; };
        std::vector<NodePtr> merged;
        for (Advance(); event.type != YAML_MAPPING_END_EVENT; Advance()) {
            if (event.type != YAML_SCALAR_EVENT) throw ContentError(Here(), "expected a key");
            std::string key = ScalarText();
            if (has(key)) throw ContentError(Here(), fmt::format("'{}' is given twice", key));
            Advance();
            Parsed entry = ParseNode();
            const bool isMerge = key == "<<";
            Include(parsed, entry, isMerge);
            if (isMerge) {
                merged.push_back(std::move(entry.node));
            } else {
                node.entries.push_back({std::move(key), std::move(entry.node)});
                node.keys.Add(node.entries);
            }
        }
        for (auto& other : merged)
            for (auto& entry : other->AsMap())
                if (!has(entry.key)) {
                    node.entries.push_back(entry);
                    node.keys.Add(node.entries);
                }
        if (node.entries.size() < smallestIndexedMap) node.keys = {};
    }

    std::string_view yaml;
    yaml_parser_t parser{};
    yaml_event_t event{};
    const std::string* file;
    std::map<std::string, Parsed> anchors;
    int nesting = 0;         // lists and maps open around the event
    std::size_t values = 0;  // in the whole file, aliases expanded
};

template <class Number, class... Base>
Number ParseNumber(const Node& node, std::string_view text, std::string_view expected, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (!node.IsScalar() || error != std::errc() || end != text.data() + text.size()) node.FailExpecting(expected);
    return value;
}

}  // namespace

std::string SourceLocation::ToString() const {
    return file ? fmt::format("content/{}:{}", *file, line) : "content";
}

NodePtr Node::Parse(std::string_view yaml, const std::string& file) {
    return Parser(yaml, file).ParseDocument();
}

void Node::KeyIndex::Add(const std::vector<Entry>& entries) {
    // At most half full, so that a search ends soon at an empty slot.
    if (slots.empty() || entries.size() * 2 > slots.size()) {
        slots.assign(std::max<std::size_t>(std::bit_ceil(entries.size() * 4), 16), 0);
        count = 0;
    }
    for (; count < entries.size(); ++count) slots[SlotOf(entries, entries[count].key)] = std::uint32_t(count + 1);
}

std::uint32_t Node::KeyIndex::Find(const std::vector<Entry>& entries, std::string_view key) const {
    return slots[SlotOf(entries, key)];
}

/// The slot that holds `key`, or the empty one where it would go.
std::size_t Node::KeyIndex::SlotOf(const std::vector<Entry>& entries, std::string_view key) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask)
        if (slots[slot] == 0 || entries[slots[slot] - 1].key == key) return slot;
}

const Node* Node::Find(std::string_view key) const {
    const auto valueOf = [](const Entry& entry) { return entry.value->IsNull() ? nullptr : entry.value.get(); };
    if (keys.Covers(entries)) {
        const std::uint32_t number = keys.Find(entries, key);
        return number ? valueOf(entries[number - 1]) : nullptr;
    }
    for (auto& entry : entries)
        if (entry.key == key) return valueOf(entry);
    return nullptr;
}

const Node& Node::Item(std::size_t index) const {
    if (index >= AsList().size()) FailExpecting(fmt::format("a list of at least {}", index + 1));
    return *entries[index].value;
}

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpecting("a text");
    return text;
}

bool Node::AsBool() const {
    if (!IsScalar() || (text != "true" && text != "false")) FailExpecting("true or false");
    return text == "true";
}

int Node::AsInt() const {
    return ParseNumber<int>(*this, text, "a whole number");
}

long Node::AsLong() const {
    return ParseNumber<long>(*this, text, "a whole number");
}

float Node::AsFloat() const {
    const double value = AsDouble();
    if (std::abs(value) > std::numeric_limits<float>::max()) FailExpecting("a number of at most 3.4e38 either way");
    return float(value);
}

double Node::AsDouble() const {
    // A time or a speed that is not a number, or is infinite, would stop whatever counts with it.
    const double value = ParseNumber<double>(*this, text, "a number");
    if (!std::isfinite(value)) FailExpecting("a number");
    return value;
}

Vec2 Node::AsVec2() const {
    if (IsScalar()) return Vec2(AsFloat());
    if (!IsList() || entries.size() != 2) FailExpecting("[x, y]");
    return {Item(0).AsFloat(), Item(1).AsFloat()};
}

Color Node::AsColor() const {
    constexpr std::string_view expected = "a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
    if (IsList() && entries.size() == 4)
        return {Item(0).AsFloat(), Item(1).AsFloat(), Item(2).AsFloat(), Item(3).AsFloat()};
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) FailExpecting(expected);
    const auto digits = ParseNumber<unsigned>(*this, std::string_view(text).substr(1), expected, 16);
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, float(digits & 255) / 255);
}

Edges Node::AsEdges() const {
    if (IsList() && entries.size() == 4)
        return {Item(0).AsFloat(), Item(1).AsFloat(), Item(2).AsFloat(), Item(3).AsFloat()};
    const Vec2 pair = AsVec2();
    return {pair.x, pair.y, pair.x, pair.y};
}

const std::vector<Node::Entry>& Node::AsList() const {
    if (!IsList() && !IsNull()) FailExpecting("a list");
    return entries;
}

const std::vector<Node::Entry>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    return entries;
}

void Node::Fail(const std::string& message) const {
    throw ContentError(where, message);
}

void Node::FailExpecting(std::string_view expected) const {
    const std::string found = IsScalar() ? "'" + text + "'" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace engine
