#include "ui/content/registration.h"

#include "ui/content/image_loader.h"

namespace Quarlow::UI {

void RegisterContentTypes() {
    Engine::RegisterType<ImageLoader>();
}

} // namespace Quarlow::UI
