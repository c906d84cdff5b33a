#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A line of a content file.
struct SourceLocation {
    /// As in "assets/events.yaml". The text lives as long as the process.
    const std::string* file = nullptr;
    int line = 0;

    /// As in "content/assets/events.yaml:12".
    std::string ToString() const;
};

/// Broken content. Its message has one line for each fault, each starting with file and line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    ContentError(SourceLocation where, const std::string& message) : runtime_error(where.ToString() + ": " + message) {}
};

}  // namespace engine
