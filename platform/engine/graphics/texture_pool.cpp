#include "engine/graphics/texture_pool.h"

#include "base/format.h"
#include "base/immortal.h"
#include "base/keyed_hash.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

namespace Engine {
namespace {

struct Entry {
    AssetRef<RenderTexture> texture;
    bool out = false;
    std::int64_t returnFrame = 0;
};

/// Sizes and formats are what scripts ask for, so they are keyed.
struct DescriptorHash {
    std::size_t operator()(const RenderTextureDescriptor& descriptor) const {
        const std::array<std::int32_t, 5> fields{descriptor.width, descriptor.height, descriptor.depthBits,
                                                 static_cast<std::int32_t>(descriptor.format),
                                                 static_cast<std::int32_t>(descriptor.readWrite)};
        return Base::KeyedHash(
            std::string_view(reinterpret_cast<const char*>(fields.data()), sizeof(fields)));
    }
};

/// The entries, with an index of those out and of those waiting, so that a take and a give-back cost the
/// same however many textures are out. The index's nodes are kept for reuse, so that frames that take and
/// give back the same textures allocate nothing.
struct Pool {
    using OutAt = std::unordered_map<Ref<RenderTexture>, std::size_t>;
    using Positions = std::set<std::size_t>;

    std::vector<Entry> entries;
    OutAt outAt;
    /// The waiting ones of each descriptor, by position: the first is taken, as a walk of the entries would.
    /// A descriptor stays when none waits, until the entries are dropped.
    std::unordered_map<RenderTextureDescriptor, Positions, DescriptorHash> waiting;
    std::vector<OutAt::node_type> spareOut;
    std::vector<Positions::node_type> sparePositions;

    void MarkOut(Ref<RenderTexture> texture, std::size_t position) {
        if (const auto found = outAt.find(texture); found != outAt.end()) {
            found->second = position;
            return;
        }
        if (spareOut.empty()) {
            outAt.emplace(texture, position);
            return;
        }
        OutAt::node_type node = std::move(spareOut.back());
        spareOut.pop_back();
        node.key() = texture;
        node.mapped() = position;
        outAt.insert(std::move(node));
    }

    /// The position of a texture that was out.
    std::size_t MarkBack(Ref<RenderTexture> texture) {
        OutAt::node_type node = outAt.extract(texture);
        const std::size_t position = node.mapped();
        spareOut.push_back(std::move(node));
        Positions& positions = waiting[texture->Descriptor()];
        if (sparePositions.empty()) {
            positions.insert(position);
        } else {
            Positions::node_type spare = std::move(sparePositions.back());
            sparePositions.pop_back();
            spare.value() = position;
            positions.insert(std::move(spare));
        }
        return position;
    }

    /// The first waiting position of that descriptor, if any, now no longer waiting.
    std::optional<std::size_t> TakeWaiting(const RenderTextureDescriptor& descriptor) {
        const auto found = waiting.find(descriptor);
        if (found == waiting.end()) {
            return std::nullopt;
        }
        while (!found->second.empty()) {
            Positions::node_type node = found->second.extract(found->second.begin());
            const std::size_t position = node.value();
            sparePositions.push_back(std::move(node));
            // One destroyed meanwhile waits for the next drop.
            if (entries[position].texture) {
                return position;
            }
        }
        return std::nullopt;
    }

    void Reindex() {
        outAt.clear();
        waiting.clear();
        spareOut.clear();
        sparePositions.clear();
        for (std::size_t position = 0; position < entries.size(); ++position) {
            const Entry& entry = entries[position];
            if (entry.texture && entry.out) {
                outAt.emplace(entry.texture, position);
            } else if (entry.texture) {
                waiting[entry.texture->Descriptor()].insert(position);
            }
        }
    }
};

Pool& ThePool() {
    return Immortal<Pool>();
}

std::vector<Entry>& Entries() {
    return ThePool().entries;
}

Entry* FindOut(Ref<RenderTexture> texture) {
    Pool& pool = ThePool();
    // A key may outlive its texture, and a later one may come to look the same: the entry says.
    const auto found = texture ? pool.outAt.find(texture) : pool.outAt.end();
    Entry* entry = found != pool.outAt.end() ? &pool.entries[found->second] : nullptr;
    return entry && entry->out && entry->texture == texture ? entry : nullptr;
}

/// The position of the first waiting texture of that descriptor, or of a new one.
std::size_t FindOrAddIdle(const RenderTextureDescriptor& descriptor) {
    Pool& pool = ThePool();
    if (const std::optional<std::size_t> position = pool.TakeWaiting(descriptor)) {
        return *position;
    }
    pool.entries.push_back(Entry{MakeAsset<RenderTexture>(descriptor)});
    return pool.entries.size() - 1;
}

} // namespace

Ref<RenderTexture> TexturePool::Take(const RenderTextureDescriptor& descriptor) {
    const std::size_t position = FindOrAddIdle(descriptor);
    Entry& entry = Entries()[position];
    entry.out = true;
    ThePool().MarkOut(entry.texture, position);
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
        ThePool().MarkBack(texture);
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
    const auto dropped = std::erase_if(Entries(), [](const Entry& entry) {
        return !entry.texture || (!entry.out && Time::FrameCount() - entry.returnFrame >= kIdleFrames);
    });
    if (dropped > 0) {
        ThePool().Reindex();
    }
}

} // namespace Engine
