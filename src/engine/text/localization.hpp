#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"

namespace engine {

struct Node;

/// Values for the `{Name}` places of a text. A value that is itself a term's key is translated.
using TextParameters = std::map<std::string, std::string>;

/// The terms of content/texts/, and the language that they are shown in.
class Localization {
public:
    static constexpr std::array<std::string_view, 3> languages{"Persian", "English", "Arabic"};

    /// Where the player's choice is kept between runs. `load` gives an empty text when there is none.
    struct Store {
        std::function<std::string()> load;
        std::function<void(std::string_view language)> save;
    };
    /// Also takes up the language that the store holds.
    static void SetStore(Store store);
    static std::string SavedLanguage();

    /// English until another is chosen.
    static std::string CurrentLanguage();
    /// Saves the choice, and raises `Changed` when it is new. False, with nothing changed, for an unknown name.
    static bool SetCurrentLanguage(std::string_view language);
    static bool IsRightToLeft();
    static Signal<>& Changed();
    /// Differs after every change, for whatever would rather ask than listen.
    static unsigned Revision();

    static bool HasTerm(std::string_view key);
    /// The sorted keys below a category: "Tips/Tips" has "Tips/Tips/Burning".
    static std::vector<std::string> TermsOf(std::string_view category);
    /// Empty for an unknown key. A parameter without a value stays as it is written.
    static std::string Translate(std::string_view key, const TextParameters& parameters = {});
    static std::string FillParameters(std::string_view text, const TextParameters& parameters);
    static std::string FillParameters(std::string_view text,
                                      const std::function<std::string(const std::string& name)>& valueOf);

    /// Writes digits in the current language's script, apart from those in colour tags and in Latin words ("MP3").
    /// Nothing is reversed: text stays in logical order until it is drawn. `Text` does this by itself.
    static std::string FixRightToLeft(std::string_view text);
    /// The same in the script of the language named, whether or not it is the current one. English keeps 0-9.
    static std::string WithDigitsOf(std::string_view language, std::string_view text);

    /// Duplicate keys, missing translations and mismatched parameters, each starting with its file and line.
    static const std::vector<std::string>& Problems();
};

/// The key of a translated text, as in "UI/Play", or none. In data, an unknown key is an error.
class Term {
public:
    Term() = default;
    explicit Term(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Term&) const = default;

    std::string Translate(const TextParameters& parameters = {}) const {
        return Localization::Translate(key, parameters);
    }

    void Read(const Node& node);

private:
    std::string key;
};

}  // namespace engine
