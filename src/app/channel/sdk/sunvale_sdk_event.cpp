/*
 * Turns one named answer of the SDK into a signal for the game's listeners. `Dispatch` tries the
 * two answers that carry a record, init and login, and then a table of those that carry none.
 * `TryRead` turns a malformed record into an absent one, which login listeners receive but init
 * listeners never do.
 */
#include "app/channel/sdk/sunvale_sdk_event.h"

#include "app/channel/sdk/oqen_debug.h"
#include "base/format.h"
#include "base/immortal.h"
#include "core/vocabulary.h"

namespace Quarlow {
namespace {

// Answers whose fields are ignored: the name alone picks the signal, so "OnLinkNotify" raises
// `linkEvent` with an empty record. A new answer of this sort needs only a member and a row here.
constexpr std::pair<std::string_view, SunvaleSDKEvent::Event<EmptyRet> SunvaleSDKEvent::*> kPlainEvents[] = {
    {"OnLogoutNotify", &SunvaleSDKEvent::logoutEvent},
    {"OnLinkNotify", &SunvaleSDKEvent::linkEvent},
    {"OnUnLinkNotify", &SunvaleSDKEvent::unLinkEvent},
    {"OnSystemShareNotify", &SunvaleSDKEvent::systemShareEvent},
    {"OnClearSdkCacheNotify", &SunvaleSDKEvent::clearSdkCacheEvent},
    {"OnDeleteAccountNotify", &SunvaleSDKEvent::deleteAccountEvent},
};

template <class Record>
std::optional<Record> TryRead(const JsonRecord& answer, std::string_view typeName) {
    try {
        return Record::Read(answer);
    } catch (const FormatError& error) {
        // Only `FormatError` is turned into an absent record; anything else passes on to the
        // caller of `Dispatch`.
        OqenDebug::Exception(
            Format("ParseJson, typeof = {0}; msg = {1}\n{2}", typeName, error.Message(), error));
        return std::nullopt;
    }
}

} // namespace

SunvaleSDKEvent& SunvaleSDKEvent::Instance() {
    return Immortal<SunvaleSDKEvent>();
}

void SunvaleSDKEvent::Dispatch(std::string_view method, const JsonRecord& answer) {
    if (method == "OnInitNotify") {
        return HandleInitNotify(TryRead<InitRet>(answer, "InitRet"));
    }
    if (method == "OnLoginNotify") {
        return loginEvent.Emit(TryRead<LoginRet>(answer, "LoginRet"));
    }
    for (const auto& [name, event] : kPlainEvents) {
        if (name == method) {
            return (this->*event).Emit(EmptyRet());
        }
    }
    throw KeyNotFound(Format("there is no handler {0:q}", method));
}

void SunvaleSDKEvent::HandleInitNotify(const std::optional<InitRet>& result) {
    // Without a listener the answer is dropped whole: `showLog` is not applied, and an unreadable
    // record raises nothing.
    if (initEvent.Empty()) {
        return;
    }
    if (!result) {
        throw NullReference("the init answer has no record");
    }
    // Set before the listeners run, so what they log already follows the new setting.
    OqenDebug::isShowLog = result->showLog;
    initEvent.Emit(result);
}

} // namespace Quarlow
