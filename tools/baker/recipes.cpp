/*
 * Cooks the recipes of a YAML book into WAV files. BakeSounds loads the book and hands each sound
 * to Cook, which mixes its layers, applies effects, closes the loop or trims the tail, and sets
 * the level last. Nodes and fields point into the document that Book owns, so they are valid only
 * while it lives. Mistakes in a recipe are thrown with their line in the book. The index is
 * written after the last sound is saved, so a failing recipe leaves it unwritten.
 */
#include "recipes.hpp"

#include <fmt/format.h>
#include <yaml.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "score.hpp"

namespace baker {
namespace {

constexpr double defaultLevel = -18;    // dB
constexpr double hearingWindow = 0.15;  // seconds over which the ear judges how loud a short sound is
constexpr double loopOverlap = 0.25;    // seconds

using Node = const yaml_node_t&;
using Fields = std::map<std::string, const yaml_node_t*, std::less<>>;

/// A YAML file, whose accessors throw with the line of whatever is not as expected.
class Book {
public:
    // If this throws, the destructor does not run; libyaml itself frees a document that it fails
    // to load.
    explicit Book(const fs::path& file) : file(file) {
        const std::string text = ReadFile(file);
        yaml_parser_t parser;
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        const bool isLoaded = yaml_parser_load(&parser, &document);
        // Made before the parser is deleted, because the problem's text belongs to it, and made
        // even if loading went well. libyaml counts lines from 0.
        const SourceError fault(file, parser.problem_mark.line + 1, parser.problem ? parser.problem : "");
        yaml_parser_delete(&parser);
        if (!isLoaded) throw fault;
    }
    // A copy would free the same document twice.
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;
    ~Book() { yaml_document_delete(&document); }

    Node Root() const {
        // An empty file loads without error but has no nodes, so there would be no root to return.
        if (document.nodes.start == document.nodes.top) throw SourceError(file, 1, "the file is empty");
        return At(1);
    }

    /// A mapping's entries. With `known` keys, any other is an error.
    Fields Mapping(Node node, std::initializer_list<std::string_view> known = {}) const {
        if (node.type != YAML_MAPPING_NODE) Fail(node, "expected a mapping");
        Fields fields;
        for (auto* pair = node.data.mapping.pairs.start; pair != node.data.mapping.pairs.top; ++pair) {
            Node key = At(pair->key);
            const std::string name = Text(key);
            // Without `known` keys any name passes, as the sounds need, whose keys are their
            // names.
            if (known.size() > 0 && std::ranges::count(known, name) == 0)
                Fail(key, fmt::format("unknown field '{}'; expected one of {}", name, fmt::join(known, ", ")));
            // libyaml keeps both entries of a repeated key; emplace refuses the second, which
            // exposes it.
            if (!fields.emplace(name, &At(pair->value)).second) Fail(key, fmt::format("'{}' is given twice", name));
        }
        return fields;
    }

    /// A list's items; anything else is a list of one.
    std::vector<std::reference_wrapper<const yaml_node_t>> Items(Node node) const {
        // Lets a recipe write a single value where a list may stand, such as one time for `at`.
        if (node.type != YAML_SEQUENCE_NODE) return {node};
        std::vector<std::reference_wrapper<const yaml_node_t>> items;
        for (auto* item = node.data.sequence.items.start; item != node.data.sequence.items.top; ++item)
            items.push_back(At(*item));
        return items;
    }

    std::string Text(Node node) const {
        if (node.type != YAML_SCALAR_NODE) Fail(node, "expected text");
        return {reinterpret_cast<const char*>(node.data.scalar.value), node.data.scalar.length};
    }

    /// One text, or a list of them joined by spaces.
    std::string Words(Node node) const {
        std::string words;
        // The space after the last word does no harm, as the text is split at whitespace later. A
        // list within the list fails in Text.
        for (Node item : Items(node)) words += Text(item) + ' ';
        return words;
    }

    template <class T>
    T Value(Node node, std::string_view expected) const {
        // The value must be the whole text: "1.5" passes as a number, but "1.5 s" fails because
        // "s" is left over. With boolalpha a bool has to be spelled true or false, so 1 is
        // refused.
        std::istringstream text(Text(node));
        T value{};
        if (std::string rest; !(text >> std::boolalpha >> value) || text >> rest)
            Fail(node, fmt::format("expected {}", expected));
        return value;
    }

    // The fallback is for a missing field; one that is present but malformed throws.
    double Number(const Fields& fields, std::string_view name, double fallback) const {
        const auto found = fields.find(name);
        return found == fields.end() ? fallback : Value<double>(*found->second, "a number");
    }

