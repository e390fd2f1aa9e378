// The main function of every test program: GoogleTest's, with a listener that writes the program's verdict to
// the file that THORNWAKE_TEST_VERDICT names, once every test, test suite and environment has had its say.
// tests/support/run_test reads it: the status alone can be chosen by whatever ends the process, and
// GoogleTest's own reports leave out the failures of a suite's set-up and tear-down.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// One line for each failure, then the verdict, which is last, so that a file cut short has none:
//   test SUITE.NAME      a test that failed
//   suite SUITE          the suite's SetUpTestSuite or TearDownTestSuite, outside its tests, failed
//   outside              an environment's SetUp or TearDown, or anything else outside every suite, failed
//   verdict RAN SKIPPED PASSED   how many tests ran, how many of them skipped, and 1 when the program passed
class VerdictWriter : public testing::EmptyTestEventListener {
public:
    explicit VerdictWriter(std::string path) : path_(std::move(path)) {}

    void OnTestProgramEnd(const testing::UnitTest& unit) override {
        std::FILE* file = std::fopen(path_.c_str(), "w");
        if (file == nullptr) {
            std::perror(path_.c_str());
            return;
        }
        for (int suiteIndex = 0; suiteIndex < unit.total_test_suite_count(); ++suiteIndex) {
            const testing::TestSuite& suite = *unit.GetTestSuite(suiteIndex);
            for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
                const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
                if (test.should_run() && test.result()->Failed()) {
                    std::fprintf(file, "test %s.%s\n", suite.name(), test.name());
                }
            }
            if (suite.ad_hoc_test_result().Failed()) {
                std::fprintf(file, "suite %s\n", suite.name());
            }
        }
        if (unit.ad_hoc_test_result().Failed()) {
            std::fprintf(file, "outside\n");
        }
        const int ran = unit.successful_test_count() + unit.skipped_test_count() + unit.failed_test_count();
        std::fprintf(file, "verdict %d %d %d\n", ran, unit.skipped_test_count(), unit.Passed() ? 1 : 0);
        std::fclose(file);
    }

private:
    std::string path_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (const char* path = std::getenv("THORNWAKE_TEST_VERDICT"); path != nullptr && *path != '\0') {
        testing::UnitTest::GetInstance()->listeners().Append(new VerdictWriter(path));
    }
    return RUN_ALL_TESTS();
}
