/*
 * Loads the terms of the listed text files into one map, and gathers what is wrong with them as
 * messages instead of stopping. The constructor hands each key to Add, which fills one translation
 * per language and then holds each against the English one. ReplaceParameters finds the `{Name}`
 * places; here it serves only to collect their names.
 */
#include "engine/text/term_table.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/data/content.hpp"

namespace engine {
namespace {

std::set<std::string> ParametersOf(std::string_view text) {
    std::set<std::string> names;
    ReplaceParameters(text, [&](const std::string& name) { return *names.insert(name).first; });
    return names;
}

}  // namespace

TermTable::TermTable() {
    for (const std::string& name : Content::List("texts")) {
        try {
            const NodePtr file = Content::Find(name);
            if (file->IsNull()) continue;
            for (const auto& [key, node] : file->AsMap()) Add(key, *node);
        } catch (const ContentError& error) {
            // A file that fails keeps the terms added before the error, and the files after it are
            // still read.
            problems.emplace_back(error.what());
        }
    }
}

void TermTable::Add(const std::string& key, const Node& node) {
    const auto report = [&](const std::string& problem) {
        problems.push_back(fmt::format("{}: the term {} {}", node.where.ToString(), key, problem));
    };
    const auto [place, isNew] = entries.try_emplace(key, Entry{{}, node.where});
    // The first entry wins: a later one with the same key adds nothing to it.
    if (!isNew) return report("is already in " + place->second.where.ToString());

    auto& translations = place->second.translations;
    for (const auto& [code, value] : node.AsMap()) {
        const auto language = std::ranges::find(languageCodes, code);
        if (language == languageCodes.end())
            report(fmt::format("has the unknown language \"{}\" (a text with a comma needs quotes)", code));
        else if (!value->IsNull())
            translations[language - languageCodes.begin()] = value->AsText();
    }
    for (std::size_t i = 0; i < translations.size(); ++i) {
        if (translations[i].empty()) {
            report(fmt::format("has no \"{}\" translation", languageCodes[i]));
            // A term without an English text therefore stays empty here as well.
            translations[i] = translations[english];
        } else if (ParametersOf(translations[i]) != ParametersOf(translations[english])) {
            report(fmt::format("has other parameters in \"{}\" than in \"en\"", languageCodes[i]));
        }
    }
}

std::string ReplaceParameters(std::string_view text, const std::function<std::string(const std::string&)>& replace) {
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    std::string result;
    for (auto at = text.begin(); at != text.end();) {
        // For {Name}, nameEnd lands on the closing brace, 5 past the opening one. {} gives a
        // distance of 1 and {a b} stops at the space, so both are copied as written.
        const auto nameEnd = *at == '{' ? std::find_if_not(at + 1, text.end(), isNameCharacter) : at;
        if (nameEnd - at > 1 && nameEnd != text.end() && *nameEnd == '}') {
            // The replacement is not scanned again, so braces inside a value stay as they are.
            result += replace(std::string(at + 1, nameEnd));
            at = nameEnd + 1;
        } else {
            result += *at++;
        }
    }
    return result;
}

}  // namespace engine
