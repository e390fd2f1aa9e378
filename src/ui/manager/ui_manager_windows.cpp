/*
 * Makes windows from templates or copies and ties each object to one Lua table. InitLuaWindows
 * must have registered a window type before an object of that type can be bound. Creating, copying
 * and reparenting all end in GetLuaWindow, which binds on the first request and afterwards returns
 * the table kept in the object's UserDataBehaviour. Scripts can run during instantiation, so a
 * window may be bound, or gone, before the creating call gets that far.
 */
#include "ui/manager/ui_manager.h"

#include "app/lua/lua_manager.h"
#include "assets/loader/resource_loader.h"
#include "base/ordered_map.h"
#include "core/helpers/scene_object_helper.h"
#include "core/log/log.h"
#include "engine/scene/content/instantiate.h"
#include "ui/input/receiver_search.h"
#include "ui/language/localization.h"
#include "ui/language/ui_language_manager.h"
#include "ui/manager/auto_render.h"
#include "ui/manager/text_tool.h"
#include "ui/manager/ui_template_asset_handler.h"
#include "ui/manager/user_data_behaviour.h"
#include "ui/manager/window_type.h"

namespace Quarlow::UI {
namespace {

/// By window type.
struct CreateFunctions : OrderedMap<std::string, LuaFunction> {};

// Does nothing until the language manager is initialised. The font is set even where there is no
// Localization.
void ApplyLanguage(SceneObject& source) {
    if (!UILanguageManager::IsInit()) {
        return;
    }
    if (const Ref<Localization> localization = source.GetComponent<Localization>()) {
        UILanguageManager::SetLanguage(*localization);
    }
    UILanguageManager::SetFont(source);
}

/// Components wake inside the call and ask for their tables, so scripts may already have destroyed the
/// result.
Ref<SceneObject> InstantiateWindow(SceneObject& source, Ref<SceneObject> parent) {
    const Ref<SceneObject> window = Engine::Instantiate(source, parent ? parent : UIManager::UIRootPanel());
    AutoRender::AutoSort(window);
    return window;
}

} // namespace

void UIManager::InitLuaWindows(const LuaTable& luaWindows) {
    for (const auto& [type, windowClass] : luaWindows.Entries()) {
        LuaFunction create = windowClass.As<LuaTable>().Get<LuaFunction>("Create");
        // A duplicate type raises here, and the types added before it stay registered.
        Immortal<CreateFunctions>().Add(type.ToString(), std::move(create));
    }
}

LuaTable UIManager::GetLuaWindow(Ref<SceneObject> object) {
    if (!object) {
        return nullptr;
    }
    // Opened before `holder` is taken and kept across Bind, which runs script code and after which
    // `holder` is read again.
    const Engine::CallbackScope scope(Engine::CallbackScope::Free::Later);
    UserDataBehaviour& holder = object->GetOrAddComponent<UserDataBehaviour>();
    // The second test stops a `Create` that asks for its own window from starting another one;
    // that inner request gets null.
    if (!holder.LuaWindow() && !holder.IsBinding()) {
        const std::string_view type = GetLuaWindowType(*object);
        if (const LuaFunction* create = Immortal<CreateFunctions>().Find(type)) {
            holder.Bind(*create);
        } else if (Lua::LuaManager::LuaEnv()) {
            Log::LogErrorFormat(kLogTag, "GetChildLuaWindow CreateFunction not found! type = {0}", type);
        }
    }
    return holder.LuaWindow();
}

LuaTable UIManager::CreateLuaWindow(const std::string& assetBundleName, const std::string& assetName,
                                    Ref<SceneObject> parent) {
    const auto [handle, source] =
        Assets::ResourceLoader::LoadAssetSync<SceneObject>(assetBundleName, assetName);
    // Takes over the handle before the test below, so the early return, or an exception later on,
    // gives up the lease.
    Assets::AssetLease lease(handle);
    if (!source) {
        Log::LogErrorFormat(kLogTag, "CreateLuaDialog failed! assetBundleName = {0}, assetName = {1}",
                            assetBundleName, assetName);
        return nullptr;
    }
    // Applied to the loaded template, before instantiation, so that components waking in the new
    // window already find the right language and font.
    ApplyLanguage(*source);
    const Ref<SceneObject> window = InstantiateWindow(*source, parent);
    // If a script has destroyed the window meanwhile, the lease stays local and ends with this
    // call, and the result is null.
    if (window) {
        TextTool::ClearLineBeginningPunctuation(window);
        // From here the instance holds the lease, which keeps the bundles loaded as long as it
        // lives.
        window->AddComponent<UITemplateAssetHandler>().SetHandler(std::move(lease));
    }
    return GetLuaWindow(window);
}

LuaTable UIManager::CopyLuaWindow(Ref<SceneObject> source, Ref<SceneObject> parent) {
    if (!source) {
        Log::LogError(kLogTag, "CopyLuaWindow failed! need SceneObject");
        return nullptr;
    }
    // Unlike a created window, a copy gets no language, no punctuation pass and no lease here.
    return GetLuaWindow(InstantiateWindow(*source, parent));
}

LuaTable UIManager::ReplaceLuaParentWindow(Ref<SceneObject> cur, Ref<SceneObject> parent) {
    if (!cur) {
        Log::LogErrorFormat(kLogTag, "ReplaceLuaParentWindow failed! currentNode = {0}", "null");
        return nullptr;
    }
    if (!parent) {
        Log::LogErrorFormat(kLogTag, "ReplaceLuaParentWindow failed! parentNode = {0}", "null");
        return nullptr;
    }
    // False keeps the local placement, so the window moves along with its new parent's position.
    cur->SetParent(parent, false);
    // Sorting starts at the new parent, not just at the moved window.
    AutoRender::AutoSort(parent);
    return GetLuaWindow(cur);
}

Ref<SceneObject> UIManager::GetChild(Ref<SceneObject> ui, std::string_view path) {
    return ui ? ui->FindChild(path) : nullptr;
}

LuaTable UIManager::GetChildLuaWindow(Ref<SceneObject> ui, std::string_view path) {
    // A path that leads nowhere gives null without a log entry, as GetLuaWindow returns early for
    // null.
    return GetLuaWindow(GetChild(ui, path));
}

void UIManager::Destroy(Ref<SceneObject> ui) {
    // Done while the tree is still whole, since destruction waits until the end of the frame and
    // touches could reach it until then.
    MirvEventSystem::Utility::RemoveAllChildTouchFinger(ui);
    Common::SceneObjectHelper::DestroyObject(ui);
}

} // namespace Quarlow::UI
