#pragma once

#include <functional>

#include "platform/storage.hpp"

namespace dev {

/// Decides what becomes of a write: it calls `write` to let it happen, or makes up a result.
using WriteInterceptor = std::function<platform::WriteResult(std::string_view name, std::string_view bytes,
                                                             const std::function<platform::WriteResult()>& write)>;

/// Puts the running game's writes of its save and preferences through this. The preferences are read anew.
void InterceptWrites(WriteInterceptor interceptor);

}  // namespace dev
