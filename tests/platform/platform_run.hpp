/*
 * Drives an engine application over simulated desktop services, so that a test can boot it, step
 * it frame by frame and restart it. A second Boot replaces the application but keeps the folder
 * and the log, so what one run stored on disk is there for the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/desktop_services.hpp"
#include "platform/services.hpp"

namespace platform {

/// An application with no scene, on a data folder that outlives its restarts.
class PlatformRun : public testing::Test, public engine::Trackable {
protected:
    /// Kills the run, if there is one, and starts another.
    void Boot(Settings settings = {}) { Boot(DesktopOptions::Simulated(folder.Path(), std::move(settings))); }

    void Boot(DesktopOptions options) {
        application.emplace(engine::Application::Options{.shareFolder = {}, .now = engine::DateTime(2026, 3, 1, 10)});
        engine::Log::Written().Add(this, [this](engine::LogLevel, std::string_view line) { (log += line) += '\n'; });
        ASSERT_TRUE(InstallDesktopServices(*application, std::move(options)));
    }

    void Step() { application->Step(1.0f / 60); }

    template <class T>
    Task<T> Finish(Task<T> task) {
        // The limit is real time, since steps run as fast as they can; a task that hangs fails the
        // test instead of blocking it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) Step();
        EXPECT_TRUE(task.IsDone());
        return task;
    }

    std::string OnDisk(std::string_view name) const {
        std::ostringstream text;
        // A missing file gives an empty string.
        text << std::ifstream(folder.Path() / name).rdbuf();
        return text.str();
    }

    TemporaryFolder folder;
    std::string log;
    std::optional<engine::Application> application;
};

}  // namespace platform
