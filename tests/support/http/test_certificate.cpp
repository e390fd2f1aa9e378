/*
 * Makes a P-256 key and a certificate signed with it, and writes both as PEM files into a new
 * temporary folder, which the destructor removes. Each OpenSSL object is owned by a smart pointer
 * from the moment it is made, and a failed step that is checked throws.
 */
#include "support/http/test_certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace Testing {
namespace {

constexpr long kSecondsPerDay = 24L * 60 * 60;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The test certificate could not be made.");
    }
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
    Require(object != nullptr);
    return {object, free};
}

} // namespace

TestCertificate::TestCertificate(const char* subject) {
    std::string folder = std::filesystem::temp_directory_path() / "thornwake-certificate-XXXXXX";
    // Replaces the six X in place with a unique ending, so the string holds the real path only
    // after this call.
    Require(mkdtemp(folder.data()) != nullptr);
    folder_ = folder;

    const auto key = Own(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const auto certificate = Own(X509_new(), &X509_free);
    // Clients match the host against this extension; the common name "test" below plays no part in
    // that.
    const auto alternativeName =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject), &X509_EXTENSION_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from a day ago until a day from now, so a small difference between clocks does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kSecondsPerDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Issuer and subject are the same, which makes it self-signed; the subject must be filled in
    // before.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    X509_set_pubkey(x509, key.get());
    X509_add_ext(x509, alternativeName.get(), -1);
    // Signed last, because the signature covers all the fields set above.
    Require(X509_sign(x509, key.get(), EVP_sha256()) > 0);

    const auto certificateFile = Own(BIO_new_file(CertificateFile().c_str(), "w"), &BIO_free);
    const auto keyFile = Own(BIO_new_file(KeyFile().c_str(), "w"), &BIO_free);
    Require(PEM_write_bio_X509(certificateFile.get(), x509) == 1);
    Require(PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1);
}

TestCertificate::~TestCertificate() {
    std::error_code ignored;
    // The error code overload does not throw for a file system error, which a destructor must not
    // let out.
    std::filesystem::remove_all(folder_, ignored);
}

void TestCertificate::Trust() const {
    // OpenSSL reads this variable when it loads its default certificate file. The 1 replaces a
    // value already set.
    setenv("SSL_CERT_FILE", CertificateFile().c_str(), 1);
}

} // namespace Testing
