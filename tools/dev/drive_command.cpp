/*
 * Plays commands against a windowless game: a line of standard input is split into a verb and the
 * rest, run by Perform, and answered with one line of JSON on standard output. Run first stores a
 * starting player if an option asks for one, then boots and loops until the input ends. Answer
 * stands between the two and turns exceptions and logged faults into an answer whose "ok" is
 * false. Log lines go to standard error, apart from the answers.
 */
#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "dev/command.hpp"
#include "dev/player/automatic_player.hpp"
#include "gamedata/loading/loading_manager.hpp"

namespace dev {
namespace {

using Json = nlohmann::ordered_json;

/// Exactly `count` numbers, or nothing.
std::optional<std::vector<double>> TryNumbers(const std::string& text, std::size_t count) {
    std::istringstream words(text);
    std::vector<double> numbers(count);
    for (double& number : numbers)
        if (!(words >> number)) return std::nullopt;
    // Leftover text fails as well: for a count of 2, "640 360" passes but "640 360 5" gives
    // nothing, so `tap` would take it as a pattern.
    std::string rest;
    return words >> rest ? std::nullopt : std::optional(numbers);
}

std::vector<double> Numbers(const std::string& text, std::size_t count) {
    if (auto numbers = TryNumbers(text, count)) return *numbers;
    throw std::runtime_error(fmt::format("expected {} number(s), found '{}'", count, text));
}

// Pixels are cut to whole numbers, and can be sent back as `tap x y`.
Json Look() {
    Json taps = Json::array();
    for (auto& tap : FindTaps()) taps.push_back({{"path", tap.path}, {"x", int(tap.pixel.x)}, {"y", int(tap.pixel.y)}});
    return {{"scene", engine::EnumName(LoadingManager::CurrentScene())},
            {"sceneFile", engine::Scenes::Current().Name()},
            {"loading", LoadingManager::IsLoading()},
            {"texts", VisibleTexts()},
            {"taps", taps}};
}

/// Gives what the answer holds besides "ok".
Json Perform(GameDriver& game, const std::string& verb, const std::string& rest) {
    // Ends the process on the spot, with no answer, destructor or save. It comes before the check
    // below, so it works after the game has quit too.
    if (verb == "kill") std::_Exit(0);
    if (!game.IsRunning()) throw std::runtime_error("the game has quit");

    if (verb == "look") return Look();
    if (verb == "play") {
        const LevelOutcome outcome = AutomaticPlayer(game, SkillNamed(rest.empty() ? "skilled" : rest)).PlayLevel();
        return {{"won", outcome.isWon}, {"score", outcome.score}};
    }
    if (verb == "wait") {
        game.Wait(float(Numbers(rest, 1)[0]));
    } else if (verb == "tap") {
        // Two numbers are tapped as a pixel, whether or not anything is there; other text is a
        // pattern, and must have a target in this very frame.
        if (const auto at = TryNumbers(rest, 2))
            game.TapAt({(*at)[0], (*at)[1]});
        else if (!game.TryTap(rest))
            throw std::runtime_error(fmt::format("no tap would reach '{}' now", rest));
    } else if (verb == "drag") {
        const auto ends = Numbers(rest, 4);
        game.Drag({ends[0], ends[1]}, {ends[2], ends[3]});
    } else if (verb == "back") {
        game.Back();
    } else if (verb == "type") {
        game.Type(rest);
    } else if (verb == "focus" && (rest == "on" || rest == "off")) {
        game.SetFocus(rest == "on");
    } else if (verb == "link") {
        game.OpenLink(rest);
    } else if (verb == "clock") {
        game.ShiftClock(engine::TimeSpan::FromSeconds(Numbers(rest, 1)[0]));
    } else if (verb == "zone" && !rest.empty()) {
        game.SetZone(rest);
    } else if (verb == "shot") {
        game.SavePng(rest);
    } else {
        // Known verbs with an unfit argument end up here too, such as "focus maybe" or "zone"
        // without a name.
        throw std::runtime_error(fmt::format("unknown command '{} {}'", verb, rest));
    }
    return Json::object();
}

class Drive : public Command {
    // Here -1 means "not given", so that 0 coins or gems can be asked for.
    int level = 1, coins = -1, gems = -1;
    bool hasOffersAhead = false;

    std::vector<Option> Options() override {
        return {{"--from", &level, "Starts as a player who has won all levels before this one"},
                {"--coins", &coins, "With that many coins"},
                {"--gems", &gems, "With that many gems"},
                {"--offers-ahead", &hasOffersAhead, "With the shop's offers still to come, which open of themselves"}};
    }

    bool Run(const CommonOptions& common) override {
        GameDriver game(common.game);
        // SetUpPlayer opens and kills a run of its own, so it must come before Boot, which then
        // finds the save in the same data folder.
        if (level > 1 || coins >= 0 || gems >= 0 || hasOffersAhead) {
            PlayerSetup player{.level = level, .hasOffersAhead = hasOffersAhead};
            if (coins >= 0) player.coins = coins;
            if (gems >= 0) player.gems = gems;
            game.SetUpPlayer(player);
        }
        game.Boot();
        for (std::string line; std::getline(std::cin, line);) {
            std::istringstream words(line);
            std::string verb, rest;
            if (!(words >> verb)) continue;
            // The rest keeps its inner spaces, so typed text and patterns may have several words.
            std::getline(words >> std::ws, rest);
            // Flushed at once: whoever drives the game waits for each answer before it sends the next line.
            std::cout << Answer(game, verb, rest).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
                      << std::flush;
        }
        game.Quit();
        for (auto& fault : game.faults) fmt::print(stderr, "{}\n", fault);
        return !hasFaulted && game.faults.empty();
    }

    Json Answer(GameDriver& game, const std::string& verb, const std::string& rest) {
        Json answer{{"ok", true}};
        try {
            answer.update(Perform(game, verb, rest));
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
        }
        for (auto& line : std::exchange(game.log, {})) fmt::print(stderr, "{}\n", line);
        if (game.faults.empty()) return answer;
        // An exception from Perform alone, as for a tap without a target, does not get here and
        // leaves the result of Run as it was.
        hasFaulted = true;
        const Json fault{{"ok", false}, {"error", game.faults.front()}, {"faults", game.faults.size()}};
        game.faults.clear();
        // Overwrites "ok" but keeps the other results, so a level played with faults still tells
        // its score.
        answer.update(fault);
        return answer;
    }

    // Needed because Answer clears the faults it has reported, so that each is told once.
    bool hasFaulted = false;
};

const CommandRegistration<Drive> registration("drive", "Plays commands from standard input");

}  // namespace
}  // namespace dev
