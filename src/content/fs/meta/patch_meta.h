#pragma once

#include "base/json_fwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarlow::FileSystem::Overlay {

/// A patch file that a server offers.
struct PatchMetaData {
    static PatchMetaData LoadFromJson(const Base::Json& object);
    Base::Json ToJObject() const;

    std::string name;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    std::uint32_t adler32 = 0;
    std::uint32_t crc32 = 0;
    std::int64_t size = 0; ///< Bytes.
};

/// A package's "patch.meta".
struct PatchMeta {
    /// Null for JSON null; raises for a malformed list.
    static std::shared_ptr<PatchMeta> LoadFromJson(const Base::Json& array);
    Base::Json ToJArray() const;

    std::vector<PatchMetaData> list;
};

} // namespace Quarlow::FileSystem::Overlay
