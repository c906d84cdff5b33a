/*
 * Builds two simple requests on top of Send, each handing back a task that the reply later
 * completes or fails.
 */
#include "platform/network.hpp"

namespace platform {

Task<HttpReply> Network::Get(std::string url, float timeout) {
    const Task<HttpReply> task;
    Send({.url = std::move(url), .timeout = timeout}, [task](HttpReply reply) {
        if (reply.result == HttpResult::Success) return task.Complete(std::move(reply));
        // Copied out first, because the whole reply is moved into the task in the same call.
        std::string error = reply.error;
        task.Fail(std::move(error), std::move(reply));
    });
    return task;
}

Task<int> Network::Ping(std::string url) {
    const Task<int> task;
    Send({.url = std::move(url), .timeout = 2, .headersOnly = true}, [task](HttpReply reply) {
        // A reply with any status counts as an answer, even 404; only a status of 0 fails.
        if (reply.status != 0)
            task.Complete(reply.milliseconds);
        else
            task.Fail(std::move(reply.error), -1);
    });
    return task;
}

const char* NameOf(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
    }
    return "";
}

}  // namespace platform
