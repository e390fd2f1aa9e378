#include "engine/graphics/texture_pool.h"

#include "base/format.h"
#include "base/immortal.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {
namespace {

struct Entry {
    AssetRef<RenderTexture> texture;
    bool out = false;
    std::int64_t returnFrame = 0;
};

std::vector<Entry>& Entries() {
    return Immortal<std::vector<Entry>>();
}

Entry* FindOut(Ref<RenderTexture> texture) {
    const auto found = std::ranges::find_if(
        Entries(), [texture](const Entry& entry) { return entry.out && entry.texture == texture; });
    return texture && found != Entries().end() ? &*found : nullptr;
}

Entry& FindOrAddIdle(const RenderTextureDescriptor& descriptor) {
    for (Entry& entry : Entries()) {
        if (!entry.out && entry.texture && entry.texture->Descriptor() == descriptor) {
            return entry;
        }
    }
    return Entries().emplace_back(Entry{MakeAsset<RenderTexture>(descriptor)});
}

} // namespace

Ref<RenderTexture> TexturePool::Take(const RenderTextureDescriptor& descriptor) {
    Entry& entry = FindOrAddIdle(descriptor);
    entry.out = true;
    RenderTexture& texture = *entry.texture;
    texture.DiscardContents();
    texture.SetName("");
    texture.filterMode = FilterMode::Bilinear;
    texture.wrapMode = WrapMode::Clamp;
    return texture;
}

void TexturePool::GiveBack(Ref<RenderTexture> texture) {
    if (Entry* entry = FindOut(texture)) {
        entry->out = false;
        entry->returnFrame = Time::FrameCount();
        texture->DiscardContents();
    } else if (texture) {
        EngineLog::Error(Format("The {0} x {1} texture {2:q} was given back to the pool, but is not out",
                                texture->Width(), texture->Height(), texture->Name()));
    }
}

int TexturePool::OutCount() {
    return static_cast<int>(
        std::ranges::count_if(Entries(), [](const Entry& entry) { return entry.out && entry.texture; }));
}

int TexturePool::Size() {
    return static_cast<int>(std::ranges::count_if(
        Entries(), [](const Entry& entry) { return static_cast<bool>(entry.texture); }));
}

void TexturePool::DropIdle() {
    // Holds back destructors, which may give textures back, until the list is whole again.
    const CallbackScope scope;
    std::erase_if(Entries(), [](const Entry& entry) {
        return !entry.texture || (!entry.out && Time::FrameCount() - entry.returnFrame >= kIdleFrames);
    });
}

} // namespace Engine
