#pragma once

// Shared by the protocol clients of this folder; include it from their .cpp files only.

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace Web {

/// A list of header lines or recipients. It must outlive the transfer that it is given to.
class CurlList {
public:
    /// Raises `ArgumentError` when `line` holds CR, LF or NUL.
    void Append(const std::string& line);

    curl_slist* Get() const { return list_.get(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list_{nullptr, &curl_slist_free_all};
};

/// One libcurl transfer, driven by the calling thread. It verifies certificates against the system's roots,
/// or against the file named by the environment's SSL_CERT_FILE, and uses no proxy.
class CurlTransfer {
public:
    using Receiver = std::function<void(std::string_view)>;
    /// False pauses the transfer and keeps the bytes, which `Resume` offers again.
    using DataReceiver = std::function<bool(std::string_view)>;
    /// Fills the buffer's front and returns how many bytes that is; 0 ends the upload.
    using Sender = std::function<std::size_t(std::span<char>)>;

    /// `protocols` lists the only schemes spoken, redirects included: "http,https".
    CurlTransfer(const std::string& url, const char* protocols, std::stop_token stop);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    /// `value` must have exactly the type that libcurl documents for `option`.
    template <class Value>
    void Set(CURLoption option, Value value) {
        Check(curl_easy_setopt(easy_.get(), option, value));
    }

    /// What these callbacks raise ends the transfer and comes out of `Run` or `RunUntil`.
    void OnHeaderLine(Receiver receiver);
    void OnData(DataReceiver receiver);
    void OnUpload(Sender sender);

    /// Goes on after the data receiver paused the transfer, and offers it the kept bytes before it returns.
    void Resume();

    /// The last status that the server sent, or 0.
    int ResponseCode() const;

    CURL* Handle() const { return easy_.get(); }

    /// Drives the transfer until `ready` holds or the transfer has ended. A failure is held back while
    /// `ready` holds, so that what arrived before it can be read. A zero `timeout` sets no limit.
    ///
    /// Raises `TransferTimeout`, `TransferError` or, for the stop token and shutdown, `OperationCancelled`.
    void RunUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout);

    /// Drives the transfer to its end.
    void Run(std::chrono::milliseconds timeout);

private:
    using StopCallback = std::stop_callback<std::function<void()>>;

    template <Receiver CurlTransfer::*receiver>
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t ReceiveData(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t Send(char* buffer, std::size_t size, std::size_t count, void* self);
    static void Check(CURLcode code);

    void Step();
    void ThrowIfFailed() const;

    Receiver onHeaderLine_;
    DataReceiver onData_;
    Sender onUpload_;
    std::exception_ptr callbackError_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    CURLcode result_ = CURLE_OK;
    bool started_ = false;
    bool paused_ = false;
    bool ended_ = false;

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;

    std::array<std::stop_token, 3> stops_; ///< The caller's and the two of shutdown.
    std::array<StopCallback, 3> wakers_;   ///< Last, so that none can run once `multi_` is gone.
};

} // namespace Web
