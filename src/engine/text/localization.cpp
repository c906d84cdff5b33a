/*
 * Keeps the current language, looks terms up in the TermTable, fills in their parameters and puts
 * digits into the language's own script. A language is an index into `languages`, which also
 * selects the translation and the zero digit. Changes pass through SwitchTo, and Translate reads
 * the current index at each call. Translating does not convert digits; that is left to
 * FixRightToLeft and WithDigitsOf.
 */
#include "engine/text/localization.hpp"

#include <algorithm>

#include "engine/core/slot.hpp"
#include "engine/data/node.hpp"
#include "engine/text/markup.hpp"
#include "engine/text/term_table.hpp"
#include "engine/text/unicode.hpp"

namespace engine {
namespace {

/// In the order of `Localization::languages`.
constexpr std::array zeroDigits{U'۰', U'0', U'٠'};

struct LanguageState {
    std::size_t language = TermTable::english;
    unsigned revision = 1;
    Localization::Store store;
    Signal<> changed;
};

LanguageState& State() {
    return Slot<LanguageState>();
}

std::size_t IndexOf(std::string_view language) {
    // An unknown language gives the size of the list, which callers have to check for before using
    // it as an index.
    return std::ranges::find(Localization::languages, language) - Localization::languages.begin();
}

void SwitchTo(std::size_t language) {
    LanguageState& state = State();
    // Neither an unknown language nor the current one counts as a change, so the revision stays
    // and no signal is raised.
    if (language == state.language || language >= Localization::languages.size()) return;
    state.language = language;
    // Raised before the signal, so listeners already see the new language and revision.
    ++state.revision;
    state.changed.Raise();
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// Between two digits, a bare slash is the decimal point of Persian, and a full stop looks like a zero.
void FixSeparators(std::u32string& characters, char32_t zero) {
    const auto isLocalDigit = [&](std::size_t i) { return characters[i] >= zero && characters[i] <= zero + 9; };
    // Looks at inner characters alone, since both neighbours are needed. Adding to i, rather than
    // subtracting from the size, keeps an empty text from wrapping around.
    for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
        if (!isLocalDigit(i - 1) || !isLocalDigit(i + 1)) continue;
        if (characters[i] == U'.') characters[i] = U'\u066b';
        // The text grows by two here. The slash now stands between narrow spaces instead of
        // digits, so the loop does not widen it again when it gets there.
        if (characters[i] == U'/') characters.replace(i, 1, U"\u202f/\u202f");
    }
}

}  // namespace

void Localization::SetStore(Store store) {
    State().store = std::move(store);
    // Switches without saving; a saved name that is not in the list leaves the language as it is.
    SwitchTo(IndexOf(SavedLanguage()));
}

std::string Localization::SavedLanguage() {
    return State().store.load ? State().store.load() : std::string();
}

std::string Localization::CurrentLanguage() {
    return std::string(languages[State().language]);
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (IndexOf(language) == languages.size()) return false;
    // Saved before the switch, and even if the language is already the current one.
    if (State().store.save) State().store.save(language);
    SwitchTo(IndexOf(language));
    return true;
}

bool Localization::IsRightToLeft() {
    return State().language != TermTable::english;
}

Signal<>& Localization::Changed() {
    return State().changed;
}

unsigned Localization::Revision() {
    return State().revision;
}

bool Localization::HasTerm(std::string_view key) {
    return Slot<TermTable>().entries.contains(key);
}

std::vector<std::string> Localization::TermsOf(std::string_view category) {
    // The slash keeps "menu" from also matching "menus/start".
    const std::string prefix = std::string(category) + (category.ends_with('/') ? "" : "/");
    const auto& entries = Slot<TermTable>().entries;
    std::vector<std::string> keys;
    // Keys are sorted, so those with the prefix stand together and the first other key ends the
    // search.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry)
        keys.push_back(entry->first);
    return keys;
}

std::string Localization::Translate(std::string_view key, const TextParameters& parameters) {
    const auto& entries = Slot<TermTable>().entries;
    const auto entry = entries.find(key);
    return entry == entries.end() ? "" : FillParameters(entry->second.translations[State().language], parameters);
}

std::string Localization::FillParameters(std::string_view text, const TextParameters& parameters) {
    // Without parameters, placeholders stay in the text as they are.
    if (parameters.empty()) return std::string(text);
    return FillParameters(text, [&](const std::string& name) {
        const auto parameter = parameters.find(name);
        // A name without a value is put back in its braces, so it stays visible in the text.
        return parameter == parameters.end() ? "{" + name + "}" : parameter->second;
    });
}

std::string Localization::FillParameters(std::string_view text,
                                         const std::function<std::string(const std::string& name)>& valueOf) {
    return ReplaceParameters(text, [&](const std::string& name) {
        const std::string value = valueOf(name);
        // A value that is itself the key of a term is replaced by that term's translation.
        return HasTerm(value) ? Translate(value) : value;
    });
}

std::string Localization::FixRightToLeft(std::string_view text) {
    return WithDigitsOf(CurrentLanguage(), text);
}

std::string Localization::WithDigitsOf(std::string_view language, std::string_view text) {
    const std::size_t index = IndexOf(language);
    if (index == TermTable::english || index >= languages.size()) return std::string(text);
    const char32_t zero = zeroDigits[index];
    // Works on code points, where replacing a digit never changes the length, as it would in
    // UTF-8.
    std::u32string characters = DecodeUtf8(text);
    int latinLetters = 0;  // so far in this word; a lone one, as in "x3", is a sign rather than a word
    // In "x3" the digit follows one letter and is converted; in "mp3" it follows two and stays.
    // Digits do not reset the count, so "mp34" stays whole, and tags are stepped over with their
    // digits unchanged.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t& character = characters[i];
        if (const std::size_t tag = Markup::TagLength(std::u32string_view(characters).substr(i)))
            i += tag - 1;
        else if (!IsDigit(character))
            latinLetters = IsLeftToRightLetter(character) ? latinLetters + 1 : 0;
        else if (latinLetters < 2)
            character = zero + (character - U'0');
    }
    // Has to follow the loop, since it looks for digits that are already converted. Separators
    // beside digits left in Latin script stay as they are.
    FixSeparators(characters, zero);
    return EncodeUtf8(characters);
}

const std::vector<std::string>& Localization::Problems() {
    return Slot<TermTable>().problems;
}

void Term::Read(const Node& node) {
    // "none" becomes an empty key, which is accepted without a lookup.
    key = node.AsText() == "none" ? "" : node.AsText();
    if (!key.empty() && !Localization::HasTerm(key)) node.Fail("unknown term \"" + key + "\"");
}

}  // namespace engine
