#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quarlow::Common {

/// How an event class logs a listener that failed. "{0}" in the format is the error's full text.
struct FailureLog {
    std::string_view tag;
    std::string_view format;
};

/// What the objects of one event class share.
struct ListenerTable {
    int lastHandle = 0;
    std::unordered_map<int, std::shared_ptr<const void>> functors;
    /// Changes with every subscription and removal.
    std::uint64_t version = 0;
    /// How many firings are under way. Functors removed meanwhile may be running, so they wait in `retired`.
    int firings = 0;
    std::vector<std::shared_ptr<const void>> retired;
};

/// The handles of one event object: the part of `ListenerRegistry` that does not depend on the payload.
class ListenerSet {
public:
    /// Calls one listener. `functor` is null when the handle has none.
    using Call = void (*)(const void* context, int handle, const void* functor);

    explicit ListenerSet(ListenerTable& table) : table_(&table) {}
    ListenerSet(ListenerSet&&) = default;
    ListenerSet& operator=(ListenerSet&& other) noexcept;
    ~ListenerSet() { Clear(); }

    int Add(std::shared_ptr<const void> functor);
    bool Remove(int handle);
    void Clear();
    void Abandon() { handles_.reset(); }
    bool IsEmpty() const;
    void Fire(const FailureLog& log, Call call, const void* context) const;

    [[noreturn]] static void ThrowMissingFunctor(int handle);

private:
    struct Handles;

    ListenerTable* table_;
    /// Null until the first listener. A firing shares it, and so outlasts a listener that destroys the set.
    std::shared_ptr<Handles> handles_;
};

} // namespace Quarlow::Common
