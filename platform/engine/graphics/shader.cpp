#include "engine/graphics/shader.h"

#include "base/immortal.h"
#include "base/ordered_map.h"
#include "base/pruning_list.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/declaration.h"

#include <algorithm>

namespace Engine {
namespace {

struct ShaderTable {
    /// By the name each had when it was published or renamed, which content and scripts choose, oldest first.
    OrderedMap<std::string, std::vector<Ref<Shader>>> published;
    std::vector<AssetRef<Shader>> builtIn;
    ShaderValues globals;
};

ShaderTable& Table() {
    return Immortal<ShaderTable>();
}

} // namespace

Description<Shader> Shader::Describe() {
    return Declare<Shader, Asset>("Engine.Shader")
        .Field("name", &Shader::Name, &Shader::SetName)
        .AfterLoad(&Shader::Publish);
}

AssetRef<Shader> Shader::Create(std::string name) {
    AssetRef<Shader> shader = MakeAsset<Shader>();
    shader->SetName(std::move(name));
    shader->Publish();
    return shader;
}

AssetRef<Shader> Shader::Find(std::string_view name) {
    if (std::vector<Ref<Shader>>* named = Table().published.Find(name)) {
        // Those before the first that still holds the name hold it no more, and are dropped, once each.
        const auto first = std::ranges::find_if(
            *named, [name](Ref<Shader> shader) { return shader && shader->Name() == name; });
        named->erase(named->begin(), first);
        if (!named->empty()) {
            return named->front();
        }
    }
    if (name == kDefaultUi || name == kDefaultSprite) {
        return Table().builtIn.emplace_back(Create(std::string(name)));
    }
    AssetRef<Shader> resource = Resources::Load<Shader>(name);
    if (resource && name.ends_with('/' + resource->Name())) {
        resource->SetName(std::string(name)); // It has only its file's name so far.
        resource->Publish();
    }
    return resource && resource->Name() == name ? resource : nullptr;
}

ShaderValues& Shader::Globals() {
    return Table().globals;
}

void Shader::Renamed() {
    if (published_) {
        Publish();
    }
}

void Shader::Publish() {
    published_ = true;
    const std::string& name = Name();
    std::vector<Ref<Shader>>& named = Table().published[name];
    if (!named.empty() && named.back() == Ref<Shader>(this)) {
        return;
    }
    Base::PushPruning(named, Ref<Shader>(this),
                      [&name](Ref<Shader> shader) { return !shader || shader->Name() != name; });
}

} // namespace Engine
