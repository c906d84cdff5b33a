#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace dev {

/// What `kitchora-dev check` has found.
struct CheckReport {
    /// Each starts with a file and line.
    std::set<std::string> errors;
    /// These join "errors" in the last line.
    std::map<std::string, int> counts;
};

/// A rule that spans several assets, run once all have loaded. Rules about one asset or component belong in its own
/// `Check`. Declare it at namespace scope: `const ContentRule uniqueNames([](CheckReport& report) { ... });`
class ContentRule {
public:
    using Rule = void (*)(CheckReport&);
    explicit ContentRule(Rule rule) { All().push_back(rule); }

    static std::vector<Rule>& All() {
        static std::vector<Rule> rules;
        return rules;
    }
};

}  // namespace dev
