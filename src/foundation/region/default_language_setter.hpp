#pragma once

#include <string_view>

#include "foundation/scenes/run_long.hpp"

struct GameLanguageSettings {
    /// As early versions saved it.
    enum class Language { Persian, English, Arabic };
};

/// Chooses the language once for each installation: Persian in the home market, English elsewhere.
class DefaultLanguageSetter : public RunLong<DefaultLanguageSetter> {
public:
    // Load-time hooks, for before and after the first scene.
    static void RestoreSavedLanguage();
    static void Initialize();

private:
    void TrySetDefaultLanguage();
    static engine::Routine ChooseByRegion();
    static void SetLanguage(std::string_view language);
};
