#pragma once

#include "engine/data/curve.hpp"
#include "engine/engine.hpp"

namespace engine {
class CurvedPath;
}
class ConveyerBeltItem;
class GameEvent;
class PooledComponent;

/// Sends the unlocked kinds of item along a path, in turn and evenly spaced, over lines that move with them.
class ConveyerBelt : public engine::Component {
public:
    template <class T>
    struct Rider {
        engine::Ref<T> copy;
        float distance = 0;  // along the path
    };

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsRunning() const { return isRunning; }
    void SetRunning(bool running) { isRunning = running; }
    float SpawnIntervalPerItem() const { return spawnIntervalPerItem; }
    /// The speed stays that of the first frame, so the items come closer together or further apart.
    void SetSpawnIntervalPerItem(float seconds) { spawnIntervalPerItem = seconds; }
    const std::vector<engine::Template<ConveyerBeltItem>>& ItemKinds() const { return itemDatas; }
    /// The oldest first.
    const std::vector<Rider<ConveyerBeltItem>>& Items() const { return items; }

private:
    bool Moves() const { return isRunning && moveSpeed > 0; }
    float SpawnInterval() const { return spawnIntervalPerItem / float(spawnableItemDatas.size()); }
    /// Lays lines along the whole belt, so that it never shows bare; items come only as the belt runs.
    void Prefill();
    /// Lines from 0 to `distance` along the path, beyond the one at 0.
    int LinesAlong(float distance) const;
    void SpawnItem(float distance);
    void SpawnLine(float distance);
    void MoveItems(float step);
    void MoveLines(float step);
    void PlaceLine(const Rider<PooledComponent>& line) const;

    engine::Ref<engine::CurvedPath> pathHolder;
    bool isRunning = true;

    std::vector<engine::Template<ConveyerBeltItem>> itemDatas;
    engine::Ref<engine::Object> itemParent;
    float idealItemDistance = 100;
    /// Seconds between two items of the same kind.
    float spawnIntervalPerItem = 4;
    /// Raised as an item passes this fraction of the path.
    float availabilityThreshold = 0;
    engine::Asset<GameEvent> itemAvailableEvent;

    engine::Template<PooledComponent> lineTemplate;
    engine::Ref<engine::Object> lineParent;
    float idealLineDistance = 100;

    /// By fraction of the path. Unsaid, things keep their size, and lines lie square across the belt.
    std::optional<engine::Curve> itemScaleCurve, lineScaleCurve, lineRotationCurve;

    std::vector<engine::Template<ConveyerBeltItem>> spawnableItemDatas;
    std::vector<Rider<ConveyerBeltItem>> items;
    std::vector<Rider<PooledComponent>> lines;
    std::size_t currentSpawnableItemDataIndex = 0;
    float moveSpeed = 0, spawnTimer = 0, sinceLastLine = 0;
};
