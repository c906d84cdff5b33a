/*
 * Builds content nodes from values written in code, and lays one such tree over another. Add and
 * Set copy the given value into a new node, while Merge and At rebuild nested values through Wrap,
 * so nodes that are shared with another tree are replaced and not altered.
 */
#include "kitchen/blueprint/data.hpp"

namespace blueprint {
namespace {

using engine::Node;

Data Wrap(const Node& node) {
    Data data;
    data.Read(node);
    return data;
}

}  // namespace

Data::Data(std::string text) {
    if (!text.empty()) node = {.kind = Node::Kind::scalar, .text = std::move(text)};
}

Data::Data(float value) : Data(fmt::format("{}", value)) {}

Data& Data::Add(const Data& item) {
    node.kind = Node::Kind::list;
    if (item) node.entries.push_back({{}, item.ToNode()});
    return *this;
}

Data& Data::Set(const std::string& key, const Data& value) {
    node.kind = Node::Kind::map;
    if (!value) return *this;
    if (const auto known = std::ranges::find(node.entries, key, &Node::Entry::key); known != node.entries.end())
        known->value = value.ToNode();
    else
        node.entries.push_back({key, value.ToNode()});
    return *this;
}

Data& Data::Merge(const Data& other) {
    if (node.IsMap() && other.node.IsMap()) {
        // Where both sides hold a key, the values merge in turn: {a: 1, b: [x]} under {a: 2, b:
        // [y]} gives {a: 2, b: [x, y]}. A value of another kind is replaced by the one from other.
        for (auto& [key, value] : other.node.entries) {
            const Node* own = node.Find(key);
            Set(key, own ? Wrap(*own).Merge(Wrap(*value)) : Wrap(*value));
        }
    } else if (node.IsList() && other.node.IsList()) {
        node.entries.insert(node.entries.end(), other.node.entries.begin(), other.node.entries.end());
    } else if (other) {
        node = other.node;
    }
    return *this;
}

Data& Data::At(engine::SourceLocation where) {
    // The first place given wins, so inner parts must be marked before the whole.
    if (node.where.file) return *this;
    node.where = where;
    for (auto& entry : node.entries)
        if (!entry.value->where.file) entry.value = Wrap(*entry.value).At(where).ToNode();
    return *this;
}

Map::Map(std::initializer_list<Field> fields) {
    for (auto& [key, value] : fields) Set(key, value);
}

}  // namespace blueprint
