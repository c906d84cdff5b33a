/*
 * Wraps the platform's storage so that whole-file writes pass through a callback, which can let
 * them happen, refuse them or make up a result. The other operations go straight to the real
 * storage.
 */
#include "dev/driver/intercepted_storage.hpp"

#include "platform/services.hpp"

namespace dev {
namespace {

using platform::WriteResult;

class InterceptedStorage : public platform::Storage {
public:
    InterceptedStorage(std::unique_ptr<Storage> real, WriteInterceptor interceptor)
        : real(std::move(real)), interceptor(std::move(interceptor)) {}

    WriteResult Write(std::string_view name, std::string_view bytes) override {
        // `write` refers to this call's arguments, so the interceptor must use it before returning
        // and not keep it.
        return interceptor(name, bytes, [&] { return real->Write(name, bytes); });
    }
    std::filesystem::path PathOf(std::string_view name) const override { return real->PathOf(name); }
    std::optional<std::uintmax_t> SizeOf(std::string_view name) const override { return real->SizeOf(name); }
    std::optional<std::string> Read(std::string_view name) const override { return real->Read(name); }
    WriteResult Append(std::string_view name, std::string_view bytes) override { return real->Append(name, bytes); }
    bool Rename(std::string_view from, std::string_view to) override { return real->Rename(from, to); }
    void Remove(std::string_view name) override { real->Remove(name); }

private:
    std::unique_ptr<Storage> real;
    WriteInterceptor interceptor;
};

}  // namespace

void InterceptWrites(WriteInterceptor interceptor) {
    auto& services = platform::CurrentServices();
    // The real storage lives on inside the wrapper. A second call wraps the first, so the newest
    // interceptor is asked first.
    services.storage = std::make_unique<InterceptedStorage>(std::move(services.storage), std::move(interceptor));
    // Comes after the swap, so that the preferences are built on the wrapper.
    services.preferences = std::make_unique<platform::Preferences>(*services.storage);
}

}  // namespace dev
