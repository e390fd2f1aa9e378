#pragma once

#include "engine/scene/object_table.h"

#include <unordered_map>

namespace Engine {

/// Leads from the objects and components of a tree that is being copied to their copies.
class ReferenceMap {
public:
    void Add(ObjectId source, ObjectId copy);
    /// An object outside the tree stands for itself.
    ObjectId Map(ObjectId source) const;

private:
    std::unordered_map<std::uint64_t, ObjectId> copies_;
};

} // namespace Engine
