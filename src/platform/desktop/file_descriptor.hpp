/*
 * Ties a descriptor's life to one object, which can be moved but not copied, so that it is closed
 * once.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns what open() or socket() returned, a failure included.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // The descriptor held until now passes to the other object, which closes it when it ends.
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace platform
