#pragma once

#include "engine/core/component.hpp"

namespace engine {

/// Marks the part of a window that comes up to ask before gems, money or energy are spent. Its button may lie where
/// the one that opened it was, so the second click of a double click on that one does not answer it.
class SpendConfirmation : public Component {
public:
    void OnActivate() override;
};

}  // namespace engine
