/*
 * Turns values described by a FieldType into JSON text and lays JSON text over such values. Both
 * directions recurse over the kind of field: Read changes the value in place, and Write builds an
 * ordered tree that is then dumped as text. Reading is lenient about spelling, taking numbers and
 * booleans in quotes, but throws JsonError when a shape or range does not fit. A throw can leave
 * the value partly changed, so callers that need the old one must read into a copy.
 */
#include "engine/data/json.hpp"

#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/json_reader.hpp"

namespace engine::detail {
namespace {

using Json = nlohmann::json;
/// Written members keep the order of `Describe`.
using OrderedJson = nlohmann::ordered_json;
using Kind = FieldType::Kind;

[[noreturn]] void FailExpecting(std::string_view expected, const Json& found) {
    throw JsonError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

/// Numbers and booleans are also taken when they come in quotes.
Json Unquoted(const Json& json) {
    // The length limit keeps long texts from being parsed a second time. A quoted 12 becomes the
    // number 12, whereas a word such as abc becomes a discarded value, which is neither number nor
    // boolean, instead of raising an exception.
    const bool mayBeValue = json.is_string() && json.get_ref<const std::string&>().size() < 40;
    return mayBeValue ? Json::parse(json.get_ref<const std::string&>(), nullptr, false) : json;
}

template <class Number>
Number ReadNumber(const Json& json) {
    const Json number = Unquoted(json);
    // The message names the type of the original JSON, so a bad text is reported as a string and
    // not as a discarded value.
    if (!number.is_number()) FailExpecting("a number", json);
    const auto wide = number.get<long double>();
    using Limits = std::numeric_limits<Number>;
    // Checked while still wide, before the narrowing cast: 3000000000 is refused for a 32-bit int
    // instead of turning into another number.
    if (wide < Limits::lowest() || wide > Limits::max()) throw JsonError("a number is out of range");
    // 2.0 passes as the whole number 2, while 2.5 is refused.
    if (Limits::is_integer && wide != std::floor(wide)) throw JsonError("expected a whole number, found a fraction");
    return Number(wide);
}

bool ReadBool(const Json& json) {
    const Json value = Unquoted(json);
    // 0 is false and other whole numbers are true; 1.0 counts as a fraction type and is refused
    // below.
    if (value.is_number_integer()) return value != 0;
    if (!value.is_boolean()) FailExpecting("true or false", json);
    return value;
}

std::string ReadText(const Json& json) {
    if (json.is_structured()) FailExpecting("a text", json);
    // A number or boolean becomes its JSON spelling, so 12 is read as the text "12".
    return json.is_string() ? json.get<std::string>() : json.dump();
}

// A name is turned into its position in type.names plus lowestNamedValue, so the third name gives
// lowestNamedValue + 2. Text that matches no name goes on to ReadNumber, which accepts a quoted
// number and refuses the rest. The value must be as large as an int, since that many bytes are
// written.
void ReadEnumeration(void* value, const FieldType& type, const Json& json) {
    const bool isName = json.is_string() && !json.get_ref<const std::string&>().empty();
    const auto named = isName ? std::ranges::find(type.names, ReadText(json)) : type.names.end();
    const int number =
        named != type.names.end() ? int(named - type.names.begin()) + lowestNamedValue : ReadNumber<int>(json);
    std::memcpy(value, &number, sizeof number);
}

void Read(void* value, const FieldType& type, const Json& json) {
    // Null leaves the value alone at every level: a null list element keeps the default that reset
    // gave it, and a missing x or y of a vector, passed on as null, keeps its old number.
    if (json.is_null()) return;
    const bool wantsObject = type.kind == Kind::record || type.kind == Kind::map || type.kind == Kind::vector;
    if (wantsObject && !json.is_object()) FailExpecting("an object", json);
    switch (type.kind) {
        case Kind::boolean: *static_cast<bool*>(value) = ReadBool(json); break;
        case Kind::integer: *static_cast<int*>(value) = ReadNumber<int>(json); break;
        case Kind::longInteger: *static_cast<long*>(value) = ReadNumber<long>(json); break;
        case Kind::real: *static_cast<float*>(value) = ReadNumber<float>(json); break;
        case Kind::longReal: *static_cast<double*>(value) = ReadNumber<double>(json); break;
        case Kind::text: *static_cast<std::string*>(value) = ReadText(json); break;
        case Kind::enumeration: ReadEnumeration(value, type, json); break;
        case Kind::vector:
            Read(&static_cast<Vec2*>(value)->x, FieldTypeOf<float>(), json.value("x", Json()));
            Read(&static_cast<Vec2*>(value)->y, FieldTypeOf<float>(), json.value("y", Json()));
            break;
        case Kind::optional:
            // An empty optional gets an element to read into, and a filled one is merged with what
            // it holds. As null has returned above, JSON cannot empty an optional.
            if (type.size(value) == 0) type.reset(value, 1);
            Read(type.at(value, 0), type.element(), json);
            break;
        case Kind::list:
            if (!json.is_array()) FailExpecting("an array", json);
            type.reset(value, json.size());
            for (std::size_t i = 0; i < json.size(); ++i) Read(type.at(value, i), type.element(), json[i]);
            break;
        case Kind::map:
            for (auto& member : json.items()) Read(type.atKey(value, member.key()), type.element(), member.value());
            break;
        case Kind::record:
            // The schema is declared in the loop header so that it outlives the walk over its
            // fields.
            for (const Schema schema(value, type); auto& field : schema.Fields())
                if (const auto member = json.find(field.name); member != json.end())
                    Read(field.value, *field.type, *member);
            break;
        default: throw std::logic_error("this kind of field has no JSON form");
    }
}

/// The double with the float's shortest spelling, so that 0.1f is written as 0.1.
double Widened(float value) {
    // Casting 0.1f straight to double would give 0.10000000149011612; going through the text "0.1"
    // gives the double 0.1. JSON has no infinity or NaN, so those are written as 0.
    return OrderedJson::parse(fmt::to_string(std::isfinite(value) ? value : 0.0f)).get<double>();
}

OrderedJson Write(void* value, const FieldType& type) {
    // Starting with the right kind matters for empty values: an empty list is written as [] and an
    // empty map or record as {}, where an unset tree would give null.
    OrderedJson json = type.kind == Kind::list ? OrderedJson::array() : OrderedJson::object();
    switch (type.kind) {
        case Kind::boolean: return *static_cast<bool*>(value);
        case Kind::longInteger: return *static_cast<long*>(value);
        case Kind::real: return Widened(*static_cast<float*>(value));
        case Kind::longReal: return *static_cast<double*>(value);
        case Kind::text: return *static_cast<std::string*>(value);
        case Kind::integer:
        case Kind::enumeration: {
            int number = 0;
            // Copies the bytes because the value may be an enumeration rather than an int; it must
            // have the size of an int.
            std::memcpy(&number, value, sizeof number);
            return number;
        }
        case Kind::vector:
            return {{"x", Widened(static_cast<Vec2*>(value)->x)}, {"y", Widened(static_cast<Vec2*>(value)->y)}};
        case Kind::optional: return type.size(value) > 0 ? Write(type.at(value, 0), type.element()) : OrderedJson();
        case Kind::list:
            for (std::size_t i = 0; i < type.size(value); ++i) json.push_back(Write(type.at(value, i), type.element()));
            return json;
        case Kind::map:
            type.forEach(value, [&](auto& key, void* member) { json[key] = Write(member, type.element()); });
            return json;
        case Kind::record:
            for (const Schema schema(value, type); auto& field : schema.Fields())
                json[std::string(field.name)] = Write(field.value, *field.type);
            return json;
        default: throw std::logic_error("this kind of field has no JSON form");
    }
}

}  // namespace

std::string WriteJson(const void* value, const FieldType& type, bool indented) {
    // The cast is needed because Write takes writable pointers, though it does not change the
    // value. With the replace handler, bytes that are not valid UTF-8 become replacement
    // characters instead of making dump throw.
    return Write(const_cast<void*>(value), type)
        .dump(indented ? 2 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

void ReadJson(void* value, const FieldType& type, std::string_view text) {
    const Json json = ReadJsonText(text);
    // Read would skip a null silently, so a text that is just null has to be refused here.
    if (json.is_null()) FailExpecting("a value", json);
    Read(value, type, json);
}

}  // namespace engine::detail
