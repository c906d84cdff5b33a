#pragma once

#include <string>
#include <vector>

namespace engine {

/// Times a piece of the seldom and slow work that can make one frame longer than the rest: shaping, uploads, copies.
/// A scope inside another takes its own share out of the outer one's, so that each is counted once. It measures this
/// thread's processor time, for whatever run the thread has, since a renderer outlives its run.
class Cost {
public:
    /// `what` names the work, and must outlive the thread: a literal.
    explicit Cost(const char* what);
    ~Cost();
    Cost(const Cost&) = delete;
    Cost& operator=(const Cost&) = delete;

    struct Share {
        /// The names of the scopes, outermost first, as in "copying / shaping".
        std::string path;
        double milliseconds;
    };
    /// Every scope's own time since the last `Restart`, the largest first.
    static std::vector<Share> Shares();
    static void Restart();

private:
    int outer;
    double start;
    /// Of the scopes inside this one.
    double innerMilliseconds = 0;
    Cost* enclosing;
};

}  // namespace engine
