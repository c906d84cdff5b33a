#include "platform/desktop/content_catalogue.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/storage.hpp"

namespace platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RemoteFile, path, location, size, sha256)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ContentCatalogue, labels)

std::optional<ContentCatalogue> ContentCatalogue::Parse(std::string_view text) {
    // Converting a number such as 1e300 to a size would be undefined, so fractions are dropped while parsing.
    const auto wholeNumbersOnly = [](int, auto, const nlohmann::json& value) { return !value.is_number_float(); };
    ContentCatalogue catalogue;
    try {
        nlohmann::json::parse(text, wholeNumbersOnly).get_to(catalogue);
    } catch (const nlohmann::json::exception&) {
        return {};
    }

    const auto isSound = [](const RemoteFile& file) {
        return IsConfinedName(file.path) && file.size >= 0 && file.size <= maxFileSize;
    };
    for (const auto& [label, files] : catalogue.labels)
        if (!std::ranges::all_of(files, isSound)) return {};
    return catalogue;
}

std::string ContentCatalogue::ToJson() const {
    return nlohmann::json(*this).dump();
}

}  // namespace platform
