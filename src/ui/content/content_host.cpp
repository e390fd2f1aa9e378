#include "ui/content/content_host.h"

#include "core/helpers/scene_object_helper.h"
#include "engine/scene/declaration.h"
#include "ui/manager/ui_manager.h"

#include <algorithm>

namespace Quarlow {

using UI::UIManager;

Description<ContentHost> ContentHost::Describe() {
    return Engine::Declare<ContentHost, IAutoSort>("Quarlow.ContentHost");
}

void ContentHost::Release(ContentHandle handle) {
    if (const Ref<HostedContent> piece = pieces_.Take(handle).value_or(nullptr)) {
        piece->Release();
    }
}

void ContentHost::OnWake() {
    const Ref<SceneObject> parent = Owner().Parent();
    Common::SceneObjectHelper::TraverseChildren(Owner(), [&](SceneObject& child) {
        if (parent) {
            UIManager::SetLayer(child, parent->Layer());
        }
        Adopt(child);
    });
}

HostedContent& ContentHost::AddPiece(ContentHandle handle, std::string name, const Engine::TypeInfo& type) {
    // Destroyed pieces are dropped only once the table has doubled since the last pass, so that adding n
    // pieces costs O(n) however many of them stay.
    if (pieces_.Size() >= pruneAt_) {
        for (const ContentHandle earlier : pieces_.Keys()) {
            if (!pieces_.At(earlier)) {
                pieces_.Remove(earlier);
            }
        }
        pruneAt_ = std::max<std::size_t>(2 * pieces_.Size(), 8);
    }
    auto& piece =
        static_cast<HostedContent&>(UIManager::CreateEmpty(std::move(name), Owner()).AddComponent(type));
    pieces_.Add(handle, piece);
    return piece;
}

} // namespace Quarlow
