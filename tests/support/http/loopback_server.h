/*
 * Gives tests the shared HTTP server under a name of their own, plain by default, or with the two
 * files of a certificate, whose pointer must not be null.
 */
#pragma once

#include "servers/http/http_server.h"
#include "support/http/test_certificate.h"

namespace Testing {

using Servers::ReceivedRequest;
using Servers::Reply;

class LoopbackServer : public Servers::HttpServer {
public:
    LoopbackServer() = default;
    /// Speaks https.
    explicit LoopbackServer(const TestCertificate* certificate)
        : HttpServer({.certificateFile = certificate->CertificateFile(), .keyFile = certificate->KeyFile()}) {
    }
};

} // namespace Testing
