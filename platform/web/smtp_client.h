#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Web {

struct MailAttachment {
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct Mail {
    /// Bare addresses: "name@example.com".
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

/// Sends mail through one server. It logs in and sends only over TLS, to a server whose certificate it has
/// verified: on port 465 from the first byte, on any other after STARTTLS.
class SmtpClient {
public:
    struct Options {
        std::string host;
        int port = 0;
        std::string user;
        std::string password;
        /// A PEM file of the certificates to trust; empty for the system's.
        std::string trustedCertificates;
        /// For one whole mail.
        std::chrono::milliseconds timeout = std::chrono::seconds(100);
    };

    /// Raises `ArgumentError` for a host or port that is none.
    explicit SmtpClient(Options options);

    /// Blocks until the server has taken the mail. Raises `ArgumentError`, before connecting, for a malformed
    /// address or a line break in the subject; otherwise one of web/transfer_errors.h, with the server's
    /// words where it refused.
    void Send(const Mail& mail) const;

private:
    Options options_;
    std::string url_;
};

} // namespace Web
