#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

/// A shell command running beside the test, in the folder of the built programs, with its output on a pipe.
/// One that is still running when this goes is asked to stop.
class Program {
public:
    explicit Program(const std::string& commandLine);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Without the line's end; empty at the end of the output.
    std::string ReadLine();
    void Send(int signal) const;

    struct Outcome {
        /// -1 when a signal ended it.
        int status;
        std::string output;
    };
    /// Waits for its end.
    Outcome Finish();

private:
    pid_t process = 0;
    std::FILE* output = nullptr;
};
