/*
 * Takes a snapshot of what the process holds, as a map from names to counts or bytes. The Lua
 * collection runs first, so that the later figures are read after the finalisers have done their
 * work. The rest comes from the registries of the engine and the game, from the folders under
 * /proc/self, and from the allocator.
 */
#include "runner/usage.h"

#include "app/lua/lua_manager.h"
#include "assets/loader/resource_loader.h"
#include "base/async/thread_pool.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/object_table.h"
#include "engine/scene/scene_object.h"
#include "lua/environment.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZER_OWNS_HEAP
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Runner {
namespace {

using Engine::ObjectTable;

std::size_t HeapBytes() {
#ifdef SANITIZER_OWNS_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    // The allocator keeps large blocks in mappings of their own, which `uordblks` leaves out; the
    // sum covers both kinds.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t ResidentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // Both fields count pages. The first, the total size, is read only to get to the second.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::size_t EntriesOf(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

std::size_t SceneObjectCount() {
    // The table holds other kinds of object too. The cast gives null for those, and for a null
    // from `Find`, so neither is counted.
    return std::ranges::count_if(ObjectTable::LiveIds(), [](Engine::ObjectId id) {
        return dynamic_cast<Engine::SceneObject*>(ObjectTable::Find(id)) != nullptr;
    });
}

void AddLua(std::map<std::string, std::size_t>& usage) {
    Scripting::Environment* lua = Quarlow::Lua::LuaManager::LuaEnv();
    if (lua) {
        // The first pass runs the finalisers, and the second frees what they let go.
        lua->FullGc();
        lua->FullGc();
    }
    // Without a Lua environment both names are still present, as zeros.
    usage["lua_references"] = lua ? lua->ReferenceCount() : 0;
    usage["lua_bytes"] = lua ? lua->MemoryBytes() : 0;
}

void AddBundles(std::map<std::string, std::size_t>& usage) {
    const auto bundles = Quarlow::Assets::ResourceLoader::GetDebugInfo().assetBundleInfo;
    usage["bundles"] = bundles.size();
    // Looking the name up here creates it at zero, so it is present even when there are no
    // bundles.
    std::size_t& references = usage["bundle_references"];
    for (const auto& bundle : bundles) {
        references += bundle.refCount;
    }
}

} // namespace

std::map<std::string, std::size_t> MeasureUsage() {
    std::map<std::string, std::size_t> usage;
    AddLua(usage);
    AddBundles(usage);
    usage["pooled_textures"] = Engine::TexturePool::Size();
    usage["scene_objects"] = SceneObjectCount();
    usage["engine_objects"] = ObjectTable::LiveCount();
    usage["threads"] = EntriesOf("/proc/self/task");
    usage["idle_threads"] = Base::ThreadPool::IdleCount();
    usage["descriptors"] = EntriesOf("/proc/self/fd") - 1; // The listing itself holds one.
    usage["heap_bytes"] = HeapBytes();
    usage["resident_bytes"] = ResidentBytes();
    return usage;
}

} // namespace Runner
