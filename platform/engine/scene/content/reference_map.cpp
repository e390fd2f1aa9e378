/*
 * Keys copies by the packed id of their source; a second `Add` for one source changes nothing.
 */
#include "engine/scene/content/reference_map.h"

namespace Engine {

void ReferenceMap::Add(ObjectId source, ObjectId copy) {
    copies_.emplace(source.Packed(), copy);
}

ObjectId ReferenceMap::Map(ObjectId source) const {
    const auto found = copies_.find(source.Packed());
    return found == copies_.end() ? source : found->second;
}

} // namespace Engine
