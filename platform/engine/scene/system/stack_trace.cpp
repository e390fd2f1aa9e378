#include "engine/scene/system/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace Engine {
namespace {

constexpr int kMaxFrames = 24;

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : symbol;
}

std::string DescribeFrame(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return "?";
    }
    if (info.dli_sname != nullptr) {
        return Demangle(info.dli_sname);
    }
    std::string_view module = info.dli_fname;
    module.remove_prefix(module.rfind('/') + 1);
    const auto offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase);
    std::array<char, 2 * sizeof(offset)> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), offset, 16).ptr;
    return std::string(module).append("+0x").append(digits.data(), end);
}

// Naming a frame searches a module's symbols one by one, which in a large shared library takes longer than
// the rest of a log line; and the same return addresses come back in trace after trace.
class FrameNames {
public:
    const std::string& Of(const void* address) {
        auto found = names_.find(address);
        if (found == names_.end()) {
            found = names_.emplace(address, DescribeFrame(address)).first;
        }
        return found->second;
    }

    std::mutex& Mutex() { return mutex_; }

private:
    std::mutex mutex_;
    std::unordered_map<const void*, std::string> names_;
};

// Never destroyed: a destructor that runs at exit may still log.
FrameNames& TheFrameNames() {
    static auto* names = new FrameNames;
    return *names;
}

} // namespace

std::string CaptureStackTrace() {
    std::array<void*, kMaxFrames> frames{};
    const auto count = static_cast<size_t>(backtrace(frames.data(), kMaxFrames));
    FrameNames& names = TheFrameNames();
    const std::scoped_lock lock(names.Mutex());
    std::string trace;
    for (size_t i = 1; i < count; ++i) {
        if (!trace.empty()) {
            trace += '\n';
        }
        trace += names.Of(frames[i]);
    }
    return trace;
}

} // namespace Engine
