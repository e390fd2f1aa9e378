/*
 * Sends a mail through libcurl's SMTP support, with one new connection set up for each call of
 * `Send`. The server's address is checked and built once, in the constructor; the mail's headers,
 * receiver and MIME body are built anew for each mail. Text that ends up in the address, an SMTP
 * command or a header is checked first, since a stray blank, bracket or line break would change
 * its meaning there.
 */
#include "web/smtp_client.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "web/curl_transfer.h"
#include "web/http_headers.h"
#include "web/transfer_errors.h"

#include <algorithm>

namespace Web {
namespace {

using Base::ArgumentError;
using Base::Format;
using MimeBody = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

constexpr int kImplicitTlsPort = 465;

bool IsPrintableAscii(char character) {
    return character >= ' ' && character <= '~';
}

/// Whether the text is one word of printable ASCII, without any of the `forbidden` characters.
bool IsWord(std::string_view text, std::string_view forbidden) {
    // An empty text is refused explicitly, because `all_of` holds for it.
    return !text.empty() && !Base::Contains(text, " ") && std::ranges::all_of(text, IsPrintableAscii) &&
           text.find_first_of(forbidden) == std::string_view::npos;
}

std::string ServerUrl(const std::string& host, int port) {
    // The forbidden characters are those that would end the host early or start another part of
    // the address. Colons are allowed for an IPv6 host such as ::1, which gets brackets below to
    // keep it apart from the port.
    if (!IsWord(host, "/\\?#@[]%") || port < 1 || port > 65535) {
        throw ArgumentError("The mail server's host or port is not valid.");
    }
    // The path is the name in the greeting, which would otherwise be the device's own.
    return Format("{0}://{1}:{2}/localhost", port == kImplicitTlsPort ? "smtps" : "smtp",
                  Base::Contains(host, ":") ? '[' + host + ']' : host, port);
}

std::string Mailbox(const std::string& address) {
    if (!IsWord(address, "<>(),;:\\\"") || !Base::Contains(address, "@")) {
        throw ArgumentError("A mail address must be of the form name@host.");
    }
    return '<' + address + '>';
}

/// Anything but short, plain text becomes encoded words (RFC 2047), one to a line.
std::string SubjectHeader(std::string_view subject) {
    // With "Subject: " in front this makes at most 77 characters, within the 78 that RFC 5322
    // recommends for a line.
    constexpr std::size_t kLongestPlain = 68;
    // A word of 13 bytes still takes a character of 4, so 17 is the most. At three characters a
    // byte that is 51, and 63 with the 12 of the frame, below RFC 2047's limit of 75.
    constexpr std::size_t kBytesPerWord = 14; // Plus the rest of a character, which must not be split.
    if (subject.find_first_of("\r\n") != std::string_view::npos) {
        throw ArgumentError("A mail's subject must not hold a line break.");
    }
    // Plain text with "=?" in it could be taken for an encoded word, so it is encoded too.
    if (subject.size() <= kLongestPlain && std::ranges::all_of(subject, IsPrintableAscii) &&
        !Base::Contains(subject, "=?")) {
        return Format("Subject: {0}\r\n", subject);
    }
    std::vector<std::string> words(1);
    for (const char32_t codePoint : Base::DecodeUtf8(subject)) {
        if (words.back().size() >= kBytesPerWord) {
            words.emplace_back();
        }
        Base::AppendUtf8(words.back(), codePoint);
    }
    std::string header = "Subject:";
    for (const std::string& word : words) {
        // The blank in front separates the first word from the field name and marks each later
        // line as a continuation of the header.
        header += " =?UTF-8?Q?";
        for (const unsigned char byte : word) {
            header += Format("={0:X2}", byte);
        }
        header += "?=\r\n";
    }
    return header;
}

void AddHeaders(CurlList& headers, const Mail& mail) {
    // The clock counts in milliseconds, `HeaderDate` in seconds.
    headers.Append("Date: " + HeaderDate(Base::DateTime::UtcNow().UnixMilliseconds() / 1000));
    headers.Append("From: " + Mailbox(mail.from));
    headers.Append("To: " + Mailbox(mail.to));
    for (const std::string& line : Base::Split(SubjectHeader(mail.subject), "\r\n", Base::EmptyParts::Drop)) {
        headers.Append(line);
    }
}

/// `fileName` is null for the mail's text.
void AddPart(curl_mime* body, const char* fileName, const std::string& type, std::string_view bytes) {
    // If libcurl runs out of memory this is null, which `curl_mime_data` rejects, so that case
    // ends in the error below as well.
    curl_mimepart* part = curl_mime_addpart(body);
    if (curl_mime_data(part, bytes.data(), bytes.size()) != CURLE_OK ||
        curl_mime_filename(part, fileName) != CURLE_OK || curl_mime_type(part, type.c_str()) != CURLE_OK ||
        curl_mime_encoder(part, "base64") != CURLE_OK) {
        throw TransferError("The mail could not be put together.");
    }
}

MimeBody MakeBody(const CurlTransfer& transfer, const Mail& mail) {
    MimeBody body(curl_mime_init(transfer.Handle()), &curl_mime_free);
    AddPart(body.get(), nullptr, "text/plain; charset=utf-8", mail.body);
    for (const MailAttachment& attachment : mail.attachments) {
        AddPart(body.get(), attachment.fileName.c_str(), attachment.contentType, attachment.bytes);
    }
    return body;
}

void LogInOverTls(CurlTransfer& transfer, const SmtpClient::Options& options) {
    // Makes the transfer fail when the server offers no STARTTLS, instead of sending the password
    // in the clear.
    transfer.Set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!options.trustedCertificates.empty()) {
        transfer.Set(CURLOPT_CAINFO, options.trustedCertificates.c_str());
        // Without this, a default certificate directory would still be trusted beside the given
        // file.
        transfer.Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    transfer.Set(CURLOPT_USERNAME, options.user.c_str());
    transfer.Set(CURLOPT_PASSWORD, options.password.c_str());
}

} // namespace

SmtpClient::SmtpClient(Options options)
    : options_(std::move(options)), url_(ServerUrl(options_.host, options_.port)) {}

void SmtpClient::Send(const Mail& mail) const {
    // These four must outlive the transfer.
    CurlList headers;
    CurlList receivers;
    MimeBody body(nullptr, &curl_mime_free);
    std::string refusal;
    // Comes before any transfer exists, so a malformed address or subject is reported without
    // connecting.
    AddHeaders(headers, mail);
    receivers.Append(Mailbox(mail.to));

    CurlTransfer transfer(url_, "smtp,smtps", {});
    // The body needs the transfer's handle, yet must be destroyed after it. So it is declared
    // empty above and filled here.
    body = MakeBody(transfer, mail);
    LogInOverTls(transfer, options_);
    transfer.Set(CURLOPT_MAIL_FROM, Mailbox(mail.from).c_str());
    // libcurl keeps pointers to the two lists and the MIME body, whereas it copies string options
    // such as the sender.
    transfer.Set(CURLOPT_MAIL_RCPT, receivers.Get());
    transfer.Set(CURLOPT_HTTPHEADER, headers.Get());
    transfer.Set(CURLOPT_MIMEPOST, body.get());
    // libcurl waits for the server's last answer in one call, which only its own limit can end.
    transfer.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    transfer.OnHeaderLine([&refusal](std::string_view reply) {
        // SMTP replies starting with 4 or 5 are temporary and permanent refusals. A later one
        // replaces an earlier one.
        if (reply.starts_with('4') || reply.starts_with('5')) {
            refusal = Base::Trim(reply);
        }
    });
    // A `TransferTimeout` is no `TransferError` and passes through unchanged. Types derived from
    // `TransferError` come out as the plain type.
    try {
        transfer.Run(options_.timeout);
    } catch (const TransferError& error) {
        throw TransferError(refusal.empty() ? error.Message()
                                            : Format("{0} ({1})", error.Message(), refusal));
    }
}

} // namespace Web
