#include "support/child_process.h"

#include "base/errors.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace Testing {

ChildProcess::ChildProcess(std::vector<std::string> command, std::optional<int> pendingSignal) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const std::string output = streams_.Write("output", "");
    const std::string errors = streams_.Write("errors", "");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY, 0);
    // A group of its own, so that a script that is killed takes the servers that it started with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF;
    posix_spawnattr_setpgroup(&attributes, 0);
    // The runner keeps a signal ignored that its parent ignores, as a test run in the background may.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    if (pendingSignal) {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, *pendingSignal);
        posix_spawnattr_setsigmask(&attributes, &blocked);
        flags |= POSIX_SPAWN_SETSIGMASK;
    }
    posix_spawnattr_setflags(&attributes, flags);
    const int error =
        posix_spawn(&id_, command.at(0).c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw Base::IoError("Cannot start " + command[0] + ": " + std::generic_category().message(error));
    }
    // The spawn returns once the program has replaced the child, with its mask, so that the signal waits
    // there.
    if (pendingSignal) {
        SendSignal(*pendingSignal);
    }
}

ChildProcess::~ChildProcess() {
    Kill();
}

std::string ChildProcess::Output() const {
    return streams_.Read("output");
}

void ChildProcess::SendSignal(int signal) const {
    if (id_ != 0) {
        kill(id_, signal);
    }
}

ProcessResult ChildProcess::Wait(std::chrono::seconds limit) {
    if (id_ != 0 && WaitUntil([this] { return waitpid(id_, &waitStatus_, WNOHANG) == id_; }, limit)) {
        id_ = 0;
    }
    Kill();
    const int status = WIFEXITED(waitStatus_) ? WEXITSTATUS(waitStatus_) : 128 + WTERMSIG(waitStatus_);
    return {status, Output(), streams_.Read("errors")};
}

void ChildProcess::Kill() {
    if (id_ != 0) {
        kill(-id_, SIGKILL);
        waitpid(id_, &waitStatus_, 0);
        id_ = 0;
    }
}

ProcessResult RunProcess(std::vector<std::string> command, std::chrono::seconds limit) {
    return ChildProcess(std::move(command)).Wait(limit);
}

} // namespace Testing
