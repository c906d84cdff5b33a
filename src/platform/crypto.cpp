/*
 * Wraps OpenSSL's Base64, SHA-256 and random functions for bytes held in strings. Results are
 * sized before OpenSSL writes into them, because it is handed a bare pointer.
 */
#include "platform/crypto.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace platform {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // The NUL that OpenSSL adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL skips blanks, takes "=" anywhere and counts padding as data, so the shape is checked here.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // For "QQ==" this is 2, leaving a padding of 2. Text with no digit at all gives npos + 1,
    // which wraps to 0.
    const std::size_t digits = text.find_last_not_of('=') + 1;
    const std::size_t padding = text.size() - digits;
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of(alphabet) < digits) return {};

    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return {};
    // Padding was decoded as zero bytes: "QQ==" yields 3 bytes, 2 are cut, and "A" remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return ToHex(digest);
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Throws rather than return the zeros that the string was filled with.
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No secure random source");
    return bytes;
}

}  // namespace platform
