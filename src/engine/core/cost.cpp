/*
 * Keeps a tree of nested scopes for each thread and charges every scope with its own processor
 * time. Constructing a Cost enters a node and destroying it leaves that node, so scopes must end
 * in the reverse order of their start.
 */
#include "engine/core/cost.hpp"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace engine {
namespace {

/// One way in which the scopes nest. Kept across frames, so that a frame that repeats another allocates nothing.
struct Nesting {
    const char* what;
    // An index into `nodes`, or -1 for an outermost scope. Indices survive the vector's growth,
    // which pointers would not.
    int outer;
    double milliseconds;
};

struct Meter {
    std::vector<Nesting> nodes;
    Cost* innermost = nullptr;
    int current = -1;
};

thread_local Meter meter;

double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Names are compared as text, so equal literals from different places share a node, but only under
// the same outer one.
int NodeFor(const char* what, int outer) {
    for (std::size_t i = 0; i < meter.nodes.size(); ++i)
        if (meter.nodes[i].outer == outer && std::string_view(meter.nodes[i].what) == what) return int(i);
    meter.nodes.push_back({what, outer, 0});
    return int(meter.nodes.size()) - 1;
}

std::string PathOf(int node) {
    std::string path = meter.nodes[node].what;
    for (int outer = meter.nodes[node].outer; outer >= 0; outer = meter.nodes[outer].outer)
        path = std::string(meter.nodes[outer].what) + " / " + path;
    return path;
}

}  // namespace

Cost::Cost(const char* what) : outer(meter.current), enclosing(meter.innermost) {
    meter.current = NodeFor(what, outer);
    meter.innermost = this;
    start = ProcessorMilliseconds();
}

Cost::~Cost() {
    const double whole = ProcessorMilliseconds() - start;
    // If a scope takes 10 ms and one inside it 4, the inner books 4 and the outer 6. The whole
    // time is passed outward, since it already includes anything deeper.
    meter.nodes[meter.current].milliseconds += whole - innerMilliseconds;
    if (enclosing) enclosing->innerMilliseconds += whole;
    meter.current = outer;
    meter.innermost = enclosing;
}

std::vector<Cost::Share> Cost::Shares() {
    std::vector<Share> shares;
    for (std::size_t i = 0; i < meter.nodes.size(); ++i)
        if (meter.nodes[i].milliseconds > 0) shares.push_back({PathOf(int(i)), meter.nodes[i].milliseconds});
    std::ranges::sort(shares, std::greater(), &Share::milliseconds);
    return shares;
}

// Only the times are cleared: open scopes still hold indices into the nodes. A scope open across
// this call books its full time when it ends.
void Cost::Restart() {
    for (Nesting& node : meter.nodes) node.milliseconds = 0;
}

}  // namespace engine
