#pragma once
// A throw-away authority and a server certificate for "localhost", made with the openssl command in a fresh
// temporary folder, plus a second authority that signed nothing the peer serves.

#include <cstdlib>
#include <filesystem>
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
        char pattern[] = "/tmp/vh-certs-XXXXXX";
        if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder for certificates");
        made.folder = pattern;
        const std::string at = made.folder.string();
        made.authority = at + "/ca.pem";
        made.otherAuthority = at + "/other-ca.pem";
        made.serverCert = at + "/server.pem";
        made.serverKey = at + "/server.key";
        const std::string quiet = " >/dev/null 2>&1";
        const std::string ecKey = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        const std::string commands[] = {
            "openssl req -x509" + ecKey + " -keyout " + at + "/ca.key -out " + made.authority +
                " -days 2 -subj /CN=Varnholt-Test-Authority" + quiet,
            "openssl req -x509" + ecKey + " -keyout " + at + "/other-ca.key -out " + made.otherAuthority +
                " -days 2 -subj /CN=Some-Other-Authority" + quiet,
            "openssl req" + ecKey + " -keyout " + made.serverKey + " -out " + at + "/server.csr -subj /CN=localhost" +
                quiet,
            "printf 'subjectAltName=DNS:localhost\\nbasicConstraints=CA:FALSE\\n' > " + at + "/server.ext",
            "openssl x509 -req -in " + at + "/server.csr -CA " + made.authority + " -CAkey " + at +
                "/ca.key -CAcreateserial -days 2 -extfile " + at + "/server.ext -out " + made.serverCert + quiet,
        };
        for (const auto& command : commands) {
            if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + command);
        }
        return made;
    }

    void Remove() const {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace testing_support
