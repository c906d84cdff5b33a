#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

/// While it lasts, no file of this process can grow beyond `bytesLeft`, whoever the user is: a disk with that much
/// room left, or none.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytesLeft = 0) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit lowered{bytesLeft, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit limit{};
    void (*handler)(int);
};
