#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/node.hpp"

namespace engine {

/// The run's authored files. A name is a path below content/ without ".yaml", as in "scenes/boot".
class Content {
public:
    /// Files that are worked out from shorter ones when they are first asked for: each file below `from` stands for
    /// one of the same name below `to`.
    struct Expansion {
        std::string_view from, to;
        /// Is given the name without its folder. Throws `ContentError`.
        NodePtr (*expand)(const std::string& name);
    };
    /// At namespace scope: `const Content::ExpansionRegistration scenes({"mazes", "scenes/mazes", &BuildMaze});`
    struct ExpansionRegistration {
        explicit ExpansionRegistration(Expansion expansion);
    };

    /// Holds content/, baked/ and fonts/.
    static const std::filesystem::path& ShareFolder();
    static void SetShareFolder(const std::filesystem::path& folder);

    /// Adds a folder shaped like content/, whose files win over those already known.
    static void AddRoot(const std::filesystem::path& folder);
    /// Reads every file of such a folder, as a check before it is added. Throws `ContentError` for the first that is
    /// not YAML or reaches too far.
    static void ReadAll(const std::filesystem::path& folder);
    /// Takes such a folder away again: its files are found where they were before it came.
    static void RemoveRoot(const std::filesystem::path& folder);
    /// Adds a file that exists only in memory. One that replaces another also replaces what was worked out from it.
    static void AddFile(const std::string& name, std::string_view yaml);

    static bool Has(std::string_view name);
    /// Null when there is no such file. Throws `ContentError` when it is not YAML.
    static NodePtr Find(std::string_view name);
    /// The entry that an address such as "ui/button" names below `folder`: the key "button" of the file "ui".
    static const Node* FindEntry(std::string_view folder, std::string_view address);
    /// The sorted names of all files below a folder such as "texts".
    static std::vector<std::string> List(std::string_view folder);
    /// The names of the files that are worked out from this one.
    static std::vector<std::string> WorkedOutFrom(std::string_view name);

private:
    std::filesystem::path Locate(std::string_view name) const;
    /// Drops what was read from the files that the folder holds, and what was worked out from them.
    static void ForgetFilesOf(const std::filesystem::path& folder);

    std::filesystem::path shareFolder;
    std::vector<std::filesystem::path> roots;
    std::map<std::string, NodePtr, std::less<>> files;
};

}  // namespace engine
