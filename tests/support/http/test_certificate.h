#pragma once

#include <filesystem>

namespace Testing {

/// A fresh self-signed certificate and its key, as PEM files in a temporary folder that goes with the object.
class TestCertificate {
public:
    /// `subject` is the one name it is valid for: "IP:127.0.0.1" or "DNS:localhost".
    explicit TestCertificate(const char* subject = "IP:127.0.0.1");
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;
    ~TestCertificate();

    std::filesystem::path CertificateFile() const { return folder_ / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return folder_ / "key.pem"; }

    /// Makes this process's transfers trust it. Call it while none is running.
    void Trust() const;

private:
    std::filesystem::path folder_;
};

} // namespace Testing
