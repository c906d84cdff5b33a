#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RemoteFile {
    std::string path;      // within the content folder
    std::string location;  // an address, once rewritten
    std::int64_t size = 0;
    std::string sha256;
};

/// The labels that are not bundled with the game:
///
///     {"labels": {"kitchens/tacos": [{"path": "…", "location": "…", "size": 120, "sha256": "…"}]}}
struct ContentCatalogue {
    /// A file is held in memory until it has been checked.
    static constexpr std::int64_t maxFileSize = 128 << 20;
    /// All the files of one label: it is stored, and read at each start.
    static constexpr std::int64_t maxLabelSize = 128 << 20;
    /// Of the catalogue itself, as it comes and as it is kept.
    static constexpr std::size_t maxSize = 1 << 20;

    /// Empty when the text or any entry is malformed, too large, or has a path that leaves its folder; then `whyNot`,
    /// where given, names the entry and what is wrong with it.
    static std::optional<ContentCatalogue> Parse(std::string_view json, std::string* whyNot = nullptr);
    std::string ToJson() const;

    std::map<std::string, std::vector<RemoteFile>, std::less<>> labels;
};

}  // namespace platform
