#pragma once

#include "base/scope_exit.h"
#include "engine/scene/guarded.h"

#include <unordered_map>
#include <vector>

namespace Engine {

/// The objects that take part in some per-frame work, in the order in which they joined. Members may join,
/// leave or die during a walk: one that left is not visited, and one that joined waits for the next walk.
template <class T>
class Roster {
public:
    /// Joining twice, or leaving without having joined, does nothing.
    void Add(Ref<T> member) {
        if (member && places_.try_emplace(member, members_.size()).second) {
            members_.push_back(member);
        }
    }

    void Remove(Ref<T> member) {
        const auto place = places_.find(member);
        if (place != places_.end()) {
            members_[place->second] = nullptr;
            places_.erase(place);
            CompactIfSparse();
        }
    }

    std::size_t Count() const { return places_.size(); }

    /// Calls `visit(T&)` for each member, as an engine callback.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        ++walks_;
        const ScopeExit done([this] {
            --walks_;
            CompactIfSparse();
        });
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i].Get()) {
                Guarded([&] { visit(*member); });
            } else if (members_[i] != Ref<T>()) {
                Remove(members_[i]); // It died without leaving.
            }
        }
    }

private:
    void CompactIfSparse() {
        if (walks_ > 0 || members_.size() <= 2 * places_.size()) {
            return;
        }
        std::erase(members_, Ref<T>());
        for (std::size_t i = 0; i < members_.size(); ++i) {
            places_[members_[i]] = i;
        }
    }

    /// Those who left are empty references until the next compaction.
    std::vector<Ref<T>> members_;
    std::unordered_map<Ref<T>, std::size_t> places_;
    int walks_ = 0;
};

} // namespace Engine