    /// Runs a step that calls on another program, and lays its failure at `node`.
    template <class Step>
    auto Blaming(Node node, Step step) const {
        try {
            return step();
        } catch (const SourceError&) {
            // This already names a line, which is closer to the mistake than `node`, so it passes
            // unchanged.
            throw;
        } catch (const std::runtime_error& error) {
            Fail(node, error.what());
        }
    }

    [[noreturn]] void Fail(Node node, std::string_view message) const {
        throw SourceError(file, node.start_mark.line + 1, message);
    }

private:
    // Node ids count from 1. An alias has the id of its anchor's node, so a mistake in shared text
    // is reported at the anchor.
    Node At(int id) const { return document.nodes.start[id - 1]; }

    fs::path file;
    yaml_document_t document;
};

// Makes one layer, brings it to a common loudness and adds it to `mix` once for each start time.
void MixLayer(const Book& book, Node layer, Wave& mix) {
    const Fields fields = book.Mapping(layer, {"sox", "notes", "program", "tempo", "at", "gain"});
    // The two are equal when both fields are there or neither is.
    if (fields.contains("sox") == fields.contains("notes")) book.Fail(layer, "a layer has either 'sox' or 'notes'");
    Wave wave = book.Blaming(layer, [&] {
        if (fields.contains("sox")) return Wave::Synthesize(book.Words(*fields.at("sox")));
        // At the default tempo of 150 quarters a minute, a plain note lasts 60 / 150 / 4 = 0.1
        // seconds.
        return PlayTune(book.Words(*fields.at("notes")), static_cast<int>(book.Number(fields, "program", 0)),
                        book.Number(fields, "tempo", 150));
    });
    // Normalize returns early on silence, so an empty layer would otherwise slip into the mix
    // unnoticed.
    if (wave.IsSilent()) book.Fail(layer, "the layer is silent");
    // Layers start out equally loud, whatever their instrument or filters, so that gains read as a balance.
    wave.Normalize(-30, hearingWindow);

    // In decibels on top of the common loudness: -6 about halves the amplitude.
    const double gain = book.Number(fields, "gain", 0);
    if (!fields.contains("at")) return mix.Mix(wave, 0, gain);
    for (Node time : book.Items(*fields.at("at"))) {
        const double at = book.Value<double>(time, "seconds");
        // A negative time would turn into an enormous unsigned offset in Mix.
        if (at < 0) book.Fail(time, "a layer cannot start before the sound does");
        mix.Mix(wave, at, gain);
    }
}

Wave Cook(const Book& book, Node recipe) {
    const Fields fields = book.Mapping(recipe, {"layers", "effects", "level", "loop"});
    Wave wave;
    if (fields.contains("layers"))
        for (Node layer : book.Items(*fields.at("layers"))) MixLayer(book, layer, wave);
    // A wave without samples counts as silent, so this also catches a missing or empty list.
    if (wave.IsSilent()) book.Fail(recipe, "a sound needs 'layers'");
    if (fields.contains("effects")) book.Blaming(recipe, [&] { wave.Apply(book.Words(*fields.at("effects"))); });

    // A loop must not fade out at its end, so it gets a crossfade in place of the trim. That
    // shortens it: 2 seconds become 1.75.
    if (fields.contains("loop") && book.Value<bool>(*fields.at("loop"), "true or false"))
        wave.CrossfadeEnds(loopOverlap);
    else
        wave.TrimTail();
    // Comes last, because effects, crossfade and trimming all change how loud the sound is.
    wave.Normalize(book.Number(fields, "level", defaultLevel), hearingWindow);
    return wave;
}

}  // namespace

void BakeSounds(const fs::path& file, const fs::path& folder) {
    const Book book(file);
    const Fields sections = book.Mapping(book.Root(), {"parts", "sounds"});  // parts only holds anchors
    if (!sections.contains("sounds")) book.Fail(book.Root(), "expected 'sounds'");

    std::string index;
    // The map is sorted, so sounds are baked and indexed by name, not in the book's order.
    for (const auto& [name, recipe] : book.Mapping(*sections.at("sounds"))) {
        if (!IsAssetName(name)) book.Fail(*recipe, fmt::format("the sound name '{}' is not snake_case", name));
        const Wave wave = Cook(book, *recipe);
        wave.Save(folder / (name + ".wav"));
        index += fmt::format("{0} {0}.wav {1:.4f}\n", name, wave.Seconds());
    }
    WriteFile(folder / indexFile, index);
}

}  // namespace baker
