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

protected:
    void SetUp() override;
};

} // namespace Testing
