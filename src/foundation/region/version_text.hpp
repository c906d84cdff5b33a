#pragma once

#include <string>

#include "engine/core/component.hpp"

/// Writes the version, as in "G 1.4.2-57", into the text of its object.
class VersionText : public engine::Component {
public:
    static std::string GetText();
    static std::string GetStore() { return "G"; }
    static std::string GetVersion();
    static std::string GetBuild();

    void OnFirstFrame() override;
};
