/*
 * Keeps the functors of a whole event class in one shared table, by handle, while each set holds
 * just its own handles in order. `Fire` walks a snapshot of those handles, using functor pointers
 * cached for one version of the table. Adding or dropping a listener raises that version, which
 * makes the cache stale. Functors dropped during a firing are retired, and die when the outermost
 * firing on the table ends.
 */
#include "core/events/listener_set.h"

#include "base/ordered_set.h"
#include "base/scope_exit.h"
#include "core/events/list_int_pool.h"
#include "core/log/log.h"
#include "core/vocabulary.h"
#include "engine/scene/object.h"

#include <utility>

namespace Quarlow::Common {
namespace {

/// The functor dies only once the table is whole again, since what it captured may unsubscribe others.
bool DropFunctor(ListenerTable& table, int handle) {
    ++table.version;
    const auto entry = table.functors.extract(handle);
    // A running loop holds bare pointers, and the functor dropped may be the very one being
    // called.
    if (entry && table.firings > 0) {
        table.retired.push_back(std::move(entry.mapped()));
    }
    return !entry.empty();
}

void EndFiring(ListenerTable& table) {
    if (--table.firings == 0 && !table.retired.empty()) {
        // The list is taken out of the table first, since a dying functor may drop others or start
        // a new firing.
        const auto dying = std::exchange(table.retired, {});
    }
}

const void* FindFunctor(const ListenerTable& table, int handle) {
    const auto found = table.functors.find(handle);
    return found != table.functors.end() ? found->second.get() : nullptr;
}

} // namespace

struct ListenerSet::Handles : OrderedSet<int, Base::OwnHash<int>> {
    /// Looks the functors up again if the table has changed, which it seldom does between two firings.
    void Resolve(const ListenerTable& table) {
        if (version == table.version) {
            return;
        }
        order.assign(begin(), end());
        functors.clear();
        for (const int handle : order) {
            functors.push_back(FindFunctor(table, handle));
        }
        version = table.version;
    }

    /// The handles and their functors, as of that version of the table.
    std::vector<int> order;
    std::vector<const void*> functors;
    std::uint64_t version = 0;
};

ListenerSet& ListenerSet::operator=(ListenerSet&& other) noexcept {
    // Letting go of the handles alone would leave their functors behind in the shared table.
    Clear();
    table_ = other.table_;
    handles_ = std::move(other.handles_);
    return *this;
}

int ListenerSet::Add(std::shared_ptr<const void> functor) {
    if (!handles_) {
        handles_ = std::make_shared<Handles>();
    }
    const int handle = ++table_->lastHandle;
    table_->functors.emplace(handle, std::move(functor));
    ++table_->version;
    handles_->Add(handle);
    return handle;
}

bool ListenerSet::Remove(int handle) {
    if (handles_) {
        handles_->Remove(handle);
    }
    return DropFunctor(*table_, handle);
}

void ListenerSet::Clear() {
    if (IsEmpty()) {
        return;
    }
    ListenerTable& table = *table_;
    // Dropping a functor may run code that destroys this set, so the loop works on a copy and a
    // local table reference.
    const std::vector<int> handles = handles_->Values();
    handles_->Clear();
    for (const int handle : handles) {
        DropFunctor(table, handle);
    }
}

bool ListenerSet::IsEmpty() const {
    return !handles_ || handles_->Empty();
}

void ListenerSet::Fire(const FailureLog& log, Call call, const void* context) const {
    if (IsEmpty()) {
        return;
    }
    // Any listener may destroy this set, so the loop uses no member.
    ListenerTable& table = *table_;
    const std::shared_ptr<Handles> handles = handles_;
    const Engine::CallbackScope scope(Engine::CallbackScope::Free::Later);
    ++table.firings;
    const ScopeExit end([&table] { EndFiring(table); });

    std::vector<int>& snapshot = List_int_Pool::GetKeyList();
    const ScopeExit giveBack([&snapshot] { List_int_Pool::GiveBackList(snapshot); });
    handles->Resolve(table);
    // A nested firing may resolve again and rewrite `order`, so the loop needs its own list.
    snapshot = handles->order;
    const std::uint64_t version = table.version;

    for (std::size_t index = 0; index < snapshot.size(); ++index) {
        const int handle = snapshot[index];
        // Say the snapshot is 4, 5, 6 and listener 4 unsubscribes 5. The version moves on, so 5
        // and 6 are looked up afresh: 5 is skipped and 6 still runs.
        const void* functor =
            table.version == version ? handles->functors[index] : FindFunctor(table, handle);
        // A handle still in this set without a functor was removed through another object, so the
        // call goes ahead with null and the failure is logged.
        if (!functor && !handles->Contains(handle)) {
            continue;
        }
        try {
            call(context, handle, functor);
        } catch (...) {
            Log::LogErrorFormat(log.tag, log.format, DescribeCurrentException());
        }
    }
}

void ListenerSet::ThrowMissingFunctor(int handle) {
    throw KeyNotFound(Format("The listener {0} was removed through another event object.", handle));
}

} // namespace Quarlow::Common
