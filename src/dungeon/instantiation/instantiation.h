#pragma once

#include "dungeon/instantiation/placement.h"

namespace Quarlow::G7::Scene::Map::Instantiation {

/// Turns a part of a dungeon into scene objects under one parent. An instantiator is made, used once and
/// dropped; what it is given must outlive it. Main thread only.
///
/// All share one cache of templates, which keeps their bundles loaded for the rest of the run.
class Instantiation {
public:
    virtual ~Instantiation() = default;

    /// Loads the templates that the cache lacks. One that is missing is asked for again by the next call.
    static void LoadTemplates(const TemplatePaths& paths);
    /// Empties the cache and gives its bundles back.
    static void Dispose();

    /// Raises `KeyNotFound` at a template that is not in the cache, and leaves the objects made so far.
    virtual void Instantiate() = 0;

protected:
    explicit Instantiation(Ref<SceneObject> root) : root_(root) {}

    static SceneObject& Template(const std::string& name);
    /// An unrotated copy at that world position.
    Ref<SceneObject> Place(const std::string& name, Vector3 position) const;

private:
    Ref<SceneObject> root_;
};

} // namespace Quarlow::G7::Scene::Map::Instantiation
