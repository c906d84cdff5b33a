#pragma once

#include "engine/engine.hpp"

/// Spans its parent but for a square at one end, which is left free for an icon.
class IndentByHeightFitter : public engine::Component {
public:
    enum class Edge { Left, Right };

    void Describe(engine::Schema& schema) override;
    void OnActivate() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    void Fit();

    Edge edge = Edge::Left;
    float border = 0;
};

/// Announces changes to the part of the screen that no notch or system bar covers.
class SafeAreaChangeDetector : public engine::Component {
public:
    static void OnAfterSceneLoad() { engine::CreateKept<SafeAreaChangeDetector>("SafeAreaChangeDetector"); }
    static engine::Signal<>& OnSafeAreaChanged();

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Rect lastSafeArea;
};
