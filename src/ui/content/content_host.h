#pragma once

#include "base/ordered_map.h"
#include "ui/content/hosted_content.h"
#include "ui/manager/auto_sort.h"

#include <cstddef>
#include <cstdint>

namespace Quarlow {

/// Names one piece of a host. Handles count from 1 and are never reused; they are not the loader's.
using ContentHandle = std::int64_t;

/// A UI object whose children each hold one piece of content: loaded by handle, or placed there by the
/// window's template. A piece that is destroyed by other means than `Release` simply leaves its handle
/// unknown.
class ContentHost : public IAutoSort {
public:
    static Description<ContentHost> Describe();

    /// Destroys the piece at the end of the frame. An unknown handle is ignored.
    virtual void Release(ContentHandle handle);
    void ClearAllEvents() override {}

protected:
    /// Makes a holder of that name, with a piece that is yet to load.
    template <class Piece>
    Piece& AddPiece(ContentHandle handle, std::string name) {
        return static_cast<Piece&>(AddPiece(handle, std::move(name), Engine::TypeOf<Piece>()));
    }
    /// The same under this host's next handle, and loading.
    template <class Piece>
    ContentHandle AddAndLoad(std::string name, ContentRequest request) {
        const ContentHandle handle = ++handler_;
        AddPiece<Piece>(handle, std::move(name)).Load(std::move(request));
        return handle;
    }
    /// Null for an unknown handle.
    template <class Piece>
    Ref<Piece> FindPiece(ContentHandle handle) const {
        const Ref<HostedContent>* piece = pieces_.Find(handle);
        return piece ? piece->As<Piece>() : nullptr;
    }

    /// Runs for each child that is there when the host wakes.
    virtual void Adopt(SceneObject& child) = 0;

    /// It may list destroyed pieces, which adding pieces drops from time to time.
    OrderedMap<ContentHandle, Ref<HostedContent>, Base::OwnHash<ContentHandle>> pieces_;

private:
    void OnWake() final;
    bool SortsChildren() const final { return true; }

    HostedContent& AddPiece(ContentHandle handle, std::string name, const Engine::TypeInfo& type);

    /// The last handle that `AddAndLoad` gave out.
    ContentHandle handler_ = 0;
    /// The size of `pieces_` at which the next piece added first drops the destroyed ones.
    std::size_t pruneAt_ = 8;
};

} // namespace Quarlow
