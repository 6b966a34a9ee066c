#pragma once

#include <httplib.h>

#include <memory>
#include <thread>
#include <type_traits>

namespace pelmora {

/// A web server on a free loopback port. Give it its routes, then start it.
template <class Server>
class BasicLoopbackServer : public Server {
public:
    using Server::Server;

    ~BasicLoopbackServer() override {
        this->stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    /// Gives the server's address, without a closing slash.
    std::string start() {
        this->set_keep_alive_max_count(1);
        const int port = this->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running()) {
            std::this_thread::yield();
        }
        constexpr bool isSecure = std::is_base_of_v<httplib::SSLServer, Server>;
        return (isSecure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    }

private:
    std::thread _thread;
};

using LoopbackServer = BasicLoopbackServer<httplib::Server>;

/// A key and a certificate for 127.0.0.1 that sign each other, made anew and good for a day.
class SelfSignedCertificate {
public:
    SelfSignedCertificate() {
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> place(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), &X509_EXTENSION_free);
        X509_add_ext(certificate.get(), place.get(), -1);
        if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
            throw std::runtime_error("cannot sign a certificate for 127.0.0.1");
        }
    }

    /// The certificate in PEM, for a client to trust.
    [[nodiscard]] std::string pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> bytes(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_X509(bytes.get(), certificate.get());
        char* start = nullptr;
        const long size = BIO_get_mem_data(bytes.get(), &start);
        return {start, static_cast<std::size_t>(size)};
    }

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    const std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};
};

/// The same over https, with a certificate of its own.
class LoopbackTlsServer : public SelfSignedCertificate, public BasicLoopbackServer<httplib::SSLServer> {
public:
    LoopbackTlsServer() : BasicLoopbackServer(certificate.get(), key.get()) {}
};

} // namespace pelmora
