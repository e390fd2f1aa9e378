#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The names of the sorting layers, whose ids rise from back to front. "Default" is 0, and those that the
/// application package lists follow it. Main thread only.
class SortingLayers {
public:
    /// A name that is not known yet becomes the front-most layer. The empty name is the default layer.
    static int Id(std::string_view name);
    /// Empty for an id without a name.
    static std::string Name(int id);
};

} // namespace Engine
