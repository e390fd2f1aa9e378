#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace Quarlow {

/// Keeps the last deep link that the Java layer sent, until the scripts ask for it.
class DeepLink final : public Component {
public:
    static Description<DeepLink> Describe();

    /// Puts the one receiver on the object "DeepLinkObject", which survives scene changes.
    static void Init();
    static void SetInfo(std::optional<std::string> data);
    static const std::optional<std::string>& GetInfo();
};

} // namespace Quarlow
