/*
 * Fixes the numbers behind three enumerations and gives each an `EnumNames` overload that lists
 * its enumerators. The numbers are written out because they are shared with the other side:
 * reordering the lines is harmless, while changing a value is not.
 */
#pragma once

#include "base/enum_names.h"

// Numbers that the server and the scripts agree on. Scripts know them by these spellings.
namespace Quarlow::Net::TCP::Bean::Protocol::Common {

/// The server's reasons for a disconnect notice. The client interprets none of them.
enum class OfflineType {
    // The numbering has gaps: 9, 13 and 32 to 93 have no enumerator. A number cast to this type
    // may therefore equal none of those below, and a `switch` over it needs a way out for that
    // case.
    LOG_OFF = 1,
    MULTI_PLAYER = 2,
    KICK = 3,
    GAME_PROTOCOL_DECODE_ERROR = 4,
    NO_SERVER_FOUND = 5,
    PROTOCOL_EXCEED = 6,
    HEART_OVERTIME = 7,
    SEND_PROTOCOL_FAILED = 8,
    LINK_PROTOCOL_DECODE_ERROR = 10,
    PROTOCOL_CRC_ERROR = 11,
    GM = 12,
    LOSE_CONNECTION_WHILE_DISPATCH_PROTOCOL = 14,
    NO_SERVER_TO_DISPATCH_PROTOCOL = 15,
    NO_SERVER_TO_LOGIN = 16,
    EXCEPTION_CLOSE = 17,
    PLAY_TIMEOUT = 18,
    LIMIT_PERIOD = 19,
    CUSTOMER_KICK = 20,
    FORBID_LOGIN = 21,
    FREQUENT_ENTER = 22,
    BREAK_WHEN_ENTER = 23,
    MOVE_ROLE = 24,
    NO_TICKET = 25,
    AU_SERVICE_NOT_FOUND = 26,
    LINK_LOGIN_AU_FAILED = 27,
    REGISTER_FULL = 28,
    RECEIVING_DATA = 29,
    ILLEGAL_MOVE = 30,
    ANTI_BLACK = 31,
    LINK_OUTPUT_BUFFER_OVERFLOW = 94,
    XIO_CLOSE = 95,
    QUEUE_FULL = 96,
    SERVER_BUSY = 97,
    SERVER_FULL = 98,
    SERVER_REST = 99,
};

// The unnamed argument only selects the overload by its type. The list is kept by hand, so a new
// enumerator has to be added here as well as above.
constexpr auto EnumNames(OfflineType) {
    using enum OfflineType;
    return Base::Enumerators<
        LOG_OFF, MULTI_PLAYER, KICK, GAME_PROTOCOL_DECODE_ERROR, NO_SERVER_FOUND, PROTOCOL_EXCEED,
        HEART_OVERTIME, SEND_PROTOCOL_FAILED, LINK_PROTOCOL_DECODE_ERROR, PROTOCOL_CRC_ERROR, GM,
        LOSE_CONNECTION_WHILE_DISPATCH_PROTOCOL, NO_SERVER_TO_DISPATCH_PROTOCOL, NO_SERVER_TO_LOGIN,
        EXCEPTION_CLOSE, PLAY_TIMEOUT, LIMIT_PERIOD, CUSTOMER_KICK, FORBID_LOGIN, FREQUENT_ENTER,
        BREAK_WHEN_ENTER, MOVE_ROLE, NO_TICKET, AU_SERVICE_NOT_FOUND, LINK_LOGIN_AU_FAILED, REGISTER_FULL,
        RECEIVING_DATA, ILLEGAL_MOVE, ANTI_BLACK, LINK_OUTPUT_BUFFER_OVERFLOW, XIO_CLOSE, QUEUE_FULL,
        SERVER_BUSY, SERVER_FULL, SERVER_REST>();
}

/// The kind of system that logs in.
enum class SystemType {
    // Counts from 0, so a value-initialised `SystemType` equals `WINDOWS`, whereas zero matches
    // nothing in the other two enumerations.
    WINDOWS = 0,
    IOS = 1,
    ANDROID = 2,
    ENGINE = 3,
    MAC = 4,
    LINUX = 5,
};

constexpr auto EnumNames(SystemType) {
    using enum SystemType;
    return Base::Enumerators<WINDOWS, IOS, ANDROID, ENGINE, MAC, LINUX>();
}

/// The ids of the fields that describe a device.
enum class DeviceInfo {
    // These are ids of fields, not values of them: 2 says that a resolution is meant, not which
    // one.
    MODEL = 1,
    RESOLUTION = 2,
    SYSTEM_VERSION = 3,
    NETWORKING_MODE = 4,
    OPERATOR_FIELD = 5,
};

constexpr auto EnumNames(DeviceInfo) {
    using enum DeviceInfo;
    return Base::Enumerators<MODEL, RESOLUTION, SYSTEM_VERSION, NETWORKING_MODE, OPERATOR_FIELD>();
}

} // namespace Quarlow::Net::TCP::Bean::Protocol::Common
