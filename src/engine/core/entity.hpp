#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/data/source_location.hpp"

namespace engine {

class Schema;

/// What data can describe and refer to: an object, a component or a data asset.
class Entity : public Trackable {
public:
    /// Lists the fields that data sets and the actions that data may call. The first field is the one that a lone
    /// value sets, as in `Image: ui/panel`.
    virtual void Describe(Schema&) {}
    /// Adds a line for each content rule that this breaks. `kitchora-dev check` asks, and so does the game of what it
    /// downloads, before it uses it (`ContentJudge`).
    virtual void Check(std::vector<std::string>& /*problems*/) {}

    /// Where it was authored, if it was.
    SourceLocation Origin() const { return origin; }
    void SetOrigin(SourceLocation location) { origin = location; }

private:
    SourceLocation origin;
};

/// Shared data that is loaded on first use and lives for the rest of the run.
class DataAsset : public Entity {
public:
    /// The last piece of its address; empty for an asset written out in place.
    const std::string& Name() const { return name; }

    /// Called once its fields, and those of the assets they refer to, have been read.
    virtual void OnCreate() {}

private:
    friend class Assets;
    std::string name;
};

}  // namespace engine
