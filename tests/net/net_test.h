#pragma once

#include "base/format.h"
#include "servers/game/game_connection.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

namespace Testing {

/// Gives scripts short names for the connection's classes, and plays the server on the test's own thread.
class NetTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        StartPlatform();
        RunLua(R"(
            Net, Buffer, Codec = Quarlow.NetManager, Quarlow.Net.ProtocolBuffer, Quarlow.Net.ProtocolBufferStaticFunctions
            function message(type, text)
                local buffer = Buffer.Create(16, 10)
                assert(Codec.WriteUInt32(buffer, type) and Codec.WriteProtocolString(buffer, text))
                return buffer
            end
        )");
    }

    /// Makes the global `client`.
    void Connect(int port) {
        RunLua(Base::Format("client = Net.ConnectToServer('127.0.0.1', {0}, 'ada', 'pass', 'shop')", port));
    }

    Servers::GameConnection Accept(const Servers::GameOptions& options = {}) {
        return Servers::GameConnection(listener.Accept().value(), options);
    }

    /// Steps until the Lua expression is true.
    [[nodiscard]] bool Eventually(const std::string& expression) {
        return StepUntil([&] { return RunLua<bool>("return not not (" + expression + ")"); });
    }

    /// Waits for the client's next message, leaves it in the global `received`, and reads its type.
    std::uint32_t PopType() {
        EXPECT_TRUE(Eventually("(function() received = client:Pop() return received end)()"));
        return RunLua<std::uint32_t>("return select(2, Codec.ReadUInt32(received))");
    }

    Servers::Socket listener = Servers::Socket::Listen();
};

} // namespace Testing
