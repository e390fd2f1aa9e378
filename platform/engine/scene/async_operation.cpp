/*
 * Marks the work as done, with its progress at full.
 */
#include "engine/scene/async_operation.h"

namespace Engine {

void AsyncOperation::Complete() {
    done_ = true;
    progress_ = 1;
}

} // namespace Engine
