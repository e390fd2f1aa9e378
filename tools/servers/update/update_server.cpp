/*
 * Answers each request from the folder, spoiled if a fault is waiting for its path. `Answer` runs
 * on the HTTP server's threads: it confines the path, builds the reply, then takes at most one
 * fault and applies it. The mutex guards the faults, which `Misbehave` may add while requests are
 * being answered.
 */
#include "servers/update/update_server.h"

#include "base/confined_path.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"

#include <utility>

namespace Servers {
namespace {

// Rounds down: 5 bytes give 2, and a single byte gives 0.
std::size_t HalfOf(const Reply& reply) {
    return (reply.file.empty() ? reply.body.size() : std::filesystem::file_size(reply.file)) / 2;
}

void Corrupt(Reply& reply) {
    if (!reply.file.empty()) {
        // The bytes must move into `body` and `file` must become empty, because a reply with a
        // file is sent from that file. The file on disk stays intact.
        reply.body = Base::ReadFile(std::exchange(reply.file, {}));
    }
    if (!reply.body.empty()) {
        // The masks differ so that a body of one byte still changes: it is flipped by 1 and then
        // by 2, together 3, where equal masks would cancel out.
        reply.body.front() ^= 1;
        reply.body.back() ^= 2;
    }
}

void Spoil(Reply& reply, Fault fault) {
    switch (fault) {
    case Fault::ErrorStatus:
        reply = {.status = 503};
        break;
    case Fault::Cut:
        reply.cutAfter = HalfOf(reply);
        break;
    case Fault::Stall:
        reply.holdAfter = HalfOf(reply);
        break;
    case Fault::IgnoreRange:
        reply.ignoreRange = true;
        break;
    case Fault::Corrupt:
        Corrupt(reply);
        break;
    }
}

} // namespace

std::optional<std::string> RequestedFile(std::string_view path) {
    return path.starts_with('/') ? Base::ConfinePath(Base::TrimStart(path, "/")) : std::nullopt;
}

UpdateServer::UpdateServer(std::filesystem::path folder, int port)
    : folder_(std::move(folder)), http_({.port = port}) {
    http_.OnOtherRequests([this](const ReceivedRequest& request) { return Answer(request.path); });
}

void UpdateServer::Misbehave(std::string path, Fault fault) {
    if (!RequestedFile(path)) {
        throw Base::ArgumentError(Base::Format("No request can ask for {0:q}.", path));
    }
    const std::scoped_lock lock(mutex_);
    // Equal keys keep their insertion order, which gives the faults their turns. The key is
    // compared with the decoded path, so a space is written as a space and not as "%20".
    faults_.emplace(std::move(path), fault);
}

Reply UpdateServer::Answer(const std::string& path) {
    const std::optional<std::string> inside = RequestedFile(path);
    // This returns before `TakeFault`, so a 404 uses up no fault.
    if (!inside || !std::filesystem::is_regular_file(folder_ / *inside)) {
        return {.status = 404};
    }
    Reply reply{.file = folder_ / *inside, .duration = duration_};
    if (reply.file.extension() == ".meta") {
        // The new reply has no `duration`, which exempts metadata from the slowdown. It is built
        // before the fault is applied, so `HalfOf` measures the text with the address filled in.
        reply = {.body = Base::Replace(Base::ReadFile(reply.file), "{origin}", Url())};
    }
    if (const std::optional<Fault> fault = TakeFault(path)) {
        Spoil(reply, *fault);
    }
    return reply;
}

std::optional<Fault> UpdateServer::TakeFault(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    const auto [first, end] = faults_.equal_range(path);
    // Finding and removing happen under one lock, so two simultaneous requests cannot take the
    // same fault.
    return first != end ? std::optional(faults_.extract(first).mapped()) : std::nullopt;
}

} // namespace Servers
