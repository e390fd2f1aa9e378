// A process started with THORNWAKE_TEST_WITHOUT_OPENAT2=1 runs as on a kernel that lacks openat2
// (before 5.6), or on a system without it, so that the files' tests take the walk from folder to folder for
// every read. CTest runs the files' tests so a second time.

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/openat2.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "Cannot take openat2 away: %s\n", what);
    std::abort();
}

/// Makes every later openat2 of this process and its threads fail with ENOSYS.
void RefuseOpenat2() {
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{.len = std::size(program), .filter = program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        Fail("the filter was refused");
    }
    open_how how{};
    how.flags = O_RDONLY;
    if (syscall(SYS_openat2, AT_FDCWD, ".", &how, sizeof how) >= 0 || errno != ENOSYS) {
        Fail("the call still works");
    }
}

[[maybe_unused]] const bool refused = [] {
    const char* value = std::getenv("THORNWAKE_TEST_WITHOUT_OPENAT2");
    if (value && std::string_view(value) == "1") {
        RefuseOpenat2();
        return true;
    }
    return false;
}();

} // namespace
