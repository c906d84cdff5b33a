#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The standard alphabet, padded, on one line. Bytes travel in strings.
std::string ToBase64(std::string_view bytes);
/// Empty when the text is not valid Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Lower-case hexadecimal, two digits a byte.
std::string ToHex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// Never repeatable. What affects play draws from `Device().RandomByte()`, which tools can seed.
std::string SecureRandomBytes(std::size_t count);

}  // namespace platform
