/*
 * Builds a random name from a first name, with an adjective before it and a number after it, each
 * added by its own chance.
 */
#include "foundation/names/username_generator.hpp"

#include "belko_assets/math/math_utilities.hpp"

using engine::Random;

namespace {
const engine::Registration<UsernameGenerator> registration;
}

void UsernameGenerator::Describe(engine::Schema& schema) {
    schema.Required("firstNames", firstNames);
    schema.Field("adjectiveProbability", adjectiveProbability);
    schema.Required("adjectives", adjectives);
    schema.Field("numberProbability", numberProbability);
    schema.Field("numberRange", numberRange);
    schema.Action("Test", &UsernameGenerator::Test);
}

std::string UsernameGenerator::Generate() const {
    const bool hasAdjective = Random::Value() < adjectiveProbability;
    const bool hasNumber = Random::Value() < numberProbability;
    // Both words are drawn, even when the adjective goes unused.
    const std::string firstName = firstNames->GetRandom(), adjective = adjectives->GetRandom();
    std::string name = hasAdjective ? adjective + firstName : firstName;
    if (!hasNumber) return name;

    const int number = Random::Range(int(numberRange.x), int(numberRange.y) + 1);
    // Allows up to two leading zeros: 7 has one digit, so a width of 1 to 3 gives 7, 07 or 007.
    // The sign is written apart, because it would otherwise use up a place of the width.
    const int width = BelkoAssets::Utilities::MathUtilities::Digits(number) + Random::Range(0, 3);
    return fmt::format("{}{}{:0{}}", name, number < 0 ? "-" : "", std::abs(number), width);
}

void UsernameGenerator::Test() const {
    engine::Log::Info("Generated username: {}", Generate());
}
