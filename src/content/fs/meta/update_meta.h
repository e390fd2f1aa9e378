#pragma once

#include "content/fs/meta/patch_meta.h"
#include "content/fs/meta/version_meta.h"

namespace Quarlow::FileSystem::Update {

/// What one hop of a relocation chain gave. Either part may be null.
struct UpdateMeta {
    static UpdateMeta LoadFromJson(const Base::Json& object);
    Base::Json ToJObject() const;

    const std::shared_ptr<Overlay::VersionMeta>& GetVersion() const { return version; }

    std::shared_ptr<Overlay::VersionMeta> version;
    std::shared_ptr<Overlay::PatchMeta> patch;
};

struct UpdateMetaList {
    /// Null for JSON null; raises for a malformed list.
    static std::shared_ptr<UpdateMetaList> LoadFromJson(const Base::Json& array);
    Base::Json ToJArray() const;
    /// The text that the file-system library plans an update from.
    std::string ToJson() const;

    std::vector<UpdateMeta> list; ///< In fetch order.
};

} // namespace Quarlow::FileSystem::Update
