#include "support/child_process.h"

#include "base/errors.h"
#include "support/patience.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace Testing {

ChildProcess::ChildProcess(std::vector<std::string> command) {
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
    const int error = posix_spawn(&id_, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw Base::IoError("Cannot start " + command[0] + ": " + std::generic_category().message(error));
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

ProcessResult ChildProcess::Wait() {
    if (id_ != 0 && WaitUntil([this] { return waitpid(id_, &waitStatus_, WNOHANG) == id_; })) {
        id_ = 0;
    }
    Kill();
    const int status = WIFEXITED(waitStatus_) ? WEXITSTATUS(waitStatus_) : 128 + WTERMSIG(waitStatus_);
    return {status, Output(), streams_.Read("errors")};
}

void ChildProcess::Kill() {
    if (id_ != 0) {
        kill(id_, SIGKILL);
        waitpid(id_, &waitStatus_, 0);
        id_ = 0;
    }
}

ProcessResult RunProcess(std::vector<std::string> command) {
    return ChildProcess(std::move(command)).Wait();
}

} // namespace Testing
