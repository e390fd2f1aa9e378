#pragma once

#include "app/channel/agents/agent.h"

namespace Quarlow {

/// The agent of builds without a channel. It answers by itself and never calls outside the process.
class NoneAgent final : public IAgent {
public:
    static constexpr const char* kChannel = "none";

    void Init() override;
    void Login(const std::string& json) override;
    void Logout(const std::string& json) override;
    void Invoke_v2(const std::string& name, const std::string& json, SDKCallBack::Callback callback) override;
    std::optional<std::string> GetData(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> GetChannel() override { return kChannel; }
};

} // namespace Quarlow
