#include "web/curl_transfer.h"

#include "base/async/shutdown.h"
#include "web/shutdown.h"
#include "web/transfer_errors.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace Web {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Activity, libcurl's own timers and cancellation all end a poll sooner.
constexpr milliseconds kLongestPoll{1000};

CURLM* CreateMulti() {
    // Never cleaned up: an abandoned name look-up may still be running at exit.
    static const CURLcode initResult = curl_global_init(CURL_GLOBAL_DEFAULT);
    return initResult == CURLE_OK ? curl_multi_init() : nullptr;
}

std::function<void()> Waker(CURLM* multi) {
    return [multi] { curl_multi_wakeup(multi); };
}

void CheckMulti(CURLMcode code) {
    if (code != CURLM_OK) {
        throw TransferError(curl_multi_strerror(code));
    }
}

} // namespace

void CurlList::Append(const std::string& line) {
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        throw Base::ArgumentError("A header line must not hold a line break or NUL.");
    }
    curl_slist* head = curl_slist_append(list_.get(), line.c_str());
    if (head == nullptr) {
        throw std::bad_alloc();
    }
    if (!list_) {
        list_.reset(head);
    }
}

CurlTransfer::CurlTransfer(const std::string& url, const char* protocols, std::stop_token stop)
    : multi_(CreateMulti(), &curl_multi_cleanup),
      easy_(curl_easy_init(), &curl_easy_cleanup), stops_{std::move(stop), AbortToken(),
                                                          Base::ShutdownToken()},
      wakers_{StopCallback(stops_[0], Waker(multi_.get())), StopCallback(stops_[1], Waker(multi_.get())),
              StopCallback(stops_[2], Waker(multi_.get()))} {
    if (!multi_ || !easy_) {
        throw TransferError("The transfer could not be set up.");
    }
    if (url.find('\0') != std::string::npos) {
        throw Base::ArgumentError("An address must not hold NUL.");
    }
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* roots = std::getenv("SSL_CERT_FILE")) {
        Set(CURLOPT_CAINFO, roots);
    }
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort would wait for the name look-up under way.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, errorText_.data());
    // libcurl's defaults are standard output and standard input.
    OnData([](std::string_view) { return true; });
    OnUpload([](std::span<char>) { return std::size_t{0}; });
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(multi_.get(), easy_.get());
}

void CurlTransfer::OnHeaderLine(Receiver receiver) {
    onHeaderLine_ = std::move(receiver);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::onHeaderLine_>);
    Set(CURLOPT_HEADERDATA, this);
}

void CurlTransfer::OnData(DataReceiver receiver) {
    onData_ = std::move(receiver);
    Set(CURLOPT_WRITEFUNCTION, &ReceiveData);
    Set(CURLOPT_WRITEDATA, this);
}

void CurlTransfer::OnUpload(Sender sender) {
    onUpload_ = std::move(sender);
    Set(CURLOPT_READFUNCTION, &Send);
    Set(CURLOPT_READDATA, this);
}

void CurlTransfer::Resume() {
    if (std::exchange(paused_, false)) {
        Check(curl_easy_pause(easy_.get(), CURLPAUSE_CONT));
    }
}

int CurlTransfer::ResponseCode() const {
    long code = 0;
    Check(curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code));
    return static_cast<int>(code);
}

void CurlTransfer::RunUntil(const std::function<bool()>& ready, milliseconds timeout) {
    const Clock::time_point start = Clock::now();
    for (;;) {
        std::ranges::for_each(stops_, Base::ThrowIfCancelled);
        if (!ended_ && !ready()) {
            Step();
        }
        if (ready()) {
            return;
        }
        if (ended_) {
            ThrowIfFailed();
            return;
        }
        milliseconds wait = kLongestPoll;
        if (timeout > milliseconds::zero()) {
            wait = std::min(wait, timeout - std::chrono::floor<milliseconds>(Clock::now() - start));
            if (wait <= milliseconds::zero()) {
                throw TransferTimeout("The server did not answer within " + std::to_string(timeout.count()) +
                                      " ms.");
            }
        }
        CheckMulti(curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr));
    }
}

void CurlTransfer::Run(milliseconds timeout) {
    RunUntil([] { return false; }, timeout);
}

template <CurlTransfer::Receiver CurlTransfer::*receiver>
std::size_t CurlTransfer::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    try {
        (transfer.*receiver)({data, size * count});
        return size * count;
    } catch (...) {
        transfer.callbackError_ = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

std::size_t CurlTransfer::ReceiveData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    try {
        if (transfer.onData_({data, size * count})) {
            return size * count;
        }
        transfer.paused_ = true;
        return CURL_WRITEFUNC_PAUSE;
    } catch (...) {
        transfer.callbackError_ = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

std::size_t CurlTransfer::Send(char* buffer, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    try {
        return transfer.onUpload_({buffer, size * count});
    } catch (...) {
        transfer.callbackError_ = std::current_exception();
        return CURL_READFUNC_ABORT;
    }
}

void CurlTransfer::Check(CURLcode code) {
    if (code != CURLE_OK) {
        throw TransferError(curl_easy_strerror(code));
    }
}

void CurlTransfer::Step() {
    if (!std::exchange(started_, true)) {
        CheckMulti(curl_multi_add_handle(multi_.get(), easy_.get()));
    }
    int count = 0;
    CheckMulti(curl_multi_perform(multi_.get(), &count));
    if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        ended_ = true;
        result_ = message->data.result;
    }
}

void CurlTransfer::ThrowIfFailed() const {
    if (callbackError_) {
        std::rethrow_exception(callbackError_);
    }
    if (result_ == CURLE_OK) {
        return;
    }
    const std::string text = errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(result_);
    switch (result_) {
    case CURLE_OPERATION_TIMEDOUT:
        throw TransferTimeout(text);
    case CURLE_PARTIAL_FILE:
        throw TransferCutShort(text);
    default:
        throw TransferError(text);
    }
}

} // namespace Web
