/*
 * Defines the numbered requests and the list of enumerators from which their names are taken.
 */
#pragma once

#include "base/enum_names.h"

namespace Quarlow::G7::TimeLine {

/// What a timeline asks of the scripts. They rely on the numbers.
enum class TimelineEventEnum {
    // Numbering starts at 0 and runs to 13 for the last entry, so inserting or reordering shifts
    // the numbers that follow; new entries belong at the end.
    StartNPCChat,
    StartBattle,
    Freeze,
    Thaw,
    JumpToScene,
    BackToMainCity,
    CreateDialog,
    CreateSkillUnlockDialog,
    PausePlayable,
    JumpToAnyScene,
    StartHint,
    SendMessage,
    UploadEvent_TA,
    SetUserPropertiesOnce_TA,
};

// The list is kept by hand, so a new enumerator must be added here too.
constexpr auto EnumNames(TimelineEventEnum) {
    using enum TimelineEventEnum;
    return Base::Enumerators<StartNPCChat, StartBattle, Freeze, Thaw, JumpToScene, BackToMainCity,
                             CreateDialog, CreateSkillUnlockDialog, PausePlayable, JumpToAnyScene, StartHint,
                             SendMessage, UploadEvent_TA, SetUserPropertiesOnce_TA>();
}

} // namespace Quarlow::G7::TimeLine
