#include "engine/scene/content/asset_importer.h"

#include "engine/scene/content/font.h"
#include "engine/scene/content/scene_asset.h"
#include "engine/scene/content/text_asset.h"
#include "engine/scene/content/tree_reader.h"

#include <map>

namespace Engine {
namespace {

using ImporterTable = std::map<std::string, AssetImporter, std::less<>>;

void ImportScene(AssetImport& import) {
    import.Add(MakeAsset<SceneAsset>(import.file, import.bytes, import.assets));
}

void ImportTemplate(AssetImport& import) {
    const ContentDocument document(import.file, import.bytes, import.assets);
    TreeReader reader;
    import.Add(&reader.BuildTemplate(document.Root(), import.name));
    reader.Finish();
}

void ImportText(AssetImport& import) {
    import.Add(MakeAsset<TextAsset>(std::move(import.bytes)));
}

AssetImporter JsonImporter(std::string suffix, TypeInfo::Getter type) {
    const auto importFields = [type](AssetImport& import) {
        const ContentDocument document(import.file, import.bytes, import.assets);
        const AssetRef<Object> asset = document.Root().CreateAsset(type());
        import.Add(asset);
        document.Root().FillAsset(*asset);
    };
    return {std::move(suffix), {type}, importFields};
}

void Enter(ImporterTable& table, AssetImporter importer) {
    AssetImporter& entry = table[importer.suffix];
    entry = std::move(importer);
}

ImporterTable BuiltInImporters() {
    ImporterTable table;
    Enter(table, {".scene.json", {&TypeOf<SceneAsset>}, ImportScene});
    Enter(table, {".template.json", {&TypeOf<SceneObject>}, ImportTemplate});
    Enter(table, JsonImporter(".asset.json", &TypeOf<Asset>));
    Enter(table, JsonImporter(".font.json", &TypeOf<Font>));
    for (const char* suffix : {".txt", ".xml", ".json", ".csv", ".bytes"}) {
        Enter(table, {suffix, {&TypeOf<TextAsset>}, ImportText});
    }
    return table;
}

ImporterTable& Importers() {
    static ImporterTable table = BuiltInImporters();
    return table;
}

} // namespace

void AssetImport::Add(AssetRef<Object> product) {
    if (const AssetRef<Asset> asset = product.As<Asset>(); asset && asset->Name().empty()) {
        asset->SetName(name);
    }
    products.push_back(std::move(product));
}

void AssetImporters::Add(AssetImporter importer) {
    Enter(Importers(), std::move(importer));
}

void AssetImporters::AddJson(std::string suffix, TypeInfo::Getter type) {
    Add(JsonImporter(std::move(suffix), type));
}

const AssetImporter* AssetImporters::Find(std::string_view path) {
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
        if (const auto found = Importers().find(path.substr(dot)); found != Importers().end()) {
            return &found->second;
        }
    }
    return nullptr;
}

} // namespace Engine
