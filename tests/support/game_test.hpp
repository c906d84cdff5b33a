#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dev/driver/game_driver.hpp"
#include "engine/engine.hpp"

/// A test with a game to drive, not yet booted. The files below tests/content/ are laid over the real content.
/// An exception that the engine caught, and the test did not take, fails the test.
class GameTest : public testing::Test, public engine::Trackable {
protected:
    GameTest();
    ~GameTest() override;

    std::vector<std::string> TakeFaults() { return std::exchange(game.faults, {}); }
    /// A file of the data folder; empty when there is none.
    std::string ReadDataFile(std::string_view name);

    /// The nearest object of that name or path in the scene, active or not. Throws when there is none.
    static engine::Object& Named(std::string_view path);
    template <class T>
    static T& Named(std::string_view path) {
        return Named(path).Require<T>();
    }

    dev::GameDriver game;
};

/// A test of a few parts on their own: the engine and the platform run, but no load-time hook and no boot scene.
class SceneTest : public GameTest {
protected:
    SceneTest() { game.Open(); }

    /// Makes this the running scene, and runs its first frame.
    void LoadScene(std::string_view yaml);
};
