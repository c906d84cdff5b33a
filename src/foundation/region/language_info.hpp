/*
 * Tells whether the current language is the native one or Arabic by comparing its name, read
 * afresh at each call.
 */
#pragma once

#include <string_view>

#include "engine/text/localization.hpp"

struct LanguageInfo {
    static constexpr std::string_view nativeLanguageName = "Persian", arabicLanguageName = "Arabic";

    static bool IsNativeLanguage() { return engine::Localization::CurrentLanguage() == nativeLanguageName; }
    static bool IsArabicLanguage() { return engine::Localization::CurrentLanguage() == arabicLanguageName; }
};
