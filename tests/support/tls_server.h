/*
 * Answers HTTPS requests from a table of canned responses, on a thread of its own, so that a test
 * can talk to a real TLS peer. Construction makes the certificate, opens the listener and only
 * then starts the thread, which takes one client at a time: handshake, one request, one response,
 * hang-up. While the thread runs, the two counters are atomic because it writes them as the test
 * reads them.
 */
#pragma once

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

namespace support {

// An HTTPS server on the loopback interface, with a fresh self-signed certificate. Link OpenSSL.
class TlsServer {
 public:
  // Whole HTTP responses by path. After an empty one the server keeps the client waiting.
  using Responses = std::map<std::string, std::string>;

  static std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  explicit TlsServer(Responses responses, const char* certified_host = "localhost")
      : responses_(std::move(responses)) {
    Certify(certified_host);
    Listen();
    thread_ = std::thread([this] { Serve(); });
  }
  // Shutting down the listener makes the blocked accept fail, which ends the loop in Serve. The
  // descriptor is closed only after the join, so that the thread cannot use a number that has been
  // given out again. The join also waits for a client still being answered, so one that is kept
  // waiting must hang up first.
  ~TlsServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string Url(const std::string& path = "") const {
    return "https://localhost:" + std::to_string(port_) + path;
  }
  // For the client to trust.
  std::string certificateFile() const { return folder_ / "certificate.pem"; }
  // Counts each accepted connection, even if its handshake fails, while requests() counts only
  // those that then sent something. A client that rejects the certificate adds 1 here and 0 there.
  int connections() const { return connections_; }
  int requests() const { return requests_; }

 private:
  template <class Object>
  using Owned = std::unique_ptr<Object, void (*)(Object*)>;

  void Certify(const char* host) {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    const Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());
    // Ed25519 does its own hashing, so the digest must be null.
    X509_sign(certificate, key.get(), nullptr);

    SSL_CTX_use_certificate(context_.get(), certificate);
    SSL_CTX_use_PrivateKey(context_.get(), key.get());
    const Owned<BIO> file(BIO_new_file(certificateFile().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate);
  }

  void Listen() {
    // The port is left at 0, so the system picks a free one, which getsockname then reads back for
    // Url().
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
      throw std::runtime_error("Cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
  }

  void Serve() {
    // A client may hang up halfway through an answer.
    sigset_t broken_pipe;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);

    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
      ++connections_;
      const Owned<SSL> connection(SSL_new(context_.get()), SSL_free);
      SSL_set_fd(connection.get(), client);
      if (SSL_accept(connection.get()) == 1) Answer(connection.get());
    }
  }

  void Answer(SSL* connection) {
    std::string request(4096, '\0');
    if (SSL_read(connection, request.data(), request.size()) <= 0) return;
    ++requests_;
    std::string method, path;
    // For "GET /a HTTP/1.1" this gives the path "/a", so the keys of the responses need their
    // leading slash.
    std::istringstream(request) >> method >> path;
    const std::string response =
        responses_.contains(path) ? responses_.at(path) : "HTTP/1.1 404 Not Found\r\n\r\nNot found";
    if (response.empty()) {
      // Blocks until the client sends more or hangs up, and holds up later clients meanwhile.
      SSL_read(connection, request.data(), 1);
    } else {
      SSL_write(connection, response.data(), response.size());
    }
    SSL_shutdown(connection);
  }

  const ScopedVariable no_proxy_{"no_proxy", "localhost"};
  const TemporaryFolder folder_;
  const Responses responses_;
  const Owned<SSL_CTX> context_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  const int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port_ = 0;
  std::atomic<int> connections_ = 0;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

}  // namespace support
