#include "engine/scene/async_operation.h"

#include "engine/scene/guarded.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        Guarded(callback);
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    done_ = true;
    progress_ = 1;
    for (const std::function<void()>& callback : std::exchange(callbacks_, {})) {
        Guarded(callback);
    }
}

} // namespace Engine
