/*
 * Sees effects through from their adding to their end: `OnFrame` finds those that have stopped,
 * and `Release` fires the end event before it removes and destroys each. Listeners can call back
 * into this host during the event, so the code guards against re-entry and does not iterate over
 * `pieces_` while releasing.
 */
#include "ui/content/ui_effect_loader_behaviour.h"

#include "base/scope_exit.h"
#include "engine/scene/declaration.h"
#include "ui/manager/renderer_auto_sort.h"
#include "ui/manager/ui_manager.h"
#include "ui/manager/user_data_behaviour.h"

#include <algorithm>

namespace Quarlow {

Description<UIEffectLoaderBehaviour> UIEffectLoaderBehaviour::Describe() {
    return Engine::Declare<UIEffectLoaderBehaviour, ContentHost>("Quarlow.UIEffectLoaderBehaviour");
}

ContentHandle UIEffectLoaderBehaviour::AddEffectAsync(std::string assetBundle, std::string assetName) {
    return AddAndLoad<UIEffect>("Effect", {std::move(assetBundle), std::move(assetName), true});
}

ContentHandle UIEffectLoaderBehaviour::AddEffectSync(std::string assetBundle, std::string assetName) {
    return AddAndLoad<UIEffect>("Effect", {std::move(assetBundle), std::move(assetName), false});
}

void UIEffectLoaderBehaviour::Release(ContentHandle handle) {
    const Ref<UIEffect> effect = GetEffect(handle);
    // A listener that releases the handle whose event is being fired returns here, while another
    // handle goes through as a nested call.
    if (!effect || std::ranges::count(ending_, handle) > 0) {
        return;
    }
    const Engine::CallbackScope scope;
    ending_.push_back(handle);
    // The effect ends even when the script that makes the window table fails.
    const ScopeExit finish([&] {
        // Nested releases finish in reverse order, so the last entry is this call's own handle.
        ending_.pop_back();
        pieces_.Remove(handle);
        // Tested again, since a listener may have destroyed the effect in the meantime.
        if (effect) {
            effect->Release();
        }
    });
    uIEffectEndEvent->FireEvent(handle, LuaWindow());
}

void UIEffectLoaderBehaviour::ClearAllEvents() {
    pieces_.Clear();
    uIEffectEndEvent->Clear();
}

// Children from the template only join the sorting. They get no handle, so `OnFrame` does not
// release them.
void UIEffectLoaderBehaviour::Adopt(SceneObject& child) {
    JoinSorting<UIEffectAutoSort>(child);
}

void UIEffectLoaderBehaviour::OnFrame() {
    std::vector<ContentHandle> stopped;
    for (const auto& [handle, piece] : pieces_) {
        if (const auto effect = piece.As<UIEffect>(); effect && effect->IsStopped()) {
            stopped.push_back(handle);
        }
    }
    // If a listener has already released one of these, its handle is unknown by now and `Release`
    // ignores it.
    for (const ContentHandle handle : stopped) {
        Release(handle);
    }
}

LuaTable UIEffectLoaderBehaviour::LuaWindow() {
    if (userDataBehaviour_) {
        return userDataBehaviour_->LuaWindow();
    }
    LuaTable table = UI::UIManager::GetLuaWindow(OwnerRef());
    // Making the table may have destroyed this host, so `Owner()` is used only if it is still
    // alive.
    if (IsAlive()) {
        userDataBehaviour_ = Owner().GetComponent<UserDataBehaviour>();
    }
    return table;
}

} // namespace Quarlow
