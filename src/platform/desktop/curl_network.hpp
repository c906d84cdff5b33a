#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/network.hpp"

namespace platform {

struct Settings;

class CurlNetwork : public Network {
public:
    explicit CurlNetwork(std::function<bool()> isReachable);
    ~CurlNetwork() override;

    bool IsReachable() const override { return isReachable(); }
    void Send(HttpRequest request, std::function<void(HttpReply)> onReply) override;

    /// Moves the transfers on, and answers those that have ended. While any is under way, it keeps at them
    /// for up to `patience`.
    void Update(std::chrono::milliseconds patience = {});

private:
    struct Session;
    struct Transfer;

    void Start(Transfer& transfer);
    void Advance();

    std::function<bool()> isReachable;
    std::unique_ptr<Session> session;  // made on first use: an offline game never pays for TLS start-up
    std::vector<std::unique_ptr<Transfer>> transfers;
};

/// Whether this machine has a way to the hosts in the settings. With no hosts the game is offline.
bool CanReachHosts(const Settings& settings);

}  // namespace platform
