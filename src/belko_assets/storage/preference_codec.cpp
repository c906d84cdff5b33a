/*
 * Stores booleans and arrays as the integers and texts that the preferences can hold, and reads
 * them back. A string array becomes a Base64 header, with the type byte and one length byte per
 * element, then '|' and the elements' text run together. An int array is Base64 throughout: the
 * type byte, then four bytes per element, lowest first. The array readers check the shape and the
 * type byte before building elements; when either is wrong they log it and give an empty result.
 */
#include "belko_assets/storage/preference_codec.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.hpp"
#include "platform/crypto.hpp"
#include "platform/preferences.hpp"

using engine::Log;
using platform::Prefs;

namespace {

constexpr int longestElement = 255;
constexpr std::size_t shortestHeader = 4;  // the type byte alone, in Base64
constexpr std::size_t intSize = 4;

/// How many UTF-16 code units begin at this byte of UTF-8.
int CodeUnitsAt(char byte) {
    // A byte of the form 10xxxxxx continues a character and counts nothing. A lead byte from 0xf0
    // up opens a four-byte character, which is a surrogate pair in UTF-16. So "é" (c3 a9) counts 1
    // + 0.
    const auto value = static_cast<unsigned char>(byte);
    return (value & 0xc0) == 0x80 ? 0 : value >= 0xf0 ? 2 : 1;
}

/// Cuts that many code units off the front of `text`. False when it is too short.
bool TakeCodeUnits(std::string_view& text, int count, std::string& taken) {
    std::size_t end = 0;
    // At a count of zero the loop still takes continuation bytes, so that no character is cut in
    // half: for "é" and a count of 1, c3 brings the count to 0 and a9 follows. A count of 1 that
    // meets a four-byte character ends at -1, which fails just as a text that runs out does.
    for (; end < text.size() && (count > 0 || CodeUnitsAt(text[end]) == 0); ++end) count -= CodeUnitsAt(text[end]);
    taken = text.substr(0, end);
    text.remove_prefix(end);
    return count == 0;
}

template <class T>
std::vector<T> Corrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

}  // namespace

bool PreferenceCodec::SetBool(std::string_view name, bool value) {
    Prefs().SetInt(name, value ? 1 : 0);
    return true;
}

bool PreferenceCodec::GetBool(std::string_view name, bool defaultValue) {
    // Any stored number other than 1 reads as false.
    return Prefs().GetInt(name, defaultValue ? 1 : 0) == 1;
}

bool PreferenceCodec::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    std::string header(1, char(ArrayType::String)), body;
    for (const auto& element : stringArray) {
        int length = 0;
        for (char byte : element) length += CodeUnitsAt(byte);
        if (length > longestElement) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        // At most 255, so it fits one byte. Above 127 it may be negative as a `char`, which is why
        // GetStringArray reads it as unsigned.
        header += char(length);
        body += element;
    }
    Prefs().SetString(key, platform::ToBase64(header) + "|" + body);
    return true;
}

std::vector<std::string> PreferenceCodec::GetStringArray(std::string_view key, const std::string& defaultValue,
                                                         int defaultSize) {
    // A negative size would otherwise convert to a huge unsigned count.
    if (!Prefs().HasKey(key)) return std::vector(std::max(defaultSize, 0), defaultValue);

    const std::string stored = Prefs().GetString(key);
    // Base64 has no '|', so the first one ends the header and later ones belong to the elements.
    const std::size_t separator = stored.find('|');
    if (separator == std::string::npos || separator < shortestHeader) return Corrupt<std::string>(key);
    const auto header = platform::FromBase64(stored.substr(0, separator));
    if (!header || header->empty()) return Corrupt<std::string>(key);
    if (ArrayType(header->front()) != ArrayType::String) {
        Log::Error("{} is not a string array", key);
        return {};
    }

    std::string_view body = std::string_view(stored).substr(separator + 1);
    std::vector<std::string> elements;
    // One length that the body cannot fill discards the elements already read.
    for (unsigned char length : header->substr(1))
        if (!TakeCodeUnits(body, length, elements.emplace_back())) return Corrupt<std::string>(key);
    return elements;
}

bool PreferenceCodec::SetIntArray(std::string_view key, const std::vector<int>& intArray) {
    std::string bytes(1, char(ArrayType::Int32));
    // 258 becomes 02 01 00 00. The unsigned conversion lets negative numbers be shifted as plain
    // bits.
    for (int element : intArray)
        for (std::size_t i = 0; i < intSize; ++i) bytes += char(std::uint32_t(element) >> 8 * i);
    Prefs().SetString(key, platform::ToBase64(bytes));
    return true;
}

std::vector<int> PreferenceCodec::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    if (!Prefs().HasKey(key)) return std::vector(std::max(defaultSize, 0), defaultValue);

    const auto bytes = platform::FromBase64(Prefs().GetString(key));
    // The type byte and whole ints leave a remainder of 1, as 13 bytes do for three ints. An empty
    // result fails here too, so `front` has a byte to read.
    if (!bytes || bytes->size() % intSize != 1) return Corrupt<int>(key);
    if (ArrayType(bytes->front()) != ArrayType::Int32) {
        Log::Error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> elements;
    for (std::size_t start = 1; start < bytes->size(); start += intSize) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < intSize; ++i) bits |= std::uint32_t(std::uint8_t((*bytes)[start + i])) << 8 * i;
        elements.push_back(int(bits));
    }
    return elements;
}

PreferenceCodec::IntArrayTail PreferenceCodec::GetIntArrayTail(std::string_view key, std::size_t count) {
    if (!Prefs().HasKey(key)) return {};
    const std::string stored = Prefs().GetString(key);
    const std::size_t padding = stored.size() - std::min(stored.find_last_not_of('=') + 1, stored.size());
    // The length alone gives the size, before anything is decoded: 28 letters without padding are
    // 21 bytes, so five ints.
    const std::size_t byteCount = stored.size() / 4 * 3 - std::min<std::size_t>(padding, 2);
    if (stored.size() % 4 != 0 || byteCount % intSize != 1) return {Corrupt<int>(key), 0};
    const std::size_t size = byteCount / intSize;
    if (count >= size) {
        std::vector<int> elements = GetIntArray(key);
        // Counted from what was decoded, so that a failed read reports 0 and not the computed
        // size.
        const std::size_t read = elements.size();
        return {std::move(elements), read};
    }

    // Base64 writes each three bytes as four letters: the tail is decoded from the group of its first byte.
    const auto header = platform::FromBase64(std::string_view(stored).substr(0, 4));
    // With five ints and a count of 2, the tail starts at byte 1 + 3 * 4 = 13, in group 4, which
    // starts at letter 16 and byte 12. The nine bytes decoded from there hold the first wanted int
    // at index 1.
    const std::size_t first = 1 + (size - count) * intSize, group = first / 3;
    const auto bytes = platform::FromBase64(std::string_view(stored).substr(group * 4));
    if (!header || !bytes || bytes->size() != byteCount - group * 3) return {Corrupt<int>(key), 0};
    if (ArrayType(header->front()) != ArrayType::Int32) {
        Log::Error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> elements;
    elements.reserve(count);
    for (std::size_t start = first - group * 3; start < bytes->size(); start += intSize) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < intSize; ++i) bits |= std::uint32_t(std::uint8_t((*bytes)[start + i])) << 8 * i;
        elements.push_back(int(bits));
    }
    return {std::move(elements), size};
}
