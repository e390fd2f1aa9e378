#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// The number by which trigger handlers and scripts tell scene objects apart.
class IntID : public Component {
public:
    static Description<IntID> Describe();

    int ID() const { return id_; }

private:
    int id_ = 0;
};

} // namespace Quarlow
