#pragma once

#include <string>

#include "engine/engine.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace BelkoAssets::ToastSystem {

/// The scene's one message strip. A new message replaces the last at once; the strip's animation takes it away.
class Toast : public engine::Component {
public:
    /// Null in a scene without one, where `TryShow` does nothing.
    static Toast* Instance();
    static void TryShow(const engine::Term& localizedString, const engine::TextParameters& parameters = {});
    static void TryShow(const std::string& message);

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    void Show(const engine::Term& localizedString, const engine::TextParameters& parameters = {});
    void Show(const std::string& message);

private:
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Text> text;
};

/// Lets data show a toast: `notices/toast.TryShow(UI/Locked)`.
class ToastHelper : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    /// `message` is a term's key or a raw text.
    static void TryShow(const std::string& message);
};

}  // namespace BelkoAssets::ToastSystem

/// A small bubble that pops up over something, to say what it is.
class ToastPopup : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void ShowPopup(engine::Vec2 worldPosition, const std::string& text);
    void ClosePopup() { Owner().SetActive(false); }

private:
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Animator> animator;
};
