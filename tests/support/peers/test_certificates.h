/*
 * Builds three key pairs and certificates in memory and writes to disk the PEM files a TLS test
 * needs: both authorities, and the server's certificate with its key. Make() is the one entry
 * point; the private helpers create a key, fill in and sign a certificate, and write the results,
 * throwing when a key, an extension, a signature or a file fails. The authorities' private keys
 * are not written, so nothing more can be signed once Make() returns. The caller ends the folder's
 * life with Remove().
 */
#pragma once
// A throw-away authority and a server certificate for "localhost" that it signed, written as PEM files to a
// fresh temporary folder, plus a second authority that signed nothing the peer serves. Made with OpenSSL's
// own calls, so the tests need no openssl command.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace testing_support {

struct TestCertificates {
    std::filesystem::path folder;
    std::string authority;       // PEM of the authority that signed the server's certificate
    std::string otherAuthority;  // PEM of an unrelated authority
    std::string serverCert;
    std::string serverKey;

    static TestCertificates Make() {
        TestCertificates made;
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/vh-certs-XXXXXX";
        if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder for certificates");
        made.folder = pattern;
        made.authority = (made.folder / "ca.pem").string();
        made.otherAuthority = (made.folder / "other-ca.pem").string();
        made.serverCert = (made.folder / "server.pem").string();
        made.serverKey = (made.folder / "server.key").string();

        const Key caKey = NewKey();
        const Cert ca = NewCert("Varnholt Test Authority", caKey.get(), nullptr, caKey.get(), true);
        const Key otherKey = NewKey();
        const Cert other = NewCert("Some Other Authority", otherKey.get(), nullptr, otherKey.get(), true);
        const Key serverKey = NewKey();
        // The authority has to be finished first: its name becomes this certificate's issuer, its
        // key identifier is copied in, and its key signs.
        const Cert server = NewCert("localhost", serverKey.get(), ca.get(), caKey.get(), false);
        WriteCert(made.authority, ca.get());
        WriteCert(made.otherAuthority, other.get());
        WriteCert(made.serverCert, server.get());
        WriteKey(made.serverKey, serverKey.get());
        return made;
    }

    // No destructor does this, and copies of the struct name the same folder, so call it after the
    // last user is done. The error code keeps a failed removal from throwing.
    void Remove() const {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

    static Key NewKey() {
        Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        if (!key) throw std::runtime_error("no key for a test certificate");
        return key;
    }

    // The context tells OpenSSL which certificates the value refers to: "hash" is computed from
    // the subject's public key, "keyid" is taken from the issuer. The key must therefore be set
    // before this call. X509_add_ext stores a copy, so the extension is freed here.
    static void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        if (extension == nullptr) throw std::runtime_error("a bad certificate extension");
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }

    // Signed by `issuerKey`, as `issuer` (null: by itself).
    static Cert NewCert(const char* name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool authority) {
        // Shared by all calls in the process, so the certificates of one run have different serial
        // numbers.
        static long serial = 1;
        Cert cert(X509_new(), &X509_free);
        // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
        // Valid from an hour ago, so a clock that lags a little still accepts it.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2L * 24 * 3600);
        X509_set_pubkey(cert.get(), key);
        X509_NAME* subject = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1,
                                   0);
        X509_set_issuer_name(cert.get(), issuer != nullptr ? X509_get_subject_name(issuer) : subject);
        X509* signer = issuer != nullptr ? issuer : cert.get();
        if (authority) {
            // Marks the certificate as one that may sign others; verifiers refuse an issuer
            // without this.
            AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
            AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
            AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
        } else {
            AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
            // TLS clients match the host name against this entry, so the name in the subject alone
            // would not do.
            AddExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost");
            AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid");
        }
        // The signature covers all the fields above, so it comes last.
        if (X509_sign(cert.get(), issuerKey, EVP_sha256()) == 0) throw std::runtime_error("signing failed");
        return cert;
    }

    static void WriteCert(const std::string& path, X509* cert) {
        FILE* file = std::fopen(path.c_str(), "w");
        const bool written = file != nullptr && PEM_write_X509(file, cert) != 0;
        if (file != nullptr) std::fclose(file);
        if (!written) throw std::runtime_error("cannot write " + path);
    }

    // With no cipher given, the key is written unencrypted and can be loaded without a password.
    static void WriteKey(const std::string& path, EVP_PKEY* key) {
        FILE* file = std::fopen(path.c_str(), "w");
        const bool written =
            file != nullptr && PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) != 0;
        if (file != nullptr) std::fclose(file);
        if (!written) throw std::runtime_error("cannot write " + path);
    }
};

}  // namespace testing_support
