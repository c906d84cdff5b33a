#pragma once

#include "engine/text/text.hpp"

/// A text in Persian or Arabic letters, shown so in every language: its digits are always those of the script, as
/// Arabic writes them while the game is in Arabic and as Persian does otherwise. It can give each letter its own hue.
/// Joining the letters needs no help: every `Text` does that.
class PersianText : public engine::Text {
public:
    void Describe(engine::Schema& schema) override;

private:
    engine::Markup Prepare(const std::string& text) const override;

    /// A rainbow from the first letter to the last, ending in red.
    bool multiColor = false;
};
