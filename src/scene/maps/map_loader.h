#pragma once

#include "scene/maps/map_reader.h"

#include <string_view>

namespace Quarlow::G7::Scene::MapLoader {

/// What the loaders of all kinds of map share. A loader can be used again and again. It logs nothing: a
/// broken document raises `FormatError`, naming the asset.
class MapLoaderBase {
public:
    virtual ~MapLoaderBase() = default;

    std::string_view RootElementType() const { return rootElementType_; }

    /// Holds the bundle until the next such load, `Release` or the loader's end.
    void Load(const std::string& assetBundleName, const std::string& assetName);
    void Load(const Engine::TextAsset& asset);
    void Release() { reader_.Release(); }

    const std::string& Name() const { return name_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }

protected:
    explicit MapLoaderBase(std::string_view rootElementType) : rootElementType_(rootElementType) {}

    virtual void Parse(std::string_view document) = 0;
    void SetName(std::string name) { name_ = std::move(name); }
    void SetSize(Vector2Int size) { size_ = size; }

private:
    std::string_view rootElementType_;
    MapReader reader_;
    std::string name_;
    Vector2Int size_;
};

/// A loader whose cells are `T`s. Where they lie in a grid, a cell outside it raises, as does any before the
/// first load.
template <class T>
class IMapLoader : public MapLoaderBase {
public:
    virtual T operator[](Vector2Int cell) const = 0;
    T Get(int x, int y) const { return (*this)[{x, y}]; }

protected:
    using MapLoaderBase::MapLoaderBase;
};

} // namespace Quarlow::G7::Scene::MapLoader
