// Runs a test program as CTest asks, and gives the verdict that the program wrote.
//
//     run_test PROGRAM [ARGUMENT...]
//
// The program's main function (tests/support/main) writes its verdict to the file that THORNWAKE_TEST_VERDICT
// names, once every test, test suite and environment has had its say, then any failure that comes later, from
// a static destructor, a mock checked at exit or a process that a test forked, and last that its exit got
// through. The status alone says little: a test, or a library that it calls, that ends the process early with
// `exit`,
// `_exit` or `quick_exit` chooses it, 0 included, and an `atexit` handler can turn a failure into 0. So the
// test fails without a verdict, with a failure anywhere in the file, with no test run, with a status other
// than 0, or without the end of the exit; it passes with 0 when every test that ran passed, and is skipped,
// with the status 77, which CTest takes for a skip, when every one of them skipped.
//
// The program runs in a child of a child of this launcher, the keeper, as scripts/keep runs a command: the
// keeper is the reaper of whatever the program starts, so that once the program has ended, by a crash or a
// signal say, whatever it left is killed, and a child that still holds the output does not keep CTest
// waiting. A SIGINT, SIGTERM or SIGHUP that reaches the launcher is passed on to the program. The launcher
// ends with CTest, and when it ends however it ends, by CTest's SIGKILL at the time limit too, the program's
// group gets SIGTERM, and 2 seconds later everything below the keeper gets SIGKILL. The program has a
// temporary folder of its own, as TMPDIR, which the keeper removes once nothing that the program started is
// left, and which the next launcher removes when the keeper was killed before it could.
//
// Asked for its list of tests, which CTest takes from it as it is built, a program that holds no test that
// CTest would run, none at all or only disabled ones, fails too: it would add nothing to the list, and pass
// unseen.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSkipped = 77; // The SKIP_RETURN_CODE of every test, in cmake/targets.cmake.
// What the system sends the keeper when the launcher ends. A SIGUSR1 from anyone else means nothing while the
// launcher lives.
constexpr int kOrphaned = SIGUSR1;
constexpr std::array kPassedOn{SIGINT, SIGTERM, SIGHUP};
constexpr auto kGrace = std::chrono::seconds(2);

using Clock = std::chrono::steady_clock;

// The status of a shell: the exit code, or 128 plus the number of the signal that ended the process.
int ShellStatus(int waited) {
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
}

// A status that fails the test: never 0, nor the one that CTest reads as a skip.
int Failed(int status) {
    return status != 0 && status != kSkipped ? status : 1;
}

// The processes whose parent this one is: its own, and those that it has reaped as their reaper.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    const std::string path = "/proc/self/task/" + std::to_string(getpid()) + "/children";
    if (std::FILE* file = std::fopen(path.c_str(), "re"); file != nullptr) {
        long pid = 0;
        while (std::fscanf(file, "%ld", &pid) == 1) {
            children.push_back(static_cast<pid_t>(pid));
        }
        std::fclose(file);
    }
    return children;
}

// The program's status, once it has ended and been reaped here.
struct Ended {
    pid_t program;
    std::optional<int> status;

    // Reaps every child that has ended.
    void Reap() {
        int waited = 0;
        for (pid_t pid = 0; (pid = waitpid(-1, &waited, WNOHANG)) > 0;) {
            if (pid == program) {
                status = ShellStatus(waited);
            }
        }
    }

    // Kills every process below this one until none is left, since those of a killed process come here in
    // turn.
    void KillAll() {
        for (;;) {
            Reap();
            const std::vector<pid_t> children = Children();
            if (children.empty()) {
                return;
            }
            for (const pid_t child : children) {
                kill(child, SIGKILL);
            }
            const timespec pause{0, 10'000'000};
            nanosleep(&pause, nullptr);
        }
    }
};

