#include "fuzz/harness.hpp"
#include "platform/links.hpp"

void Fuzz(const std::string& input) {
    static ShortPlay play("");
    dev::GameDriver& game = play.game;
    if (!game.IsRunning()) {
        play.UseGateway(R"({"status": true, "data": []})");
        game.Boot();
        game.WaitForScene();
    }

    game.OpenLink(input);
    platform::OpenUrl(input);  // links that lead out of the game come from remote values
    game.Step();
    if (!game.faults.empty()) Fail(game.faults.front());
    game.log.clear();
}
