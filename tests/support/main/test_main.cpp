// The main function of every test program: GoogleTest's, with a listener that writes the program's verdict to
// the file that THORNWAKE_TEST_VERDICT names, once every test, test suite and environment has had its say,
// and every failure that comes after it, from a static destructor or a mock checked at exit, or in a process
// that a test forked. tests/support/run_test reads it: the status alone can be chosen by whatever ends the
// process, and GoogleTest's own reports leave out the failures of a suite's set-up and tear-down.

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The file's lines, each record written whole by one call, at the end of the file:
//   test SUITE.NAME              a test that failed
//   suite SUITE                  the suite's SetUpTestSuite or TearDownTestSuite, outside its tests, failed
//   outside                      an environment's SetUp or TearDown, or anything else outside every suite,
//   failed verdict RAN SKIPPED PASSED   how many tests ran, how many of them skipped, and 1 when the program
//   passed late                         a failure once the verdict was written, as the process ended child
//   PID                    a failure in a process that a test forked, which went on in the test's code
//   child-run PID                such a process that ran the tests on to their end
//   left                         such a process still ran as the program ended (the launcher writes it)
//   end                          the process got through its exit: every static destructor has run
// The verdict counts only with the end after it, and no other line but the first three's. The program holds a
// lock on the file from its start, which a process that a test forks shares until it ends or runs another
// program: the launcher finds by it such a process that still runs once the program has ended.
class VerdictFile {
public:
    // Takes the file from the environment, and takes it out of the environment, so that a program that a test
    // starts, a death test's own included, writes nothing into it.
    VerdictFile() : process_(getpid()) {
        const char* path = std::getenv("THORNWAKE_TEST_VERDICT");
        if (path == nullptr || *path == '\0') {
            return;
        }
        descriptor_ = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            std::perror(path);
        }
        // The launcher's descriptor, which the path names, goes no further than this program either.
        if (int handed = -1; std::sscanf(path, "/dev/fd/%d", &handed) == 1) {
            fcntl(handed, F_SETFD, FD_CLOEXEC);
        }
        unsetenv("THORNWAKE_TEST_VERDICT");
    }

    bool Open() const { return descriptor_ >= 0; }

    // Whether this is the process that the program began in, rather than one that a test forked.
    bool InFirstProcess() const { return getpid() == process_; }

    void Append(const std::string& record) const {
        if (descriptor_ >= 0 &&
            write(descriptor_, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
            std::perror("the test verdict");
        }
    }

private:
    pid_t process_;
    int descriptor_ = -1;
};

VerdictFile& Verdict() {
    static VerdictFile file;
    return file;
}

// Once every test has run, the verdict; then any failure that still comes, in this process or another.
class VerdictWriter : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) {
            return;
        }
        if (!Verdict().InFirstProcess()) {
            if (getpid() != failedChild_) {
                failedChild_ = getpid();
                Verdict().Append("child " + std::to_string(failedChild_) + "\n");
            }
        } else if (ended_) {
            Verdict().Append("late\n");
        }
    }

    void OnTestProgramEnd(const testing::UnitTest& unit) override {
        if (!Verdict().InFirstProcess()) {
            Verdict().Append("child-run " + std::to_string(getpid()) + "\n");
            return;
        }
        // First, so that a failure in another thread while the record is made is told apart.
        ended_ = true;
        std::string record;
        for (int suiteIndex = 0; suiteIndex < unit.total_test_suite_count(); ++suiteIndex) {
            const testing::TestSuite& suite = *unit.GetTestSuite(suiteIndex);
            for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
                const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
                if (test.should_run() && test.result()->Failed()) {
                    record += std::string("test ") + suite.name() + "." + test.name() + "\n";
                }
            }
            if (suite.ad_hoc_test_result().Failed()) {
                record += std::string("suite ") + suite.name() + "\n";
            }
        }
        if (unit.ad_hoc_test_result().Failed()) {
            record += "outside\n";
        }
        const int ran = unit.successful_test_count() + unit.skipped_test_count() + unit.failed_test_count();
        record += "verdict " + std::to_string(ran) + " " + std::to_string(unit.skipped_test_count()) + " " +
                  (unit.Passed() ? "1" : "0") + "\n";
        Verdict().Append(record);
    }

private:
    std::atomic<bool> ended_ = false;
    pid_t failedChild_ = 0;
};

void WriteTheEnd() {
    if (Verdict().InFirstProcess()) {
        Verdict().Append("end\n");
    }
}

// Before every other static object of the program, so that the end is the last of its exit's handlers and
// comes after every static destructor: the C++ runtime runs them in the reverse order of their registration.
struct EndAtTheLast {
    EndAtTheLast() {
        if (Verdict().Open()) {
            std::atexit(WriteTheEnd);
        }
    }
};
[[maybe_unused]] const EndAtTheLast endAtTheLast __attribute__((init_priority(101)));

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (Verdict().Open()) {
        testing::UnitTest::GetInstance()->listeners().Append(new VerdictWriter);
    }
    return RUN_ALL_TESTS();
}
