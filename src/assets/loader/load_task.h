#pragma once

#include "core/vocabulary.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Quarlow::Assets {

/// Work for one of the loader's queues. A task holds counts on its bundles from its creation to its end.
///
/// A requester's callback may release the request, or destroy the routines' host. So a routine that calls
/// one begins by taking a pointer to its own task.
class ILoadTask : public std::enable_shared_from_this<ILoadTask> {
public:
    virtual ~ILoadTask() = default;

    /// To be run once.
    virtual Routine DoAsync() = 0;

protected:
    static constexpr std::string_view kLogTag = "Assets";

    /// Logs what `call` raises, as the "{0}" of `complaint`.
    static void CallRequester(std::string_view complaint, const std::function<void()>& call);
};

} // namespace Quarlow::Assets
