#pragma once

#include <string>

/// How many times in a row each level of the main path has been lost or left.
class ConsecutiveLossCount {
public:
    /// A load-time hook: counts from now until the run ends.
    static void Initialize();

    static std::string GetPreferenceKey(int levelIndex);
    static int Get(int levelIndex);
    /// 0 deletes the key.
    static void Set(int levelIndex, int value);

private:
    static void WinEventHandler();
    static void LoseEventHandler();
};
