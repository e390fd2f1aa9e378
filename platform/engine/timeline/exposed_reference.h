#pragma once

#include "engine/scene/content/field_codecs.h"
#include "engine/timeline/playable_graph.h"

#include <string>

namespace Engine {

/// How a clip, which lies in no scene, points into one: by a name that each director maps to an object of its
/// own. Saved as that name.
template <class T>
struct ExposedReference {
    /// Null without a director, for a name that it lacks, and for an object of another type.
    Ref<T> Resolve(const PlayableGraph& graph) const { return graph.Resolve(name).template As<T>(); }

    std::string name;
};

template <class T>
struct FieldCodec<ExposedReference<T>> : PlainCodec<ExposedReference<T>> {
    static void Read(const FieldReader& reader, ExposedReference<T>& value) {
        value.name = reader.IsNull() ? "" : reader.Text();
    }
};

} // namespace Engine
