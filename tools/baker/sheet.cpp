/*
 * Reads an SVG sheet together with the files that it draws on, and checks them before anything is
 * rendered. ReadSheet loads the inputs, has CheckIds compare their ids, joins their markup into
 * one string of definitions, and reads a sprite from each top-level group of the sheet that has an
 * id. The list of files runs from the shared file to the sheet itself, and later steps count on
 * the sheet being last. XML nodes belong to their SvgFile, while the resulting Sheet holds copies
 * and outlives them.
 */
#include "sheet.hpp"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace baker {
namespace {

// libxml2 gives null for text that is absent, and a string_view must not be made from that. The
// view borrows the document's memory.
std::string_view View(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// libxml2 keeps a value in child nodes, and an empty value has none.
std::string_view ValueOf(const xmlAttr& attribute) {
    return attribute.children ? View(attribute.children->content) : "";
}

// Tells a missing attribute (nothing) from an empty one (an empty string).
std::optional<std::string> Attribute(const xmlNode& element, std::string_view name) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next)
        if (View(attribute->name) == name) return std::string(ValueOf(*attribute));
    return std::nullopt;
}

/// The id that an attribute points at, or nothing.
std::string_view ReferenceIn(const xmlAttr& attribute) {
    constexpr std::string_view url = "url(#";
    std::string_view value = ValueOf(attribute);
    // The namespace prefix is not part of the name, so xlink:href matches too.
    if (View(attribute.name) == "href" && value.starts_with('#')) return value.substr(1);
    // The reference may stand within a longer value: "fill:url(#glow)" gives "glow".
    const size_t start = value.find(url);
    if (start == value.npos) return {};
    value.remove_prefix(start + url.size());
    return value.substr(0, value.find(')'));
}

class SvgFile {
public:
    explicit SvgFile(const fs::path& file) : file(file) {
        // The parser reads on after a fault; the first one is the one to mend.
        std::optional<std::pair<int, std::string>> fault;
        // Warnings are let through. The parameter is auto so that the lambda fits the handler's
        // type whether or not that has a const error.
        xmlSetStructuredErrorFunc(&fault, [](void* context, auto error) {
            auto& first = *static_cast<decltype(fault)*>(context);
            if (!first && error->level >= XML_ERR_ERROR) first.emplace(error->line, error->message);
        });
        const std::string text = ReadFile(file);
        // BIG_LINES keeps line numbers beyond 65535 right, which the messages rely on; NONET stops
        // the parser from fetching anything over the network.
        document.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_BIG_LINES));
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        // The parser's messages end in a line break, so only the first line is kept.
        if (fault) throw SourceError(file, fault->first, fault->second.substr(0, fault->second.find('\n')));
        if (!document || View(Root().name) != "svg") throw SourceError(file, 1, "expected an <svg> document");
    }

    const fs::path& Path() const { return file; }
    const xmlNode& Root() const { return *xmlDocGetRootElement(document.get()); }

    // Visits the elements below the root, but not the root itself, whose tag does not reach the
    // definitions either.
    void ForEachElement(const std::function<void(const xmlNode&)>& visit) const { Walk(Root(), visit); }

    /// All that the root holds, as markup.
    std::string Content() const {
        const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
        // Leaves out the root's tag, and with it the namespaces declared there; the document that
        // Layers builds declares SVG and XLink anew.
        for (xmlNode* node = Root().children; node; node = node->next)
            xmlNodeDump(buffer.get(), document.get(), node, 0, 0);
        return std::string(View(xmlBufferContent(buffer.get())));
    }

    std::string PlaceOf(const xmlNode& node) const {
        return fmt::format("{}:{}", file.filename().string(), xmlGetLineNo(&node));
    }

    [[noreturn]] void Fail(const xmlNode& node, std::string_view message) const {
        throw SourceError(file, xmlGetLineNo(&node), message);
    }

private:
    // Parents come before their children, in document order.
    static void Walk(const xmlNode& parent, const std::function<void(const xmlNode&)>& visit) {
        for (const xmlNode* node = parent.children; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE) continue;
            visit(*node);
            Walk(*node, visit);
        }
    }

    fs::path file;
    // Makes an SvgFile movable but not copyable. A move leaves the document where it is, so its
    // nodes keep their addresses.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, xmlFreeDoc};
};

