#include "platform/desktop/content_catalogue.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/storage.hpp"

namespace platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RemoteFile, path, location, size, sha256)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ContentCatalogue, labels)

std::optional<ContentCatalogue> ContentCatalogue::Parse(std::string_view text, std::string* whyNot) {
    const auto refuse = [&](std::string why) {
        if (whyNot) *whyNot = std::move(why);
        return std::nullopt;
    };
    // Converting a number such as 1e300 to a size would be undefined, so fractions are dropped while parsing.
    const auto wholeNumbersOnly = [](int, auto, const nlohmann::json& value) { return !value.is_number_float(); };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text, wholeNumbersOnly).at("labels");
        if (!json.is_object()) return refuse("Malformed: the labels are not an object");
    } catch (const nlohmann::json::exception& error) {
        return refuse(fmt::format("Malformed: {}", error.what()));
    }
    ContentCatalogue catalogue;
    for (const auto& [label, files] : json.items()) {
        try {
            files.get_to(catalogue.labels[label]);
        } catch (const nlohmann::json::exception& error) {
            return refuse(fmt::format("The label {} is malformed: {}", label, error.what()));
        }
    }

    for (const auto& [label, files] : catalogue.labels)
        for (const RemoteFile& file : files) {
            if (!IsConfinedName(file.path))
                return refuse(
                    fmt::format("The label {} lists '{}', which is not a name within its folder", label, file.path));
            if (file.size < 0 || file.size > maxFileSize)
                return refuse(fmt::format("The label {} lists {} with a size of {} bytes, where at most {} are taken",
                                          label, file.path, file.size, maxFileSize));
        }
    return catalogue;
}

std::string ContentCatalogue::ToJson() const {
    return nlohmann::json(*this).dump();
}

}  // namespace platform
