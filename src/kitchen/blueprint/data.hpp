#pragma once

#include <string>
#include <vector>

#include "engine/data/node.hpp"

namespace blueprint {

/// Content that is written by code. It becomes the same nodes that a YAML file would.
class Data {
public:
    /// Nothing: a field that is given this is left unsaid.
    Data() = default;
    Data(std::string text);
    Data(const char* text) : Data(std::string(text)) {}
    Data(bool value) : Data(value ? "true" : "false") {}
    Data(int value) : Data(std::to_string(value)) {}
    Data(float value);
    Data(engine::Vec2 value) : Data(std::vector{value.x, value.y}) {}
    template <class T>
    Data(const std::vector<T>& items) : node{.kind = engine::Node::Kind::list} {
        for (const T& item : items) Add(item);
    }

    /// As a field of a record, it keeps whatever the file says.
    void Read(const engine::Node& written) { node = written; }
    explicit operator bool() const { return !node.IsNull(); }

    /// Both ignore nothing, and turn nothing into a list or a map.
    Data& Add(const Data& item);
    Data& Set(const std::string& key, const Data& value);
    /// Lays `other` over this: maps are merged key by key and lists are joined.
    Data& Merge(const Data& other);
    /// Faults in whatever has no line of its own yet will be reported at this one.
    Data& At(engine::SourceLocation where);

    engine::NodePtr ToNode() const { return std::make_shared<engine::Node>(node); }

private:
    engine::Node node;
};

struct Map : Data {
    struct Field {
        std::string key;
        Data value;
    };
    Map(std::initializer_list<Field> fields);
};

struct List : Data {
    List(std::initializer_list<Data> items) : Data(std::vector(items)) {}
};

}  // namespace blueprint
