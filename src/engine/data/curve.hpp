#pragma once

#include <vector>

namespace engine {

struct Node;

/// A smooth function through keys, constant beyond them. In data: `linear`, `smooth`, `ease_in`, `ease_out`, or a list
/// of `[time, value]` (flat there) and `[time, value, slope]`. The default is `smooth`, from (0, 0) to (1, 1).
class Curve {
public:
    float Evaluate(float time) const;
    void Read(const Node& node);

private:
    struct Key {
        float time, value, slope;
    };
    std::vector<Key> keys{{0, 0, 0}, {1, 1, 0}};
};

}  // namespace engine
