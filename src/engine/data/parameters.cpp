/*
 * Fills parameters into parsed nodes without changing the originals, which may be shared.
 * Substitute returns a subtree without any `$` as it is, hands a scalar to SubstituteInText and
 * rebuilds a list or map entry by entry. ExpandTemplate looks up a template's definition, and
 * FillTemplate lays the given arguments over the declared defaults before substituting them
 * throughout. FullAddress resolves a bare template name by the file it was written in.
 */
#include "engine/data/parameters.hpp"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/data/content.hpp"

namespace engine {
namespace {

NodePtr SubstituteInText(const NodePtr& node, const std::vector<Node::Entry>& parameters) {
    // A text that is just `$name` becomes the parameter's own node, so it may turn into a list or
    // a map.
    for (auto& [name, value] : parameters)
        if (node->text.starts_with('$') && std::string_view(node->text).substr(1) == name) return value;

    auto spliced = std::make_shared<Node>(*node);
    for (auto& [name, value] : parameters) {
        const std::string marker = "${" + name + "}";
        for (std::size_t at = 0; (at = spliced->text.find(marker, at)) != std::string::npos;) {
            // An empty value empties the whole text, not just its marker.
            if (value->IsNull()) return value;
            spliced->text.replace(at, marker.size(), value->AsText());
            // A bare name is looked up in the file that supplied it.
            if (value->where.file) spliced->where = value->where;
            // The search goes on behind the inserted text, so a value that holds its own marker
            // cannot loop forever.
            at += value->text.size();
        }
    }
    // Names that are still open, or that a value brought in, keep the flag set for a later pass.
    spliced->hasParameters = spliced->text.find('$') != std::string::npos;
    return spliced;
}

std::shared_ptr<Node> SubstituteInEntries(const Node& node, const std::vector<Node::Entry>& parameters) {
    auto copy = std::make_shared<Node>(node);
    copy->hasParameters = false;
    for (auto& entry : copy->entries) {
        entry.value = Substitute(entry.value, parameters);
        copy->hasParameters |= entry.value->hasParameters;
    }
    return copy;
}

}  // namespace

NodePtr Substitute(const NodePtr& node, const std::vector<Node::Entry>& parameters) {
    if (!node->hasParameters) return node;
    return node->IsScalar() ? SubstituteInText(node, parameters) : SubstituteInEntries(*node, parameters);
}

NodePtr ExpandTemplate(const Node& user) {
    const Node& name = *user.Find("template");
    const std::string address = FullAddress(name, name.AsText(), "templates");
    const Node* definition = Content::FindEntry("templates", address);
    if (!definition) name.Fail(fmt::format("unknown template '{}'", address));
    return FillTemplate(*definition, user.Find("with"));
}

NodePtr FillTemplate(const Node& definition, const Node* arguments) {
    std::vector<Node::Entry> parameters;
    if (const Node* declared = definition.Find("params")) parameters = declared->AsMap();
    if (arguments) {
        std::unordered_map<std::string_view, Node::Entry*> byName;
        // These pointers hold because `parameters` neither grows nor shrinks from here on.
        for (auto& parameter : parameters) byName.emplace(parameter.key, &parameter);
        for (auto& [name, value] : arguments->AsMap()) {
            const auto parameter = byName.find(name);
            if (parameter == byName.end()) value->Fail(fmt::format("the template has no parameter '{}'", name));
            // An argument left empty keeps the default.
            if (!value->IsNull()) parameter->second->value = value;
        }
    }
    // A default may be made from other parameters.
    for (auto& parameter : parameters)
        if (!arguments || !arguments->Find(parameter.key)) parameter.value = Substitute(parameter.value, parameters);
    return SubstituteInEntries(definition, parameters);
}

std::string FullAddress(const Node& writtenAt, std::string_view address, std::string_view folder) {
    const std::string* file = writtenAt.where.file;
    if (address.find('/') != std::string_view::npos || !file || !file->starts_with(folder)) return std::string(address);
    // In "templates/ui/shop.yaml" the entry's path starts at 10 and the dot is at 17, so "row"
    // becomes "ui/shop/row".
    const std::size_t start = folder.size() + 1;
    return fmt::format("{}/{}", file->substr(start, file->rfind('.') - start), address);
}

}  // namespace engine
