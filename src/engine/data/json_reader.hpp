#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/data/json.hpp"

namespace engine {

/// What any JSON text that the game reads may be: replies and downloads, and the files in its own folder, which a
/// crash, a full disk or a hand can leave in any shape. Honest texts stay far inside: a save nests 5 deep.
struct JsonLimits {
    /// Arrays and objects within one another. Whatever copies, writes or compares a tree walks it by recursion.
    static constexpr int deepestNesting = 64;
    /// Unless the reader says otherwise.
    static constexpr std::size_t longestText = 4 << 20;
};

/// How a number with a fraction or an exponent is read.
enum class JsonFractions {
    numbers,
    /// Kept as the text it was written as: a token of many digits stays exact, and nothing converts 1e300 to a size.
    texts,
};

/// The one way in for JSON from outside the program. Refuses a text that is longer than `longestText` bytes, nested
/// deeper than `JsonLimits::deepestNesting`, or not JSON, with a `JsonError` that says which, before any tree beyond
/// those limits is built. Objects are kept sorted, so that a key is found, or found twice, in logarithmic time; of a
/// key given twice the last value counts.
nlohmann::json ReadJsonText(std::string_view text, std::size_t longestText = JsonLimits::longestText,
                            JsonFractions fractions = JsonFractions::numbers);

}  // namespace engine
