/*
 * Takes a session from its parsed address to a connected stream, ready for the upgrade. Begin,
 * OnResolved, OnConnected and, with TLS, OnTls run in turn on the socket's thread, each started
 * when the step before completes. The pending handlers hold the session by shared_ptr, so it
 * outlives the operation. They look at closeRequested_ before the error, because DoClose aborts
 * the step under way and leaves the ending to its handler.
 */
#pragma once

// Resolving, connecting and the TLS handshake, for both kinds of session.

#include "platform/net/WebSocketSessionImpl.h"

namespace tarnvale::platform::websocket_session {

template <bool Tls>
void Session<Tls>::Begin() {
    // Set once; later steps take what is left through Remaining(). With 15000 ms allowed and 4000
    // ms spent on the lookup, the TCP connect gets 11000 ms.
    deadline_ = Clock::now() + options_.connectTimeout;
    if (!parsed_.ok) {
        Fail("Invalid WebSocket address: " + RedactedUrl(url_));
        return;
    }
    if constexpr (Tls) {
        std::string problem;
        if (!MakeTlsContext(problem)) {
            Fail(problem);
            return;
        }
        // The TLS stream takes its settings from the context as it is created, so the context must
        // be complete by now.
        ws_.emplace(ioc_, *sslContext_);
    } else {
        ws_.emplace(ioc_);
    }
    resolver_.async_resolve(parsed_.host, parsed_.port,
                            [self = Self()](beast::error_code ec, tcp::resolver::results_type results) {
                                self->OnResolved(ec, std::move(results));
                            });
}

template <bool Tls>
bool Session<Tls>::MakeTlsContext(std::string& problem) {
    sslContext_ = std::make_unique<ssl::context>(ssl::context::tls_client);
    beast::error_code ec;
    sslContext_->set_default_verify_paths(ec);
    // Without the system store only an explicitly trusted certificate
    // can pass, which is still safe.
    ec.clear();
    if (!options_.extraTrustedCertificatePem.empty()) {
        sslContext_->add_certificate_authority(asio::buffer(options_.extraTrustedCertificatePem), ec);
        if (ec) {
            problem = "Unusable trusted certificate: " + ec.message();
            return false;
        }
        // Lets a trusted server certificate stand on its own.
        X509_VERIFY_PARAM_set_flags(SSL_CTX_get0_param(sslContext_->native_handle()), X509_V_FLAG_PARTIAL_CHAIN);
    }
    SSL_CTX_set_min_proto_version(sslContext_->native_handle(), TLS1_2_VERSION);
    // Without verify_peer a client handshake would succeed even when the certificate check fails.
    sslContext_->set_verify_mode(ssl::verify_peer);
    return true;
}

template <bool Tls>
void Session<Tls>::OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
    // A requested close raises the close event alone, with code 1006 and no error.
    if (closeRequested_) {
        Finish(WebSocketCloseInfo{}, std::nullopt);
        return;
    }
    if (ec) {
        Fail("Cannot resolve " + parsed_.host + ": " + ec.message());
        return;
    }
    auto& lowest = beast::get_lowest_layer(*ws_);
    lowest.expires_after(Remaining());
    lowest.async_connect(
        results, [self = Self()](beast::error_code connectEc, const tcp::endpoint&) { self->OnConnected(connectEc); });
}

template <bool Tls>
void Session<Tls>::OnConnected(beast::error_code ec) {
    if (closeRequested_) {
        Finish(WebSocketCloseInfo{}, std::nullopt);
        return;
    }
    if (ec) {
        Fail("Cannot connect to " + Where() + ": " + ec.message());
        return;
    }
    if constexpr (Tls) {
        SSL* native = ws_->next_layer().native_handle();
        // Parsing tells an address from a name. The host has no brackets, so ::1 parses and is
        // matched against the certificate's IP entries; example.com doesn't and is matched as a
        // host name.
        beast::error_code addressEc;
        asio::ip::make_address(parsed_.host, addressEc);
        const bool isAddress = !addressEc;
        X509_VERIFY_PARAM* param = SSL_get0_param(native);
        int set = 0;
        if (isAddress) {
            set = X509_VERIFY_PARAM_set1_ip_asc(param, parsed_.host.c_str());
        } else {
            // Names the host in the handshake, so a server with several certificates can pick the
            // right one; this extension carries names, not IP addresses.
            SSL_set_tlsext_host_name(native, parsed_.host.c_str());
            X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            set = X509_VERIFY_PARAM_set1_host(param, parsed_.host.c_str(), 0);
        }
        // Both setters return 1 on success. Going on after a failure would check the chain but not
        // whom the certificate belongs to.
        if (set != 1) {
            Fail("Cannot check the certificate of " + parsed_.host);
            return;
        }
        beast::get_lowest_layer(*ws_).expires_after(Remaining());
        ws_->next_layer().async_handshake(ssl::stream_base::client,
                                          [self = Self()](beast::error_code tlsEc) { self->OnTls(tlsEc); });
    } else {
        StartUpgrade();
    }
}

template <bool Tls>
void Session<Tls>::OnTls(beast::error_code ec) {
    if (closeRequested_) {
        Finish(WebSocketCloseInfo{}, std::nullopt);
        return;
    }
    if (ec) {
        std::string text = "TLS handshake with " + Where() + " failed: " + ec.message();
        if constexpr (Tls) {
            // The verify result adds the specific cause, such as an expired certificate, to the
            // general handshake error.
            const long verify = SSL_get_verify_result(ws_->next_layer().native_handle());
            if (verify != X509_V_OK) {
                text += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
            }
        }
        Fail(text);
        return;
    }
    StartUpgrade();
}

}  // namespace tarnvale::platform::websocket_session
