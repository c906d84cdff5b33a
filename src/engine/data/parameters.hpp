#pragma once

#include <vector>

#include "engine/data/node.hpp"

namespace engine {

/// `node` with each `$name` replaced by that parameter's value, and each `${name}` within a text by its text.
/// Other names are left for a later pass. Untouched parts are shared with the original.
NodePtr Substitute(const NodePtr& node, const std::vector<Node::Entry>& parameters);

/// The template that `user` names under "template", filled in from its "with" and the template's "params".
NodePtr ExpandTemplate(const Node& user);
/// A template filled in with its own defaults and whatever `arguments`, which may be null, gives.
NodePtr FillTemplate(const Node& definition, const Node* arguments);

/// `address`, or for a bare name written in a file below `folder`, the address of that entry of the same file.
std::string FullAddress(const Node& writtenAt, std::string_view address, std::string_view folder);

}  // namespace engine
