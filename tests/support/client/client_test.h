#pragma once

#include "core/vocabulary.h"
#include "support/client/app_log_recorder.h"
#include "support/engine_test.h"

namespace Testing {

/// `EngineTest` with the whole client registered. This is the one place where tests start, step and stop the
/// client's managers.
class ClientTest : public EngineTest {
public:
    /// What goes through `Log`. As with `engineLog`, an error that the test does not take fails it.
    AppLogRecorder appLog;

    /// Ships a file in a content package: "res:path", or a path in "main". That may also follow the mount.
    /// Returns the file's absolute path.
    std::string WriteContent(std::string_view address, std::string_view bytes);
    /// Starts the content file system, unless it runs already.
    static void StartFileSystem();
    /// Starts it too, gives the package a version record if it ships none, and steps until it is mounted.
    void MountContent(const std::string& name = "main");

protected:
    void SetUp() override;
};

} // namespace Testing
