/*
 * Runs one HTTP exchange over libcurl and hands out the answer's body as it arrives. Constructing
 * an `Exchange` sets up the request and drives the transfer until the head of the last answer is
 * complete, while callbacks fill `head_` and `received_`. Afterwards `Peek` drives it on for more
 * of the body and `Consume` releases what the reader took, so the reader sets the pace. `Read` and
 * `ReadToEnd` draw on the same buffer, so the second returns whatever the first has left.
 */
#include "web/http_stream.h"

#include "base/text.h"
#include "web/answer_limit.h"
#include "web/curl_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Web {
namespace {

constexpr long kMaxRedirects = 50;
constexpr long kReceiveBufferBytes = 256L * 1024;

/// Error texts leave the address out: its query may hold an authorization.
std::string EscapedUrl(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find("://"));
    // Without "://" `find` gives `npos` and the scheme is the whole address, which this first test
    // catches.
    if (scheme == url ||
        !(Base::EqualsIgnoreCase(scheme, "http") || Base::EqualsIgnoreCase(scheme, "https"))) {
        throw Base::ArgumentError("The address must begin with http:// or https://.");
    }
    std::string escaped;
    for (const char character : url) {
        // As a plain `char`, a byte above 127 could be negative and would pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ') {
            throw Base::ArgumentError("The address must not hold control characters.");
        }
        if (byte > ' ' && byte <= '~') {
            escaped += character;
        } else {
            // A blank becomes "%20" and the two bytes of "ü" become "%C3%BC". A "%" already in the
            // address is kept, so escapes in it are not escaped again.
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

} // namespace

class HttpStream::Exchange {
public:
    // `request_` is declared before `transfer_` and so is initialized first; the address must come
    // from the member, as the parameter has been moved from.
    explicit Exchange(HttpRequest request)
        : request_(std::move(request)), transfer_(EscapedUrl(request_.url), "http,https", request_.stop) {
        transfer_.Set(CURLOPT_FOLLOWLOCATION, 1L);
        transfer_.Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        transfer_.Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        transfer_.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        SetHeaders();
        SetBody();
        transfer_.OnHeaderLine([this](std::string_view line) { ReceiveHeaderLine(line); });
        transfer_.OnData([this](std::string_view data) { return Receive(data); });
        transfer_.RunUntil([this] { return headComplete_; }, request_.responseTimeout);
        // The run also returns when the transfer ends, so a missing head has to be told apart
        // here.
        if (!headComplete_) {
            throw TransferError("The connection closed within the answer's headers.");
        }
    }

    const HttpResponseHead& Head() const { return head_; }

    /// The received bytes not yet consumed, after waiting for at least one; empty at the end.
    std::string_view Peek() {
        // `Receive` may have turned data away and left the transfer waiting. With the buffer empty
        // there is room again, so it is set going before the wait.
        if (received_.empty()) {
            transfer_.Resume();
        }
        transfer_.RunUntil([this] { return !received_.empty(); }, request_.readTimeout);
        return std::string_view(received_).substr(consumed_);
    }

