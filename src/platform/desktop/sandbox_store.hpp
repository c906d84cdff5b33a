#pragma once

#include "platform/desktop/frame_queue.hpp"
#include "platform/storage.hpp"
#include "platform/store.hpp"

namespace platform {

/// A store where paying is pressing a button on a sheet. Its orders are written down at once, apart from the
/// game's own saves, just as a real store's outlive the game.
class SandboxStore : public PurchaseService {
public:
    static constexpr std::string_view fileName = "store.json";

    SandboxStore(Storage& storage, FrameQueue& queue, Prompt<StoreProduct>& sheet);

    Task<> Connect() override { return Task<>::Completed(); }
    Task<std::vector<StoreProduct>> FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    Task<std::vector<StoreOrder>> FetchPurchases() override;
    void Purchase(const std::string& productId) override;
    void Confirm(const StoreOrder& order) override;
    Task<> RestoreTransactions() override;

private:
    void Pay(const StoreProduct& product);
    void Announce(const StoreOrder& order);
    void Refuse(const std::string& productId, PurchaseFailureReason reason, std::string details);
    void Save();

    Storage& storage;
    FrameQueue& queue;
    Prompt<StoreProduct>& sheet;
    std::vector<StoreProduct> products;
    std::vector<StoreOrder> pending, owned;
};

}  // namespace platform
