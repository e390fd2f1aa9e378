/*
 * Shuts networking down by passing the call to `NetManager::OnDestroy`.
 */
#include "net/registration.h"

#include "net/net_manager.h"

namespace Quarlow::Net {

void ShutDownNet() {
    NetManager::OnDestroy();
}

} // namespace Quarlow::Net
