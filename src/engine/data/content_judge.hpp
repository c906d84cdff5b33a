#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace engine {

class Entity;

/// Judges content by the rules that it must keep beyond being readable: each entity's `Check`, run on all that its
/// files stand for once they have been loaded. `kitchora-dev check` judges the whole content so, and a downloaded
/// folder is judged so before the game uses it: a download may hold nothing that the shipped content may not.
class ContentJudge {
public:
    /// Each starts with a content file and line.
    std::set<std::string> problems;
    /// Told of each entity that is inspected.
    std::function<void(const Entity&)> seen;

    /// Loads what a file stands for, by its name below content/ ("scenes/boot", "assets/economy"): the assets of an
    /// asset file, and the scene of a scene file, which it inspects. A template file is only read, as its templates are
    /// built where they are used. A file that others are worked out from, as a kitchen's blueprint, stands for those.
    void Load(const std::string& file);
    /// The entity's `Check`, and those of an object's components and children.
    void Inspect(Entity& entity);
    /// Runs a step, taking each line of what it throws as a problem.
    void Try(const std::function<void()>& step);

    /// Judges a folder shaped like content/ that has just been added, loading what its files stand for for the time of
    /// the judgement alone. Throws a `ContentError` with every problem.
    static void JudgeFolder(const std::filesystem::path& folder);
};

}  // namespace engine
