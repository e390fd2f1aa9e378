/*
 * Wraps an error of the socket library in an exception that scripts can tell apart by number. The
 * text comes from the error itself, and the number from a search through a table of known errors.
 */
#include "net/tcp/socket_error.h"

#include <asio/error.hpp>

namespace Quarlow::Net::TCP {
namespace {

int ScriptCode(const std::error_code& error) {
    using namespace asio::error;
    // The keys are whole error codes, category included, since errors of name resolution can
    // belong to another category than the system's and share a bare value with one of them.
    const std::pair<std::error_code, int> codes[] = {
        {operation_aborted, 995},
        {interrupted, 10004},
        {access_denied, 10013},
        {no_permission, 10013},
        {invalid_argument, 10022},
        {no_descriptors, 10024},
        {address_family_not_supported, 10047},
        {address_in_use, 10048},
        {static_cast<basic_errors>(EADDRNOTAVAIL), 10049},
        {network_down, 10050},
        {network_unreachable, 10051},
        {network_reset, 10052},
        {connection_aborted, 10053},
        {connection_reset, 10054},
        {no_buffer_space, 10055},
        {no_memory, 10055},
        {not_connected, 10057},
        {broken_pipe, 10058},
        {shut_down, 10058},
        {timed_out, SocketError::kTimedOut},
        {connection_refused, 10061},
        {static_cast<basic_errors>(EHOSTDOWN), 10064},
        {host_unreachable, 10065},
        {host_not_found, 11001},
        {host_not_found_try_again, 11002},
        {no_recovery, 11003},
        {no_data, 11004},
    };
    // Several errors may share a number: `access_denied` and `no_permission` both give 10013.
    for (const auto& [known, code] : codes) {
        if (error == known) {
            return code;
        }
    }
    // The exception still carries the library's message, so an unlisted error loses only its
    // number.
    return SocketError::kUnlisted;
}

} // namespace

SocketError::SocketError(const std::error_code& error) : IoError(error.message()), code_(ScriptCode(error)) {}

} // namespace Quarlow::Net::TCP
