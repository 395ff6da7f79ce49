#pragma once
// Header only: the score server's test program uses it too, and it links no support library.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A self-signed certificate for 127.0.0.1 and its key, made with the openssl program in a folder.
struct SelfMadeCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;

    explicit SelfMadeCertificate(const std::filesystem::path& folder)
        : certificate(folder / "cert.pem"), key(folder / "key.pem")
    {
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                                 " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                 key.string() + "' -out '" + certificate.string() + "' 2>/dev/null";
        if (std::system(make.c_str()) != 0)
            throw std::runtime_error("openssl could not make a certificate");
    }
};