/// The renderer silently takes the first of two ids and skips what it cannot find, so both are caught here.
void CheckIds(const std::vector<SvgFile>& files) {
    // Maps each id to where it was first seen. All files share one map because their markup ends
    // up in one document. std::less<> allows lookups by string_view.
    std::map<std::string, std::string, std::less<>> places;
    for (const SvgFile& svg : files) {
        svg.ForEachElement([&](const xmlNode& element) {
            const auto id = Attribute(element, "id");
            // A refused emplace leaves the earlier entry alone, so the message can name its place.
            // The later file gets the blame, which for a clash with the sheet is the sheet.
            if (id && !places.emplace(*id, svg.PlaceOf(element)).second)
                svg.Fail(element, fmt::format("the id '{}' is already used at {}", *id, places[*id]));
        });
    }
    const SvgFile& sheet = files.back();
    // Runs after all ids are known, so a reference may point forwards or into another file.
    sheet.ForEachElement([&](const xmlNode& element) {
        for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
            const std::string_view id = ReferenceIn(*attribute);
            if (!id.empty() && !places.contains(id)) sheet.Fail(element, fmt::format("unknown id '{}'", id));
        }
    });
}

// Reads exactly `count` numbers, or nothing if the attribute is missing. With a count of 4, "1 2
// 3" fails because the stream runs dry, and "1 2 3 4 5" because "5" is left over.
template <size_t count>
std::optional<std::array<double, count>> Numbers(const SvgFile& svg, const xmlNode& element, std::string_view name,
                                                 std::string_view expected) {
    const auto text = Attribute(element, name);
    if (!text) return std::nullopt;
    std::istringstream words(*text);
    std::array<double, count> numbers{};
    for (double& number : numbers) words >> number;
    if (std::string rest; !words || words >> rest)
        svg.Fail(element, fmt::format("{} must be \"{}\", not \"{}\"", name, expected, *text));
    return numbers;
}

SheetSprite ReadSprite(const SvgFile& svg, const xmlNode& group, const std::string& name) {
    if (!IsAssetName(name)) svg.Fail(group, fmt::format("the sprite name '{}' is not snake_case", name));
    SheetSprite sprite;
    sprite.name = name;
    sprite.line = xmlGetLineNo(&group);

    if (const auto box = Numbers<4>(svg, group, "data-box", "x y width height")) {
        const auto [x, y, width, height] = *box;
        // Rasterize divides by both, so neither may be 0.
        if (width <= 0 || height <= 0) svg.Fail(group, "data-box must have a width and a height above 0");
        sprite.box = Box{x, y, width, height};
    }
    // Comes after the box, which the slices are checked against. In a box 40 wide, 15 on the left
    // and 20 on the right fit; 25 and 20 do not.
    if (const auto slices = Numbers<4>(svg, group, "data-slice", "left top right bottom")) {
        const auto [left, top, right, bottom] = sprite.slices = *slices;
        if (!sprite.box) svg.Fail(group, "data-slice needs a data-box to measure from");
        if (std::ranges::min(*slices) < 0 || left + right > sprite.box->width || top + bottom > sprite.box->height)
            svg.Fail(group, "data-slice does not fit in data-box");
    }
    if (const auto scale = Numbers<1>(svg, group, "data-scale", "a number")) {
        sprite.scale = scale->front();
        // Boxes are turned from pixels into canvas units by dividing by the scale.
        if (sprite.scale <= 0) svg.Fail(group, "data-scale must be above 0");
    }
    return sprite;
}

// The sheet is parsed first, because its root names the others, but goes last into the list. The
// sheets it names are looked up beside the shared file, and their own data-uses are not followed.
std::vector<SvgFile> ReadInputs(const fs::path& file, const fs::path& sharedFile) {
    SvgFile sheet(file);
    std::vector<SvgFile> files;
    files.emplace_back(sharedFile);
    std::istringstream names(Attribute(sheet.Root(), "data-uses").value_or(""));
    for (std::string name; names >> name;) {
        const fs::path used = sharedFile.parent_path() / (name + ".svg");
        if (!fs::exists(used)) sheet.Fail(sheet.Root(), fmt::format("data-uses names an unknown sheet '{}'", name));
        files.emplace_back(used);
    }
    files.push_back(std::move(sheet));
    return files;
}

}  // namespace

Sheet ReadSheet(const fs::path& file, const fs::path& sharedFile) {
    const std::vector<SvgFile> files = ReadInputs(file, sharedFile);
    CheckIds(files);

    Sheet sheet;
    sheet.file = file;
    for (const SvgFile& input : files) {
        sheet.inputs.push_back(input.Path());
        // The sheet's own groups go in here as well. Nothing within <defs> is drawn until a <use>
        // points at it, so each sprite can be drawn alone.
        sheet.definitions += fmt::format("<defs>{}</defs>", input.Content());
    }
    const SvgFile& svg = files.back();
    // Looks at direct children only: a group inside a sprite is part of it, and a top-level group
    // without an id is no sprite.
    for (const xmlNode* node = svg.Root().children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || View(node->name) != "g") continue;
        if (const auto name = Attribute(*node, "id")) sheet.sprites.push_back(ReadSprite(svg, *node, *name));
    }
    return sheet;
}

}  // namespace baker
