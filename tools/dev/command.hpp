#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dev/driver/game_driver.hpp"

namespace dev {

/// One option of a command. A name without dashes is positional, and a `bool` is a flag.
struct Option {
    std::string name;
    std::variant<bool*, int*, std::string*, std::vector<std::string>*> value;
    std::string help;
    bool isRequired = false;
};

/// What the options that every command takes have asked for.
struct CommonOptions {
    GameDriver::Options game;
    int jobs = 1;
};

/// A command of kitchora-dev.
class Command {
public:
    virtual ~Command() = default;

    virtual std::vector<Option> Options() { return {}; }
    /// Prints one JSON object as its last line, and gives true only when what it checks holds.
    /// An exception becomes one line on standard error.
    virtual bool Run(const CommonOptions& common) = 0;
};

struct CommandInfo {
    std::string name, help;
    std::unique_ptr<Command> command;
};

inline std::vector<CommandInfo>& Commands() {
    static std::vector<CommandInfo> commands;
    return commands;
}

/// `const CommandRegistration<Check> registration("check", "Loads all content");`
template <class T>
struct CommandRegistration {
    CommandRegistration(std::string name, std::string help) {
        Commands().push_back({std::move(name), std::move(help), std::make_unique<T>()});
    }
};

}  // namespace dev