timespec Until(std::optional<Clock::time_point> deadline) {
    const auto left = deadline ? std::max(Clock::duration::zero(), *deadline - Clock::now())
                               : Clock::duration(std::chrono::seconds(1));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return {static_cast<time_t>(seconds.count()),
            static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
}

// Whether a process that the program forked, and that runs none of its own, still holds the verdict's lock
// that the program took; if so, says so in the verdict.
void FindLeft(int verdict) {
    const std::string path = "/dev/fd/" + std::to_string(verdict);
    const int probe = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (probe >= 0 && flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        const std::string_view line = "left\n";
        if (write(probe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            std::perror("run_test: the verdict");
        }
    }
    if (probe >= 0) {
        close(probe);
    }
}

// Removes the folder and all in it, links as themselves, also what the test made unwritable. The library's
// walk holds a descriptor and more for each level, which a deep tree that a test leaves (a chain of 100,000
// folders, say) runs out of, so rm, which walks any depth in bounded room, does it; chmod only where rm could
// not, as it walks the whole tree again.
void RemoveFolder(const std::string& folder) {
    const pid_t remover = fork();
    if (remover == 0) {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execl(
            "/bin/sh", "sh", "-c",
            "rm -rf -- \"$1\" 2>/dev/null || { chmod -R u+rwx -- \"$1\" 2>/dev/null; exec rm -rf -- \"$1\"; }",
            "sh", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    while (remover > 0 && waitpid(remover, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code error;
    if (remover < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
        std::fprintf(stderr, "run_test: cannot remove %s\n", folder.c_str());
    }
}

// What the keeper hands the program and takes back at its end: `output`, a descriptor, stands for the
// program's standard output when it is not -1, and `verdict` for the program's verdict; `scratch`, when not
// empty, is the program's temporary folder, removed once nothing that it started is left.
struct Handed {
    int output = -1;
    int verdict = -1;
    std::string scratch;
};

// Runs the command in a process group of its own, below this process, which is the keeper: the reaper of all
// that the program starts, until the end. Gives the program's status once it has ended and nothing that it
// started is left.
int Keep(char** command, pid_t launcher, const Handed& handed) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    prctl(PR_SET_PDEATHSIG, kOrphaned);
    sigset_t taken;
    sigemptyset(&taken);
    for (const int number : kPassedOn) {
        sigaddset(&taken, number);
    }
    sigaddset(&taken, kOrphaned);
    sigaddset(&taken, SIGCHLD);
    sigprocmask(SIG_BLOCK, &taken, nullptr);
    if (getppid() != launcher) { // It ended before this process could ask to hear of it: nothing is started.
        return 128 + SIGKILL;
    }
    const pid_t program = fork();
    if (program < 0) {
        std::perror("run_test: fork");
        return 1;
    }
    if (program == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ, kOrphaned}) {
            std::signal(number, SIG_DFL);
        }
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (handed.output >= 0) {
            dup2(handed.output, STDOUT_FILENO);
        }
        if (handed.verdict >= 0) { // For the program alone, which keeps it from whatever it starts in turn.
            fcntl(handed.verdict, F_SETFD, 0);
        }
        execvp(command[0], command);
        std::fprintf(stderr, "%s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    setpgid(program, program); // As the program does, so that a signal to its group finds the group at once.
    Ended ended{program, std::nullopt};
    std::optional<Clock::time_point> deadline; // Set once the launcher has ended.
    while (!ended.status) {
        const timespec timeout = Until(deadline);
        const int number = sigtimedwait(&taken, nullptr, &timeout);
        if (number == SIGINT || number == SIGTERM || number == SIGHUP) {
            kill(program, number);
        } else if (number == kOrphaned && !deadline && getppid() != launcher) {
            deadline = Clock::now() + kGrace;
            killpg(program, SIGTERM);
        }
        ended.Reap();
        if (!ended.status && deadline && Clock::now() >= *deadline) {
            ended.KillAll();
        }
    }
    if (handed.verdict >= 0) {
        FindLeft(handed.verdict);
    }
    ended.KillAll();
    if (!handed.scratch.empty()) {
        RemoveFolder(handed.scratch);
    }
    return *ended.status;
}

volatile sig_atomic_t keeper = 0;

void PassOn(int number) {
    if (keeper > 0) {
        kill(keeper, number);
    }
}

// Runs the command through the keeper, in a child, which ends what the program started when this process
// ends, and gives the status. This process ends with its parent, CTest.
int RunKept(char** command, const Handed& handed) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sigset_t passedOn;
    sigemptyset(&passedOn);
    for (const int number : kPassedOn) {
        sigaddset(&passedOn, number);
    }
    // Held until the handlers are in place, so that a signal that comes as the keeper starts is passed on.
    sigprocmask(SIG_BLOCK, &passedOn, nullptr);
    const pid_t launcher = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("run_test: fork");
        return 1;
    }
    if (child == 0) { // Which never returns to the launcher's own work, whatever comes.
        _exit(Keep(command, launcher, handed));
    }
    keeper = child;
    struct sigaction action {};
    action.sa_handler = PassOn;
    sigemptyset(&action.sa_mask);
    for (const int number : kPassedOn) {
        sigaction(number, &action, nullptr);
    }
    sigprocmask(SIG_UNBLOCK, &passedOn, nullptr);
    int waited = 0;
    while (waitpid(child, &waited, 0) < 0) {
        if (errno != EINTR) {
            std::perror("run_test: waitpid");
            return 1;
        }
    }
    return ShellStatus(waited);
}

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// The name of a test's temporary folder, which the launcher and the keeper hold by a lock on it until the
// keeper has removed it.
constexpr std::string_view kScratchName = "thornwake-test-";

// Removes the temporary folders of tests, in the folder, that nobody holds: those that a keeper killed
// outright, with the whole run, left.
void RemoveLeftScratch(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        if (!std::string_view(entry->d_name).starts_with(kScratchName)) {
            continue;
        }
        const std::string path = folder + "/" + entry->d_name;
        const int held = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status {};
        if (held >= 0 && fstat(held, &status) == 0 && status.st_uid == geteuid() &&
            flock(held, LOCK_EX | LOCK_NB) == 0) {
            RemoveFolder(path);
        }
        if (held >= 0) {
            close(held);
        }
    }
    closedir(listing);
}

// Makes a test's temporary folder, which may be used as the system's is, by the other users that a test runs
// a program as, and gives its path. It is made under another name, and takes its own only once this process
// holds it, so that no other launcher takes it for one that was left.
std::optional<std::string> MakeScratch() {
    const std::string folder = TemporaryFolder();
    std::string made = folder + "/thornwake-made-XXXXXX";
    struct stat system {};
    if (stat(folder.c_str(), &system) != 0 || mkdtemp(made.data()) == nullptr) {
        std::fprintf(stderr, "run_test: cannot make a folder in %s: %s\n", folder.c_str(),
                     std::strerror(errno));
        return std::nullopt;
    }
    const std::string path = folder + "/" + std::string(kScratchName) + made.substr(made.size() - 6);
    const int held = open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); // Until the keeper has ended.
    if (held < 0 || flock(held, LOCK_EX) != 0 || chmod(made.c_str(), system.st_mode & 07777) != 0 ||
        rename(made.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "run_test: cannot make %s: %s\n", path.c_str(), std::strerror(errno));
        rmdir(made.c_str());
        return std::nullopt;
    }
    return path;
}

// A file without a name, which nothing can leave behind however the launcher ends; only the keeper hands it
// on.
int NamelessFile() {
    const std::string path = TemporaryFolder();
    const int descriptor = open(path.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        std::fprintf(stderr, "run_test: cannot make a file in %s: %s\n", path.c_str(), std::strerror(errno));
    }
    return descriptor;
}

std::string ReadWhole(int descriptor) {
    std::string text;
    std::array<char, 65536> buffer{};
    off_t offset = 0;
    for (ssize_t count = 0; (count = pread(descriptor, buffer.data(), buffer.size(), offset)) > 0;) {
        text.append(buffer.data(), static_cast<size_t>(count));
        offset += count;
    }
    return text;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::string_view FirstWord(std::string_view line) {
    const size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(begin);
    return line.substr(0, line.find_first_of(" \t"));
}

// Prints the program's list, and fails when it names no test that CTest runs: CTest disables a test whose
// suite or name begins with DISABLED_.
int ListTests(const std::string& name, char** command) {
    const int listing = NamelessFile();
    if (listing < 0) {
        return 1;
    }
    const int status = RunKept(command, {.output = listing});
    const std::string text = ReadWhole(listing);
    close(listing);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (status != 0) {
        return status;
    }
    std::string_view suite;
    int runnable = 0;
    int disabled = 0;
    for (const std::string_view line : Lines(text)) {
        if (line.starts_with("  ")) {
            const std::string_view test = FirstWord(line);
            if (test.starts_with("DISABLED_") || suite.starts_with("DISABLED_")) {
                ++disabled;
            } else if (!test.empty()) {
                ++runnable;
            }
        } else if (const std::string_view word = line.substr(0, line.find_first_of(" \t"));
                   word.size() > 1 && word.ends_with('.')) {
            suite = word.substr(0, word.size() - 1);
        }
    }
    if (runnable > 0) {
        return 0;
    }
    std::printf("%s holds no test", name.c_str());
    if (disabled > 0) {
        std::printf(" that runs: its %d are all disabled", disabled);
    }
    std::printf("\n");
    return 1;
}

struct Verdict {
    int ran = 0;
    int skipped = 0;
    bool passed = false;
};

// "verdict RAN SKIPPED PASSED", whole.
std::optional<Verdict> ReadVerdict(std::string_view line) {
    Verdict verdict;
    int passed = 0;
    int length = 0;
    const std::string text(line);
    if (std::sscanf(text.c_str(), "verdict %d %d %1d%n", &verdict.ran, &verdict.skipped, &passed, &length) !=
            3 ||
        static_cast<size_t>(length) != text.size() || verdict.ran < 0 || verdict.skipped < 0 || passed > 1 ||
        !line.starts_with("verdict ")) {
        return std::nullopt;
    }
    verdict.passed = passed == 1;
    return verdict;
}

std::string Describe(std::string_view failure) {
    const size_t space = failure.find(' ');
    const std::string_view kind = failure.substr(0, space);
    const std::string what(space == std::string_view::npos ? std::string_view() : failure.substr(space + 1));
    if (kind == "test") {
        return "the test " + what;
    }
    if (kind == "suite") {
        return "the set-up or tear-down of the suite " + what;
    }
    if (kind == "outside") {
        return "an environment's set-up or tear-down";
    }
    if (kind == "late") {
        return "a failure after the verdict, as the program ended";
    }
    if (kind == "child") {
        return "a failure in its child process " + what;
    }
    if (kind == "child-run") {
        return "its child process " + what + ", which ran the tests on to their end";
    }
    if (kind == "left") {
        return "a process that it forked, which still ran its code as it ended";
    }
    return std::string(failure);
}

int RunTests(const std::string& name, char** command) {
    const int descriptor = NamelessFile();
    if (descriptor < 0) {
        return 1;
    }
    // The test's temporary folder, of its own, which goes with the test however the program ends: a crash or
    // a signal leaves nothing in the system's, and a run killed outright leaves it to the next.
    RemoveLeftScratch(TemporaryFolder());
    const std::optional<std::string> scratch = MakeScratch();
    if (!scratch) {
        return 1;
    }
    setenv("TMPDIR", scratch->c_str(), 1);
    const std::string path = "/dev/fd/" + std::to_string(descriptor);
    setenv("THORNWAKE_TEST_VERDICT", path.c_str(), 1);
    const int status = RunKept(command, {.verdict = descriptor, .scratch = *scratch});
    const std::string text = ReadWhole(descriptor);
    close(descriptor);

    std::vector<std::string_view> failures;
    std::optional<Verdict> verdict;
    bool ended = false;
    for (const std::string_view line : Lines(text)) {
        if (line.starts_with("verdict ") && !verdict) {
            verdict = ReadVerdict(line);
            if (!verdict) {
                failures.push_back(line);
            }
        } else if (line == "end" && verdict) {
            ended = true;
        } else {
            failures.push_back(line);
        }
    }
    if (!verdict) {
        std::fprintf(stderr, "%s ended with %d before its verdict\n", name.c_str(), status);
        return Failed(status);
    }
    if (verdict->ran == 0) {
        std::fprintf(stderr, "%s ran no test\n", name.c_str());
        return Failed(status);
    }
    if (!verdict->passed || !failures.empty()) {
        if (status == 0) {
            std::string list;
            for (const std::string_view failure : failures) {
                list += (list.empty() ? "" : "; ") + Describe(failure);
            }
            std::fprintf(stderr, "%s ended with 0 though %zu failed: %s\n", name.c_str(), failures.size(),
                         list.c_str());
        }
        return Failed(status);
    }
    if (status != 0) {
        std::fprintf(stderr, "%s ended with %d though its tests passed\n", name.c_str(), status);
        return Failed(status);
    }
    if (!ended) {
        std::fprintf(stderr, "%s ended with 0 before its exit was through, in its static destructors say\n",
                     name.c_str());
        return 1;
    }
    return verdict->skipped == verdict->ran ? kSkipped : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "run_test takes a program\n");
        return 1;
    }
    char** command = argv + 1;
    const char* slash = std::strrchr(command[0], '/');
    const std::string name = slash != nullptr ? slash + 1 : command[0];
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]) == "--gtest_list_tests") {
            return ListTests(name, command);
        }
    }
    return RunTests(name, command);
}
