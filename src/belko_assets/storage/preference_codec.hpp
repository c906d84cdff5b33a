#pragma once

#include <string>
#include <string_view>
#include <vector>

/// How booleans and arrays are written into the preferences, which hold only texts and numbers. Players' devices
/// already hold these formats: they must not change.
struct PreferenceCodec {
    /// The byte that opens every array.
    enum class ArrayType : unsigned char { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name, bool defaultValue = false);

    /// False, with nothing written, when an element is longer than 255 UTF-16 code units.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    /// A missing key gives `defaultSize` copies of `defaultValue`; an unreadable value gives no elements.
    static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue = {},
                                                   int defaultSize = 0);

    static bool SetIntArray(std::string_view key, const std::vector<int>& intArray);
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);

    struct IntArrayTail {
        std::vector<int> elements;
        std::size_t size = 0;  // of the whole array
    };
    /// The last `count` elements of an int array, decoding no more of the text than they take, so that a huge
    /// stored array costs no more than a short one. A missing key or an unreadable value gives no elements.
    static IntArrayTail GetIntArrayTail(std::string_view key, std::size_t count);
};
