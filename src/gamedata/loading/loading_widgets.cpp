/*
 * Two components that fill in text and image: one draws a tip on activation and writes it behind a
 * prefix, the other sets its sprite once, on creation.
 */
#include "gamedata/loading/loading_widgets.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

namespace {
const engine::Registration<TipsText, LoadingSpriteSetter> registration;
}

void TipsText::Describe(engine::Schema& schema) {
    schema.Required("target", target);
    schema.Field("prefix", prefix);
}

void TipsText::OnCreate() {
    // On a first run, the language can be settled while the first tip is up.
    engine::Localization::Changed().Add(this, &TipsText::Refresh);
}

void TipsText::OnActivate() {
    const auto terms = engine::Localization::TermsOf("Tips/Tips");
    // The draw ignores the last tip, so one can come twice running. Keeping the term, not its
    // text, lets `Refresh` translate it anew.
    tip = terms.empty() ? engine::Term() : engine::Term(engine::Random::Pick(terms));
    Refresh();
}

void TipsText::Refresh() {
    target->SetText(tip ? prefix.Translate() + tip.Translate() : "");
}

void LoadingSpriteSetter::Describe(engine::Schema& schema) {
    schema.Field("globalSprite", globalSprite);
}

void LoadingSpriteSetter::OnCreate() {
    Owner().Require<engine::Image>().Show(globalSprite);
}
