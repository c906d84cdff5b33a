/*
 * Keeps a pool of copies for each template and hands them out in the order in which they became
 * ready. GetPool finds or makes the pool, Get takes the front of the queue, and
 * AddObjectToAvailable puts a copy back. Returned copies are also listed apart, to be moved under
 * the pool's object in its next frame step.
 */
#include "foundation/pool/pool.hpp"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/cost.hpp"
#include "platform/analytics.hpp"

using engine::Log;

namespace {
struct PoolRegistry {
    std::map<const PooledComponent*, engine::Ref<Pool>> pools;
};
}  // namespace

Pool& Pool::GetPool(PooledComponent& original) {
    engine::Ref<Pool>& pool = engine::Slot<PoolRegistry>().pools[&original];
    // An address can be used again once its template is gone, so a pool that has lost its template
    // is replaced too.
    if (!pool || !pool->original) {
        pool = engine::Object::Create("Pool-" + original.Owner().Name()).AddComponent<Pool>();
        pool->original = original;
        pool->GrowPool();
    }
    return *pool;
}

void Pool::CleanDictionary() {
    Log::Info("POOL: CleanDictionary() invoked");
    const auto removed =
        std::erase_if(engine::Slot<PoolRegistry>().pools, [](const auto& entry) { return !entry.second; });
    Log::Info("Found {} pools that are null, removing...", removed);
    Log::Info("POOL: CleanDictionary() finished");
}

PooledComponent& Pool::Get() {
    while (!objects.empty() && !objects.front()) objects.pop_front();
    if (objects.empty()) GrowPool();
    PooledComponent& copy = *objects.front();
    objects.pop_front();
    // It is in use from now on, even while inactive, and must stay where its user puts it.
    copy.isReady = false;
    // Undoes a return that was made by disabling the component alone.
    copy.SetEnabled(true);
    return copy;
}

void Pool::GrowPool() {
    const engine::Cost cost("pool growth");
    // A size below 1 still makes one copy, since Get takes the front right after growing.
    for (int i = 0; i < std::max(original->InitialPoolSize(), 1); ++i) {
        PooledComponent& copy = engine::Instantiate(*original, &Owner());
        copy.Owner().SetName(fmt::format("{} {}", copy.Owner().Name(), i));
        copy.Owner().SetActive(false);
        copy.pool = this;
        AddObjectToAvailable(copy);
    }
}

void Pool::AddObjectToAvailable(PooledComponent& copy) {
    // A copy that is already waiting is not queued again, or two users would be given the same
    // one.
    if (std::exchange(copy.isReady, true)) return;
    disabledObjects.emplace_back(copy);
    objects.emplace_back(copy);
}

void Pool::MakeDisabledObjectsChildren() {
    // A copy taken again since its return is no longer ready, and stays where its new user put it.
    for (const auto& copy : disabledObjects) {
        if (!copy)
            ReportLostCopies();
        else if (copy->isReady && !copy->Owner().IsActive())
            copy->Owner().SetParent(&Owner());
    }
    disabledObjects.clear();
}

void Pool::ReportLostCopies() {
    // Before the analytics have started the flag stays set, so a later loss can still be reported.
    if (!reportError || !platform::Analytics().IsStarted(platform::OnlineService::Metrics)) return;
    reportError = false;
    nlohmann::ordered_json report{
        {"Scene", engine::Scenes::Current().Name()}, {"PoolName", Owner().Name()}, {"isDisabledObjectsNull", false}};
    for (std::size_t i = 0; i < disabledObjects.size(); ++i) {
        report[fmt::format("isPooledObject[{}]Null", i)] = !disabledObjects[i];
        if (disabledObjects[i]) report[fmt::format("isPooledObject[{}]OwnerNull", i)] = false;
    }
    platform::Analytics().Report(platform::OnlineService::Metrics, "event", "PoolNullReferenceException",
                                 {{"parameters", report.dump(2)}});
}
