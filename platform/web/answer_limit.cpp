#include "web/answer_limit.h"

#include "base/format.h"
#include "web/transfer_errors.h"

#include <atomic>

namespace Web {
namespace {

constinit std::atomic<std::int64_t> answerLimit{kDefaultAnswerLimit};

} // namespace

std::int64_t AnswerLimit() {
    return answerLimit.load(std::memory_order_relaxed);
}

void SetAnswerLimit(std::int64_t bytes) {
    answerLimit.store(bytes, std::memory_order_relaxed);
}

void CheckAnswerSize(std::int64_t bytes) {
    if (const std::int64_t limit = AnswerLimit(); bytes > limit) {
        throw AnswerTooLarge(Base::Format("The answer's body is larger than {0} bytes.", limit));
    }
}

} // namespace Web
