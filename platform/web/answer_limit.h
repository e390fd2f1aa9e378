#pragma once

#include <cstdint>

namespace Web {

/// 16 MiB, as much as a frame of the game link may hold.
inline constexpr std::int64_t kDefaultAnswerLimit = std::int64_t{16} << 20;

/// The most bytes of an answer's body that a whole read keeps in memory, for every request of the process.
/// Streamed reads are not bound by it. Any thread.
std::int64_t AnswerLimit();

/// `bytes` is at least 1. Set at start-up, before the first request.
void SetAnswerLimit(std::int64_t bytes);

/// Raises `AnswerTooLarge` when a body of `bytes` would pass the limit.
void CheckAnswerSize(std::int64_t bytes);

} // namespace Web
