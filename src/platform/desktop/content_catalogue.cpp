/*
 * Turns JSON text into a catalogue of labels and their files, and back. Reading goes from text to
 * a JSON tree, then to typed entries, and then checks paths and sizes. One bad entry refuses the
 * whole catalogue, so a caller gets no partial result.
 */
#include "platform/desktop/content_catalogue.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/data/json_reader.hpp"
#include "platform/storage.hpp"

namespace platform {

// Reading an entry throws when one of these four keys is absent, which `Parse` turns into a
// refusal.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RemoteFile, path, location, size, sha256)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ContentCatalogue, labels)

std::optional<ContentCatalogue> ContentCatalogue::Parse(std::string_view text, std::string* whyNot) {
    // `whyNot` is written only on a refusal; after a success it keeps what it held.
    const auto refuse = [&](std::string why) {
        if (whyNot) *whyNot = std::move(why);
        return std::nullopt;
    };
    nlohmann::json json;
    try {
        // Converting a number such as 1e300 to a size would be undefined, so fractions are read as texts.
        json = engine::ReadJsonText(text, maxSize, engine::JsonFractions::texts);
    } catch (const engine::JsonError& error) {
        return refuse(fmt::format("Malformed: {}", error.what()));
    }
    const auto labels = json.is_object() ? json.find("labels") : json.end();
    if (labels == json.end() || !labels->is_object()) return refuse("Malformed: the labels are not an object");
    ContentCatalogue catalogue;
    for (const auto& [label, files] : labels->items()) {
        try {
            // A size of 1.5 arrives here as a text, so the conversion throws instead of rounding.
            files.get_to(catalogue.labels[label]);
        } catch (const nlohmann::json::exception& error) {
            return refuse(fmt::format("The label {} is malformed: {}", label, error.what()));
        }
    }

    for (const auto& [label, files] : catalogue.labels) {
        std::int64_t labelSize = 0;
        for (const RemoteFile& file : files) {
            if (!IsConfinedName(file.path))
                return refuse(
                    fmt::format("The label {} lists '{}', which is not a name within its folder", label, file.path));
            if (file.size < 0 || file.size > maxFileSize)
                return refuse(fmt::format("The label {} lists {} with a size of {} bytes, where at most {} are taken",
                                          label, file.path, file.size, maxFileSize));
            // Negative sizes are refused before this sum, so none can offset another: two files of
            // 100 MiB pass singly, but their 200 MiB do not.
            labelSize += file.size;
        }
        if (labelSize > maxLabelSize)
            return refuse(fmt::format("The label {} lists files of {} bytes together, where at most {} are taken",
                                      label, labelSize, maxLabelSize));
    }
    return catalogue;
}

// Checks no limits; those are applied when `Parse` reads the text again.
std::string ContentCatalogue::ToJson() const {
    return nlohmann::json(*this).dump();
}

}  // namespace platform
