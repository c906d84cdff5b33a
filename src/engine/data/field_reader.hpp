#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/data/node.hpp"
#include "engine/data/schema.hpp"

namespace engine {

/// Sets described fields from YAML, resolving references as it goes.
class FieldReader {
public:
    /// Paths start from `context`, which is null for an asset. A bad field adds a line to `errors`, and reading goes
    /// on.
    FieldReader(Object* context, std::vector<std::string>& errors) : context(context), errors(errors) {}

    /// Later layers, such as a template's overrides, win field by field.
    void ReadEntity(Entity& entity, std::span<const Node* const> layers);
    /// Throws `ContentError`, as for a number outside `range`.
    void ReadValue(void* value, const FieldType& type, const Node& node, Range range = Range::any);

private:
    void ReadFields(const Schema& schema, std::span<const Node* const> layers, SourceLocation where,
                    bool listIsOneValue);
    void ReadList(void* list, const FieldType& type, const Node& node, Range range);
    AnyRef ReadReference(const FieldType& type, const Node& node);
    void ReadActions(AuthoredActions& actions, const FieldType& type, const Node& node);
    AuthoredActions::Call FindAction(const Node& node, std::string_view target, std::string_view name);
    Entity& Resolve(const Node& node, std::string_view text, FieldType::Kind kind);
    Object& FindObject(const Node& node, std::string_view path) const;

    Object* context;
    std::vector<std::string>& errors;
};

}  // namespace engine
