#pragma once

#include "support/patience.h"
#include "support/scratch_folder.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct ProcessResult {
    int status = 0; ///< The exit status, or 128 plus the signal that ended the process.
    std::string output;
    std::string errors;
};

/// A program started without a shell, with its standard output and error captured. It leads a process group
/// of its own, and it and whatever it started are killed if it is still running on destruction.
class ChildProcess {
public:
    /// The command's first word is the program's path. Raises `IoError` when it cannot be started. With a
    /// `pendingSignal`, the program starts with that signal blocked, as a parent may leave it, and already
    /// sent: it comes the moment the program unblocks it.
    explicit ChildProcess(std::vector<std::string> command, std::optional<int> pendingSignal = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The program's process id, until it has been waited for.
    pid_t Id() const { return id_; }
    /// What it has written to standard output so far.
    std::string Output() const;
    void SendSignal(int signal) const;
    /// Waits for the end. A process that outlasts the limit is killed.
    ProcessResult Wait(std::chrono::seconds limit = kPatience);

private:
    void Kill();

    ScratchFolder streams_;
    pid_t id_ = 0; ///< 0 once the process has been waited for.
    int waitStatus_ = 0;
};

/// A program whose work itself takes long, such as a soak, needs a limit above `kPatience`.
ProcessResult RunProcess(std::vector<std::string> command, std::chrono::seconds limit = kPatience);

} // namespace Testing
