#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/data/node.hpp"

namespace engine {

struct TypeInfo;

/// The registered type that a key such as "Image" or "Image#2" names. Throws, blaming `where`.
const TypeInfo& TypeNamed(std::string_view key, SourceLocation where);

/// Builds a tree of objects from YAML in two passes, since a component may refer to anything in the tree.
class TreeBuilder {
public:
    explicit TreeBuilder(std::vector<std::string>& errors) : errors(errors) {}

    /// Makes the objects and their blank components. `node` is one object, or a list of children.
    void Build(Object& root, const Node& node);
    void ReadComponents();

private:
    struct Planned {
        std::string key;
        const TypeInfo* type;
        std::vector<const Node*> layers;
        Component* component = nullptr;
    };

    /// Returns the object that takes further children. `slot` receives any object marked `slot: true`.
    Object& Apply(Object& object, const Node& node, Object*& slot);
    Object& ApplyTemplate(Object& object, const Node& node);
    void ApplyKey(Object& object, const std::string& key, const Node& value);
    void ReplaceComponents(Object& object, const Node& types);
    void RemoveComponents(Object& object, const Node& keys);
    void AddChildren(Object& parent, const Node& list, Object*& slot);
    void AddChild(Object& parent, const Node& node, Object*& slot);
    void AttachComponents(Object& object);
    /// After components have been removed or renamed.
    void IndexPlan(Object& object);
    /// Counts one more object, unless that would pass the limit: then it says so once, and nothing more is built.
    bool HasRoomFor(const Node& node);
    template <class Step>
    void Try(Step step);

    std::vector<std::string>& errors;
    std::unordered_map<Object*, std::vector<Planned>> plans;
    /// Where each key stands in an object's plan, so that an object of many components is planned in linear time.
    std::unordered_map<Object*, std::unordered_map<std::string, std::size_t>> planIndex;
    std::vector<Planned*> attached;
    /// Keeps filled-in templates alive until their components have been read.
    std::vector<NodePtr> expansions;
    int nesting = 0;
    std::size_t built = 0;
    bool isFull = false;
};

}  // namespace engine
