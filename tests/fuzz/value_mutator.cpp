// Changing bytes mostly gives text that is not JSON, which the game turns away at the door. So most changes of a JSON
// input keep its shape, and put awkward values in it.

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/random.hpp"
#include "engine/data/json_reader.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::json;

constexpr int deepestNesting = 16;

const Json awkwardNumbers = Json::parse(
    "[0, 0, 1, -1, -1, 2, -2, 3, 4, 5, 7, 40, 41, 119, 120, 719, 720, 721, 100000, -100000, 2147483647, -2147483648]");
const Json awkwardFractions = Json::parse("[0.0, -0.5, 1e-30, 1e9, -1e9, 3e38, -3e38]");
const Json awkwardTexts = Json::parse(R"([
    "", "0", "-1", "2147483647", "99999999999999999999", "{0}{", "<b><size=1e9>", "../../x", "/", "a\u0000b", "نام",
    "01/01/0001 00:00:00", "12/31/9999 23:59:59", "12/26/2028 10:00:00", "9999-12-31T23:59:59", "http://", "AAAA|"])");
const Json otherKinds = Json::parse(R"([null, true, "", 0, 1e300, [], {}, [null], [{}]])");

class Mutator {
public:
    explicit Mutator(unsigned seed) : chance(seed) {}

    bool OneIn(int count) { return chance.Range(0, count) == 0; }

    /// A run of the game is slow, so many values change at once.
    void ChangeSome(Json& root) {
        std::vector<Json*> values;
        Collect(root, values, 0);
        const int rarity = std::max(2, int(values.size()) >> chance.Range(0, 7));
        // Members come before what holds them, whose change would move them.
        for (Json* value : values)
            if (OneIn(rarity)) Change(*value);
    }

private:
    static void Collect(Json& value, std::vector<Json*>& values, int depth) {
        if (value.is_structured() && depth < deepestNesting)
            for (Json& member : value) Collect(member, values, depth + 1);
        values.push_back(&value);
    }

    void Change(Json& value) {
        if (OneIn(200))
            value = AnyOf(otherKinds);
        else if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number())
            value = AnyOf(value.is_number_float() ? awkwardFractions : awkwardNumbers);
        else if (value.is_string())
            value = OneIn(2) ? AnyOf(awkwardTexts) : Json(Garbled(value.get<std::string>()));
        else if (value.is_array() && !value.empty())
            ChangeLength(value);
    }

    void ChangeLength(Json& list) {
        if (OneIn(3))
            list.clear();
        else if (OneIn(2))
            list.erase(std::size_t(chance.Range(0, int(list.size()))));
        else
            list.push_back(AnyOf(list));
    }

    static std::string Garbled(std::string text) {
        const std::size_t size = text.size();
        text.resize(size + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    Json AnyOf(const Json& list) { return list[std::size_t(chance.Range(0, int(list.size())))]; }

    engine::RandomSource chance;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutator mutator(seed);
    Json json;
    try {
        // As the game reads it, so that a tree too deep for writing back is changed byte by byte.
        json = engine::ReadJsonText({reinterpret_cast<const char*>(bytes), size});
    } catch (const engine::JsonError&) {
    }
    if (json.is_structured() && !mutator.OneIn(4)) {
        mutator.ChangeSome(json);
        const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (text.size() <= maxSize) return std::ranges::copy(text, bytes).out - bytes;
    }
    return LLVMFuzzerMutate(bytes, size, maxSize);
}
