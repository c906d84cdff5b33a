#include "kitchen/belt/conveyer_belt.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/curved_path.hpp"
#include "kitchen/belt/conveyer_belt_items.hpp"

namespace {

const engine::Registration<ConveyerBelt> registration;

/// Gives what has reached the end of the path back to its pool.
template <class Riders>
void DropArrived(Riders& riders, float length) {
    std::erase_if(riders, [&](auto& rider) {
        if (rider.distance >= length) rider.copy->Owner().SetActive(false);
        return rider.distance >= length;
    });
}

}  // namespace

void ConveyerBelt::Describe(engine::Schema& schema) {
    schema.Required("pathHolder", pathHolder);
    schema.Field("isRunning", isRunning);
    schema.Field("itemDatas", itemDatas);
    schema.Required("itemParent", itemParent);
    schema.Field("idealItemDistance", idealItemDistance, engine::Range::aboveZero);
    schema.Field("spawnIntervalPerItem", spawnIntervalPerItem, engine::Range::aboveZero);
    schema.Field("itemScaleCurve", itemScaleCurve);
    schema.Field("availabilityThreshold", availabilityThreshold);
    schema.Field("itemAvailableEvent", itemAvailableEvent);
    schema.Required("lineTemplate", lineTemplate);
    schema.Required("lineParent", lineParent);
    schema.Field("idealLineDistance", idealLineDistance, engine::Range::aboveZero);
    schema.Field("lineScaleCurve", lineScaleCurve);
    schema.Field("lineRotationCurve", lineRotationCurve);
    schema.Action("SetRunning", &ConveyerBelt::SetRunning);
}

void ConveyerBelt::OnFirstFrame() {
    for (auto& kind : itemDatas)
        if (kind && kind->CanSpawn()) spawnableItemDatas.push_back(kind);
    if (spawnableItemDatas.empty()) return;
    moveSpeed = idealItemDistance / SpawnInterval();
    // An interval too short for a float to divide by leaves no speed at all.
    if (!std::isfinite(moveSpeed)) moveSpeed = 0;
    spawnTimer = SpawnInterval();
    if (Moves()) Prefill();
}

void ConveyerBelt::Prefill() {
    for (int i = LinesAlong(pathHolder->Length()); i >= 0; --i) SpawnLine(float(i) * idealLineDistance);
}

int ConveyerBelt::LinesAlong(float distance) const {
    // However close together they are meant to be, no more lines are made than can be told apart.
    constexpr float mostLines = 1000;
    return int(std::min(std::floor(distance / idealLineDistance), mostLines));
}

void ConveyerBelt::OnFrame() {
    if (!Moves()) return;
    const float step = moveSpeed * engine::Time::Delta();
    spawnTimer += engine::Time::Delta();
    if (spawnTimer >= SpawnInterval()) {
        spawnTimer = 0;
        SpawnItem(0);
    }
    MoveItems(step);
    MoveLines(step);
    // The remainder is kept, since unevenly spaced lines would show. A belt so fast that lines would start past its
    // end makes only those that land on it.
    const float travelled = sinceLastLine + step;
    const int due = std::min(LinesAlong(travelled), LinesAlong(pathHolder->Length()) + 1);
    sinceLastLine = std::fmod(travelled, idealLineDistance);
    for (int i = due - 1; i >= 0; --i) SpawnLine(sinceLastLine + float(i) * idealLineDistance);
}

void ConveyerBelt::SpawnItem(float distance) {
    auto& kind = *spawnableItemDatas[currentSpawnableItemDataIndex];
    currentSpawnableItemDataIndex = (currentSpawnableItemDataIndex + 1) % spawnableItemDatas.size();
    items.push_back({kind.Create(pathHolder->PointAtDistance(distance), *itemParent), distance});
}

void ConveyerBelt::SpawnLine(float distance) {
    lines.push_back({lineTemplate->Get<PooledComponent>(lineParent.Get(), true), distance});
    PlaceLine(lines.back());
}

void ConveyerBelt::MoveItems(float step) {
    const float length = pathHolder->Length(), threshold = availabilityThreshold * length;
    for (auto& [item, distance] : items) {
        const bool wasAvailable = distance >= threshold;
        distance += step;
        item->Owner().SetWorldPosition(pathHolder->PointAtDistance(distance));
        if (itemScaleCurve) item->Owner().SetScale(itemScaleCurve->Evaluate(distance / length));
        if (!wasAvailable && distance >= threshold && itemAvailableEvent) itemAvailableEvent->Raise();
    }
    DropArrived(items, length);
}

void ConveyerBelt::MoveLines(float step) {
    for (auto& line : lines) {
        line.distance += step;
        PlaceLine(line);
    }
    DropArrived(lines, pathHolder->Length());
}

void ConveyerBelt::PlaceLine(const Rider<PooledComponent>& line) const {
    engine::Object& object = line.copy->Owner();
    const float time = line.distance / pathHolder->Length();
    const engine::Vec2 direction = pathHolder->DirectionAtDistance(line.distance);
    // A line is drawn upright, as it lies across a belt that runs to the right.
    const float heading = glm::degrees(std::atan2(direction.y, direction.x));
    object.SetWorldPosition(pathHolder->PointAtDistance(line.distance));
    object.SetScale(lineScaleCurve ? lineScaleCurve->Evaluate(time) : 1);
    object.SetRotation(heading + (lineRotationCurve ? lineRotationCurve->Evaluate(time) : 0));
}
