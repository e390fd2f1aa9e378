#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <string>

namespace Quarlow {

/// Points the video player of its object at the named video when it wakes.
class VideoAutoUrlBehaviour final : public Component {
public:
    static Description<VideoAutoUrlBehaviour> Describe();

    std::string videoName;

private:
    void OnWake() override;
};

} // namespace Quarlow