    void Consume(std::size_t count) {
        // Advancing an offset saves moving the remaining bytes: after 4 of 10 are consumed, `Peek`
        // shows the other 6. The buffer is emptied once the offset reaches its end.
        consumed_ += count;
        if (consumed_ == received_.size()) {
            received_.clear();
            consumed_ = 0;
        }
    }

private:
    void SetHeaders() {
        for (const auto& [name, value] : request_.headers.Fields()) {
            // To libcurl "Name;" is an empty field and "Name:" withholds one of its own.
            headerLines_.Append(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        }
        // Withholds libcurl's own "Expect: 100-continue", which would hold a larger body back
        // while it waits for the server's go-ahead.
        headerLines_.Append("Expect:");
        // libcurl would otherwise label a POST body as a submitted form.
        if (!request_.headers.Find("Content-Type")) {
            headerLines_.Append("Content-Type:");
        }
        transfer_.Set(CURLOPT_HTTPHEADER, headerLines_.Get());

        if (const auto& range = request_.range) {
            // Both ends are inclusive, so equal ends ask for one byte and 0 to 99 for a hundred.
            if (range->first < 0 || range->last < range->first) {
                throw Base::ArgumentError("The byte range is negative or empty.");
            }
            transfer_.Set(CURLOPT_RANGE, fmt::format("{}-{}", range->first, range->last).c_str());
        }
    }

    void SetBody() {
        if (request_.method == HttpMethod::Get) {
            return;
        }
        // From here on `length_` is fixed; `SendBody` counts `sent_` up to it, whichever of the
        // two bodies is used.
        length_ = request_.bodySource ? request_.bodySource->Length() : std::ssize(request_.body);
        if (length_ < 0) {
            throw Base::ArgumentError("The length of the request body is negative.");
        }
        const bool isPost = request_.method == HttpMethod::Post;
        transfer_.Set(isPost ? CURLOPT_POST : CURLOPT_UPLOAD, 1L);
        transfer_.Set(isPost ? CURLOPT_POSTFIELDSIZE_LARGE : CURLOPT_INFILESIZE_LARGE, curl_off_t{length_});
        transfer_.OnUpload([this](std::span<char> buffer) { return SendBody(buffer); });
        transfer_.Set(CURLOPT_SEEKFUNCTION, &RewindBody);
        transfer_.Set(CURLOPT_SEEKDATA, this);
    }

    std::size_t SendBody(std::span<char> buffer) {
        // Never asks for more than was announced: with 8 of 10 bytes sent, a buffer of any larger
        // size is offered 2. At the full length this is 0, which tells libcurl that the body is
        // over.
        const auto wanted =
            static_cast<std::size_t>(std::min<std::int64_t>(std::ssize(buffer), length_ - sent_));
        if (wanted == 0) {
            return 0;
        }
        const std::size_t count =
            request_.bodySource ? request_.bodySource->Read(buffer.first(wanted))
                                : request_.body.copy(buffer.data(), wanted, static_cast<std::size_t>(sent_));
        if (count == 0) {
            throw TransferError(fmt::format("The request body ended after {} of {} bytes.", sent_, length_));
        }
        sent_ += static_cast<std::int64_t>(count);
        return count;
    }

    /// Called when a redirect wants the body again.
    static int RewindBody(void* self, curl_off_t offset, int origin) {
        auto& exchange = *static_cast<Exchange*>(self);
        // A body held in memory can start over, since `SendBody` copies from the offset `sent_`. A
        // source can't, unless nothing has been read from it yet.
        if (offset != 0 || origin != SEEK_SET || (exchange.request_.bodySource && exchange.sent_ > 0)) {
            return CURL_SEEKFUNC_FAIL;
        }
        exchange.sent_ = 0;
        return CURL_SEEKFUNC_OK;
    }

    /// Once a buffer's worth has arrived, the transfer waits until the reader has consumed it.
    bool Receive(std::string_view data) {
        // Tested before appending, so a piece is taken whole or not at all. Bytes that were
        // consumed but not yet cleared count too.
        if (std::ssize(received_) >= kReceiveBufferBytes) {
            return false;
        }
        received_ += data;
        return true;
    }

    /// Interim answers and redirects come through here too, each with its own status line and blank line.
    void ReceiveHeaderLine(std::string_view line) {
        // Header lines can still follow the body, as trailers of a chunked answer; the head must
        // not change once it has been handed out.
        if (headComplete_) {
            return;
        }
        if (line.starts_with("HTTP/")) {
            // A new status line starts a new answer, so fields of a redirect or interim answer
            // don't leak into the final head.
            head_ = {};
        } else if (line != "\r\n" && line != "\n") {
            head_.headers.AddLine(line);
        } else {
            head_.status = transfer_.ResponseCode();
            const bool redirects =
                head_.status / 100 == 3 && !head_.headers.Find("Location").value_or("").empty();
            // A 100 is interim and a 302 with a Location is followed, so both wait for the next
            // head. A 304 without a Location is final.
            headComplete_ = head_.status >= 200 && !redirects;
        }
    }

    const HttpRequest request_;
    std::int64_t length_ = 0; ///< Of the request body.
    std::int64_t sent_ = 0;

    HttpResponseHead head_;
    bool headComplete_ = false;
    std::string received_; ///< At most one piece more than `kReceiveBufferBytes`.
    std::size_t consumed_ = 0;

    CurlList headerLines_;
    CurlTransfer transfer_; ///< Last: it refers to all of the above.
};

// The callbacks hold the address of the `Exchange`. It lives on the heap, so moving the stream
// leaves that address valid.
HttpStream::HttpStream(HttpRequest request) : exchange_(std::make_unique<Exchange>(std::move(request))) {}
HttpStream::HttpStream(HttpStream&&) noexcept = default;
HttpStream& HttpStream::operator=(HttpStream&&) noexcept = default;
// Defaulted here rather than in the header, because deleting an `Exchange` needs its complete
// type.
HttpStream::~HttpStream() = default;

const HttpResponseHead& HttpStream::Head() const {
    return exchange_->Head();
}

std::size_t HttpStream::Read(std::span<char> buffer) {
    // Returns before `Peek`, which would block for data that has nowhere to go.
    if (buffer.empty()) {
        return 0;
    }
    const std::size_t count = exchange_->Peek().copy(buffer.data(), buffer.size());
    exchange_->Consume(count);
    return count;
}

HttpResponse HttpStream::ReadToEnd() {
    HttpResponse response{Head(), {}};
    // An undeclared length counts as 0, so it passes the size check and the body grows by doubling
    // alone.
    const auto declared = static_cast<std::size_t>(response.ContentLength().value_or(0));
    CheckAnswerSize(static_cast<std::int64_t>(declared));
    for (std::string_view data = exchange_->Peek(); !data.empty(); data = exchange_->Peek()) {
        const std::size_t size = response.body.size() + data.size();
        CheckAnswerSize(static_cast<std::int64_t>(size));
        // Room doubles up to the declared length, which then fits exactly; a length that no bytes follow
        // takes no memory.
        if (size > response.body.capacity()) {
            // With 1000 bytes declared, a first piece of 300 reserves 600; when the body reaches
            // 700, the room becomes 1000, not 1400.
            response.body.reserve(size <= declared ? std::min(declared, 2 * size) : 2 * size);
        }
        response.body += data;
        // `data` points into the buffer that this call may clear, so the bytes are appended first.
        exchange_->Consume(data.size());
    }
    return response;
}

} // namespace Web
