// next-start PACKAGE DATA ADDRESS...: runs the start-up update in a process of its own, going on from every
// step that waits. It prints the steps, and then the content at each address.

#include "app/channel/platform_manager.h"
#include "app/channel/registration.h"
#include "content/fs/mirv_fs.h"
#include "content/update/registration.h"
#include "content/update/startup/update_fsm.h"
#include "content/update/update_manager.h"
#include "engine/engine.h"
#include "engine/scene/frame_loop.h"

#include <iostream>
#include <thread>

using namespace Quarlow;
using namespace Quarlow::FileSystem;

int main(int argc, char** argv) {
    Engine::RegisterEngine();
    RegisterPlatformTypes();
    Engine::Start({.packagePath = argv[1], .dataPath = argv[2], .seed = 1});
    PlatformManager::Init();
    MirvFS::InitLogDelegate();
    MirvFS::Init();

    for (const EnumEntry& step : EnumEntries<Update::UpdateManagerStep>().subspan(1)) {
        Update::UpdateManager::EventOf(static_cast<Update::UpdateManagerStep>(step.value)).Subscribe([step] {
            std::cout << step.name << ' ';
        });
    }
    for (const auto machine = FSM::FSM::CreateFSM<Update::UpdateFSM>(); !machine->Terminated();) {
        Engine::FrameLoop::RunFrame(0.02);
        machine->Update();
        Update::UpdateManager::Next();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const char* address : std::span(argv, argc).subspan(3)) {
        std::cout << '\n'
                  << (MirvFS::IsFileExist(address) ? MirvFS::OpenFile(address)->ReadToEnd() : "(none)");
    }
    Update::ShutDownUpdates();
    Engine::Shutdown();
}
