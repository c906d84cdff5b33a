/*
 * Runs a shell command as a child process and reads its output through a pipe.
 */
#include "support/program.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

Program::Program(const std::string& commandLine) {
    const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    // exec puts the command in the shell's place, so signals reach it directly; errors join the
    // output.
    const std::string script = "exec 2>&1 " + commandLine;
    int ends[2];
    process = pipe2(ends, O_CLOEXEC) == 0 ? fork() : -1;
    if (process < 0) throw std::runtime_error("cannot start " + commandLine);
    if (process == 0) {
        if (dup2(ends[1], STDOUT_FILENO) >= 0 && chdir(folder.c_str()) == 0)
            execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(127);
    }
    // While this copy stayed open, reading would never come to an end.
    close(ends[1]);
    output = fdopen(ends[0], "r");
}

Program::~Program() {
    if (process != 0) {
        Send(SIGTERM);
        Finish();
    }
    std::fclose(output);
}

std::string Program::ReadLine() {
    std::string line;
    for (int byte; (byte = std::fgetc(output)) != EOF && byte != '\n';) line += char(byte);
    return line;
}

void Program::Send(int signal) const {
    if (process != 0) kill(process, signal);
}

Program::Outcome Program::Finish() {
    std::string rest;
    // Emptying the pipe before waiting keeps a child with much output from blocking.
    for (int byte; (byte = std::fgetc(output)) != EOF;) rest += char(byte);
    int status = 0;
    // Zero marks the child as reaped, so Send and the destructor leave its old id alone.
    waitpid(std::exchange(process, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, rest};
}
