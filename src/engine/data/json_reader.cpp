/*
 * Parses JSON text into a tree under limits on length and nesting, and reports failures as
 * JsonError. The length is checked before parsing begins; BoundedReader then receives the parser's
 * events, counts the depth and passes them on to the library's tree builder.
 */
#include "engine/data/json_reader.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

using Json = nlohmann::json;
using DomReader = nlohmann::detail::json_sax_dom_parser<Json>;

/// Builds the tree as the library does, but stops at the first array or object beyond the limit.
class BoundedReader : public DomReader {
public:
    BoundedReader(Json& root, std::string_view text, JsonFractions fractions)
        : DomReader(root), text(text), fractions(fractions) {}

    bool start_object(std::size_t length) {
        // Counted before the library adds the node, so the first level beyond the limit is never
        // built.
        Enter();
        return DomReader::start_object(length);
    }
    bool start_array(std::size_t length) {
        Enter();
        return DomReader::start_array(length);
    }
    bool end_object() {
        --depth;
        return DomReader::end_object();
    }
    bool end_array() {
        --depth;
        return DomReader::end_array();
    }

    bool number_float(double value, const std::string& spelling) {
        if (fractions == JsonFractions::numbers) return DomReader::number_float(value, spelling);
        // The inherited string handler takes a writable reference, hence the copy. Integers too
        // large for 64 bits arrive here too, so their digits are kept.
        std::string copy = spelling;
        return string(copy);
    }

    /// The library's message, less its code and what it last read: a settings file or a reply may hold keys.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& error) {
        std::string_view why = error.what();
        if (const auto code = why.find("] "); code != std::string_view::npos) why.remove_prefix(code + 2);
        if (const auto at = why.find(": "); why.starts_with("parse error") && at != std::string_view::npos)
            why.remove_prefix(at + 2);
        why = why.substr(0, why.find("; last read"));
        // The position counts the offending character, which is left out here so that a stray line
        // break is reported on the line it ends. For a fault at the x in "{", line break, "x", one
        // break precedes it and the line is 2.
        const std::string_view before = text.substr(0, std::min(position, text.size()) - (position > 0));
        const auto line = 1 + std::ranges::count(before, '\n');
        throw JsonError(fmt::format("line {} is not valid JSON: {}", line, why));
    }

private:
    void Enter() {
        if (++depth > JsonLimits::deepestNesting)
            throw JsonError(fmt::format("nested more than {} deep", JsonLimits::deepestNesting));
    }

    std::string_view text;
    JsonFractions fractions;
    int depth = 0;
};

}  // namespace

Json ReadJsonText(std::string_view text, std::size_t longestText, JsonFractions fractions) {
    if (text.size() > longestText) throw JsonError(fmt::format("longer than {} bytes", longestText));
    Json json;
    BoundedReader reader(json, text, fractions);
    // The result can be ignored, because parse_error throws instead of returning false.
    Json::sax_parse(text.begin(), text.end(), &reader);
    return json;
}

}  // namespace engine
