#include "core/events/listener_set.h"

#include "base/ordered_set.h"
#include "base/scope_exit.h"
#include "core/events/list_int_pool.h"
#include "core/log/log.h"
#include "core/vocabulary.h"
#include "engine/scene/object.h"

namespace Quarlow::Common {
namespace {

/// The functor dies only once the table is whole again, since what it captured may unsubscribe others.
bool DropFunctor(ListenerTable& table, int handle) {
    return !table.functors.extract(handle).empty();
}

std::shared_ptr<const void> FindFunctor(const ListenerTable& table, int handle) {
    const auto found = table.functors.find(handle);
    return found != table.functors.end() ? found->second : nullptr;
}

} // namespace

struct ListenerSet::Handles : OrderedSet<int> {};

ListenerSet& ListenerSet::operator=(ListenerSet&& other) noexcept {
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
    const ListenerTable& table = *table_;
    const std::shared_ptr<const Handles> handles = handles_;
    const Engine::CallbackScope scope(Engine::CallbackScope::Free::Later);

    std::vector<int>& snapshot = List_int_Pool::GetKeyList();
    const ScopeExit giveBack([&snapshot] { List_int_Pool::GiveBackList(snapshot); });
    snapshot.assign(handles->begin(), handles->end());

    for (const int handle : snapshot) {
        if (!handles->Contains(handle)) {
            continue;
        }
        try {
            call(context, handle, FindFunctor(table, handle).get());
        } catch (...) {
            Log::LogErrorFormat(log.tag, log.format, DescribeCurrentException());
        }
    }
}

void ListenerSet::ThrowMissingFunctor(int handle) {
    throw KeyNotFound(Format("The listener {0} was removed through another event object.", handle));
}

} // namespace Quarlow::Common
