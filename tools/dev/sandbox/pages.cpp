/*
 * Builds complete HTML documents as strings. Each public function makes its own body and hands it
 * to Page, which adds the style, the heading and the notice. Page escapes the title but inserts
 * body and head as they stand, so its callers must escape their values first.
 */
#include "dev/sandbox/pages.hpp"

#include <fmt/format.h>

namespace dev::pages {
namespace {

constexpr std::string_view style = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #2f9c95; color: #4a2a17;
       font: 20px sans-serif; text-align: center }
main { max-width: 26em; padding: 1em 3em 2em; border: 6px solid; border-radius: 32px; background: #fff4dc }
button, a { display: inline-block; margin: .4em; padding: .6em 1.6em; border: 4px solid #4a2a17; border-radius: 20px;
            background: #58b531; color: #fff; font: bold 1em sans-serif; text-decoration: none; cursor: pointer }
.cancel { background: #e0523d }
small { display: block; margin-top: 1.5em }
)";

// Writes the five special characters as numeric references, a double quote as &#34; for instance,
// so the result fits both in text and inside a quoted attribute.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (std::string_view("&<>\"'").find(character) == std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("&#{};", int{character});
    }
    return escaped;
}

std::string Page(std::string_view title, std::string_view bodyHtml, std::string_view headHtml = "") {
    return fmt::format(R"(<!doctype html>
<meta charset="utf-8"><title>Kitchora sandbox</title>{}<style>{}</style>
<main><h1 dir="auto">{}</h1>
{}
<small>This is Kitchora's sandbox. No real money moves.</small></main>
)",
                       headHtml, style, Escaped(title), bodyHtml);
}

}  // namespace

// The token travels in the query of each button's address. Sandbox::VisitPaymentPage searches for
// these formaction attributes, so their form must change together with its pattern.
std::string Checkout(const Payment& payment) {
    return Page(payment.displayName, fmt::format(R"(<p>{0} rials</p>
<form method="post">
<button formaction="/payment/pay?token={1}">Pay</button>
<button formaction="/payment/cancel?token={1}" class="cancel">Cancel</button>
</form>)",
                                                 Escaped(payment.price), Escaped(payment.token)));
}

// A settled payment also reads "Paid", since only Cancelled is told apart. The browser follows the
// link by itself after one second.
std::string Outcome(const Payment& payment) {
    const std::string link = Escaped(payment.callback);
    return Page(payment.state == Payment::State::Cancelled ? "Cancelled" : "Paid",
                fmt::format(R"(<a href="{}">Back to the game</a><p>Or just switch to its window.</p>)", link),
                fmt::format(R"(<meta http-equiv="refresh" content="1;url={}">)", link));
}

std::string Message(std::string_view title, std::string_view text) {
    return Page(title, fmt::format("<p>{}</p>", Escaped(text)));
}

}  // namespace dev::pages
