/*
 * Answers which message types are built in, creates empty messages of those types, and keeps a
 * maximum size per type. The built-in types form a constant table that needs no lock; sizes set at
 * run time live in a separate map under a mutex.
 */
#include "net/tcp/protocols.h"

#include "base/immortal.h"
#include "net/tcp/built_in_messages.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <mutex>

namespace Quarlow::Net::TCP {
namespace {

using namespace Messages;

struct BuiltInType {
    std::uint32_t type;
    int maxSize;
    std::unique_ptr<IProtocol> (*create)();
};

// Builds one table row per message class from its constants. The lambda captures nothing, so it
// converts to a plain function pointer and the table can be a compile-time constant.
template <class... Message>
constexpr std::array<BuiltInType, sizeof...(Message)> Describe() {
    return {BuiltInType{Message::kProtocolType, Message::kMaxSize,
                        []() -> std::unique_ptr<IProtocol> { return std::make_unique<Message>(); }}...};
}

constexpr auto kBuiltInTypes =
    Describe<Heart, CLogin, SLogin, COffline, SOffline, SSalt, CExchange, SExchange>();

// The result points into the constant table, so it stays valid and nobody frees it.
const BuiltInType* FindBuiltIn(std::uint32_t type) {
    const auto found = std::ranges::find(kBuiltInTypes, type, &BuiltInType::type);
    return found == kBuiltInTypes.end() ? nullptr : &*found;
}

struct ScriptSizes {
    std::mutex mutex;
    std::map<std::uint32_t, int> byType;
};

} // namespace

bool Protocols::IsSystemProtocol(std::uint32_t protocolType) {
    return FindBuiltIn(protocolType) != nullptr;
}

std::unique_ptr<IProtocol> Protocols::CreateProtocol(std::uint32_t protocolType) {
    const BuiltInType* builtIn = FindBuiltIn(protocolType);
    return builtIn ? builtIn->create() : nullptr;
}

int Protocols::GetProtocolMaxSize(std::uint32_t protocolType) {
    auto& sizes = Base::Immortal<ScriptSizes>();
    const std::scoped_lock lock(sizes.mutex);
    // A size that was set takes precedence, even for a built-in type; then comes the built-in
    // size, then the largest `int`.
    if (const auto found = sizes.byType.find(protocolType); found != sizes.byType.end()) {
        return found->second;
    }
    const BuiltInType* builtIn = FindBuiltIn(protocolType);
    return builtIn ? builtIn->maxSize : std::numeric_limits<int>::max();
}

void Protocols::SetProtocolMaxSize(std::uint32_t protocolType, int maxSize) {
    // Zero or a negative size leaves any earlier setting in force.
    if (maxSize > 0) {
        auto& sizes = Base::Immortal<ScriptSizes>();
        const std::scoped_lock lock(sizes.mutex);
        sizes.byType[protocolType] = maxSize;
    }
}

} // namespace Quarlow::Net::TCP
