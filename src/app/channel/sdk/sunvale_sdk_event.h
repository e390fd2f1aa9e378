#pragma once

#include "app/channel/sdk/sdk_results.h"
#include "base/signal.h"

namespace Quarlow {

/// One event for each kind of answer of the publisher's SDK. The record is absent when the answer could not
/// be read. Main thread only.
class SunvaleSDKEvent {
public:
    template <class Record>
    using Event = Base::Signal<const std::optional<Record>&>;

    static SunvaleSDKEvent& Instance();

    /// Raises the event that `method` names. Raises `KeyNotFound` when it names none, and passes on what a
    /// listener raises, which keeps the later ones from being called.
    void Dispatch(std::string_view method, const JsonRecord& answer);

    /// Never raised without a record.
    Event<InitRet> initEvent;
    Event<LoginRet> loginEvent;
    Event<EmptyRet> logoutEvent;
    Event<EmptyRet> linkEvent;
    Event<EmptyRet> unLinkEvent;
    Event<EmptyRet> systemShareEvent;
    Event<EmptyRet> deleteAccountEvent;
    Event<EmptyRet> clearSdkCacheEvent;

private:
    void HandleInitNotify(const std::optional<InitRet>& result);
};

} // namespace Quarlow
