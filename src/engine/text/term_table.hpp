#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/source_location.hpp"

namespace engine {

struct Node;

/// Every term of content/texts/. A broken one is noted and mended as well as can be, so that the game still runs.
class TermTable {
public:
    /// In the order of `Localization::languages`.
    static constexpr std::array<std::string_view, 3> languageCodes{"fa", "en", "ar"};
    static constexpr std::size_t english = 1;

    struct Entry {
        std::array<std::string, languageCodes.size()> translations;
        SourceLocation where;
    };

    TermTable();

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> problems;

private:
    void Add(const std::string& key, const Node& node);
};

/// Copies a text with each `{Name}` replaced by what `replace` gives for that name.
std::string ReplaceParameters(std::string_view text, const std::function<std::string(const std::string&)>& replace);

}  // namespace engine
