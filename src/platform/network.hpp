#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/task.hpp"

namespace platform {

enum class HttpResult { Success, ConnectionError, ProtocolError };

struct HttpReply {
    HttpResult result = HttpResult::ConnectionError;  // a status outside 200-299 is a ProtocolError
    int status = 0;                                   // 0 when no whole reply came
    std::string body{};
    std::string error{};  // never holds the query
    int milliseconds = 0;
};

struct HttpRequest {
    std::string url;
    float timeout = 10;  // real seconds for the whole exchange; with 0, only a stall ends it
    std::size_t maxReplySize = 1 << 20;
    bool headersOnly = false;
    std::function<void(std::size_t bytesReceived)> onProgress{};
};

/// HTTP and HTTPS that never blocks a frame. Any other kind of address fails.
class Network {
public:
    virtual ~Network() = default;

    virtual bool IsReachable() const = 0;
    /// `onReply` is called once, at the start of a later frame, unless the run ends first.
    virtual void Send(HttpRequest request, std::function<void(HttpReply)> onReply) = 0;

    /// Succeeds on a status of 200-299. The reply is the task's result either way.
    Task<HttpReply> Get(std::string url, float timeout);
    /// Asks whether the host of a web address answers at all. The result is in milliseconds, or -1.
    Task<int> Ping(std::string url);
};

const char* NameOf(HttpResult result);

Network& Net();

}  // namespace platform
