/*
 * Answers questions about the host machine from system calls: uname for the names, sysconf for the
 * memory and getifaddrs for the network. These are asked afresh on each call. The one lasting
 * value is the identifier, which is kept in a file under the persistent data path and read back on
 * each request.
 */
#include "engine/scene/system/device.h"

#include "base/files.h"
#include "engine/scene/system/application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <random>

namespace Engine {
namespace {

constexpr size_t kIdentifierLength = 32;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

std::string DrawIdentifier() {
    std::random_device entropy;
    std::string identifier(kIdentifierLength, '0');
    for (char& digit : identifier) {
        // The generator's range is a multiple of 16, so the remainder favours no digit.
        digit = "0123456789abcdef"[entropy() % 16];
    }
    return identifier;
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    // Owns the list from here, so that the early return inside the loop frees it too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // The mask keeps two flags and the comparison wants just the first: an interface that is
        // running but is the loopback fails, as does one that is not running.
        if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Model() {
    return std::string("Headless ") + SystemNames().machine;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return std::string(names.sysname) + ' ' + names.release;
}

int Device::SystemMemorySize() {
    // Multiplied before dividing: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024L * 1024));
}

std::string Device::UniqueIdentifier() {
    static std::mutex mutex;
    // Held from the read to the write, so that two threads asking at once cannot draw different
    // identifiers.
    const std::scoped_lock lock(mutex);
    const std::string name = "device_id.txt";
    // It is sent at login: anything but a file of the client's own, such as a pipe, a link or a file linked
    // in from outside, is replaced by a new one.
    std::string identifier =
        Base::ReadFileIfPresent(Application::PersistentDataPath(), name,
                                {.singleLink = true, .refusedAsAbsent = true, .limit = kIdentifierLength})
            .value_or("");
    if (identifier.size() != kIdentifierLength) {
        identifier = DrawIdentifier();
        Base::WriteFileAtomically(Application::PersistentDataPath(), name, identifier);
    }
    return identifier;
}

std::string Device::InternetReachability() {
    return HasNetworkInterface() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

} // namespace Engine
