/*
 * Sets the application's target to 120 frames a second.
 */
#pragma once

#include "engine/core/application.hpp"

struct TargetFrameRateSetter {
    static void SetFrameRate() { engine::Application::Current().SetTargetFrameRate(120); }
};
