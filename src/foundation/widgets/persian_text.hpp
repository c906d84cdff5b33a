#pragma once

#include "engine/text/text.hpp"

/// A text that can give each letter its own hue. Joining the letters needs no help: every `Text` does that.
class PersianText : public engine::Text {
public:
    void Describe(engine::Schema& schema) override;
    void OnLateFrame() override;

private:
    bool multiColor = false;
    std::string lastText;
};
