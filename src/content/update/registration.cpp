/*
 * Releases the download service first and then the update manager, whose packages get their files
 * through it.
 */
#include "content/update/registration.h"

#include "content/update/download/download_service.h"
#include "content/update/update_manager.h"

namespace Quarlow::FileSystem::Update {

void ShutDownUpdates() {
    Download::DownloadService::Release();
    UpdateManager::Release();
}

} // namespace Quarlow::FileSystem::Update
