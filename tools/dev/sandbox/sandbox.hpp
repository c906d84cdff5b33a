#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dev/sandbox/faults.hpp"
#include "dev/sandbox/payment_ledger.hpp"
#include "platform/settings.hpp"

namespace dev {

/// Every web service that the game talks to, on a loopback port, for as long as this object lives.
/// It answers on threads of its own, and every method may be called while it does.
///
/// Scripts steer it over HTTP:
///
///     PUT /sandbox/fault       the body is a fault, such as settle=500:3
///     PUT /sandbox/config/KEY  the body is that remote value
///     GET /sandbox/requests    what the game has asked for, a line each
class Sandbox {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when it cannot listen.
    explicit Sandbox(int port = 0);
    ~Sandbox();

    /// "http://127.0.0.1:PORT"
    const std::string& Url() const;
    /// Settings that point the game here.
    platform::Settings GameSettings() const;

    /// "{sandbox}" in the text stands for Url().
    void SetRemoteValue(const std::string& key, const std::string& text);
    /// What the three geolocation services answer. An empty code is a service that does not know.
    void SetCountries(const std::array<std::string, 3>& codes);

    /// How the catalogue lists a label's files.
    enum class Listing { asServed, withWrongSums };
    /// Makes a label remote, with these files (path in the content folder, to bytes). The game finds them
    /// once ContentHost() is among its content hosts.
    void PublishLabel(const std::string& label, const std::map<std::string, std::string>& files,
                      Listing listing = Listing::asServed);
    std::string ContentHost() const { return Url() + "/content"; }
    /// Answers the catalogue with these bytes, whatever labels are published: for a catalogue that no listing makes.
    void ServeCatalogue(std::string bytes);
    /// An address that takes connections and never answers.
    std::string SilentHost();

    /// `SetFault(Endpoint::Settle, {Fault::Kind::ServerError, 3})`; an empty fault heals the endpoint.
    void SetFault(Endpoint endpoint, Fault fault);

    /// Does what a player does with the payment page at this address: presses Pay or Cancel.
    /// Returns the deep link that the browser would then follow, or nothing when the page failed.
    std::string VisitPaymentPage(const std::string& url, bool pressesPay);
    std::vector<Payment> Payments() const;

    /// Path and query of each request to the endpoint, byte for byte, oldest first.
    std::vector<std::string> Requests(Endpoint endpoint) const;

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace dev
