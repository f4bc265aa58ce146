/*
 * Checks the HTTPS client against local servers: which answers it accepts, which certificates it
 * refuses, that it never falls back to plain HTTP, and that closing it drops open requests. Fetch
 * turns one request into a plain call by updating until the callback has come. The servers count
 * connections and requests, which shows how far a refused attempt got.
 */
#include <gtest/gtest.h>

#include "platform/sdl/curl_network.h"
#include "tests/support/tls_server.h"
#include "tests/support/wait_until.h"

namespace platform::sdl {
namespace {

using support::TlsServer;

// An empty result stands for a refusal or failure of whatever kind. Should no callback come in
// time, the expectation below fails the test as well.
std::optional<std::string> Fetch(const std::string& url, const std::string& trusted_certificates) {
  CurlNetwork network(trusted_certificates);
  std::optional<std::string> result;
  bool done = false;
  network.Get(url, [&](std::optional<std::string> body) {
    result = std::move(body);
    done = true;
  });
  EXPECT_TRUE(support::WaitUntil([&] {
    network.Update();
    return done;
  }));
  return result;
}

std::string Redirect(const std::string& to) {
  return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " + to + "\r\n\r\n";
}

TEST(Https, GivesOnlyWholeDocumentsOfBoundedSize) {
  const TlsServer server({{"/texts", TlsServer::Ok("<language/>")},
                          {"/moved", Redirect("/texts")},
                          {"/circle", Redirect("/circle")},
                          {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n<langu"},
                          {"/huge", TlsServer::Ok(std::string(CurlNetwork::kMaxBodySize + 1, 0))}});
  for (const char* path : {"/texts", "/moved"}) {
    EXPECT_EQ(Fetch(server.Url(path), server.certificateFile()), "<language/>") << path;
  }
  for (const char* path : {"/missing", "/circle", "/cut", "/huge"}) {
    EXPECT_FALSE(Fetch(server.Url(path), server.certificateFile())) << path;
  }
}

TEST(Https, AsksNothingOfAServerWhoseCertificateDoesNotCheckOut) {
  // This server's certificate is not among the trusted ones. The next one's is, but it was issued
  // for another host name.
  const TlsServer unknown({{"/", TlsServer::Ok("forged")}});
  const TlsServer misnamed({{"/", TlsServer::Ok("forged")}}, "elsewhere.example");
  EXPECT_FALSE(Fetch(unknown.Url("/"), ""));
  EXPECT_FALSE(Fetch(misnamed.Url("/"), misnamed.certificateFile()));
  // The refusal must come during the handshake, before any request, and with it the address asked
  // for, is sent.
  EXPECT_EQ(unknown.requests() + misnamed.requests(), 0);
}

TEST(Https, NeverConnectsInTheClear) {
  const TlsServer plain({});
  // Cutting the 5 letters of "https" leaves the rest of the address, to be reached over plain
  // HTTP.
  const std::string address = "http" + plain.Url("/").substr(5);
  const TlsServer server({{"/", Redirect(address)}});
  EXPECT_FALSE(Fetch(address, server.certificateFile()));
  EXPECT_FALSE(Fetch(server.Url("/"), server.certificateFile()));
  // Proves that the redirect was really received, so the second failure comes from refusing to
  // follow it.
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(plain.connections(), 0);
}

TEST(Https, ClosingAbandonsTheRequestsUnderWay) {
  const TlsServer server(TlsServer::Responses{{"/silent", ""}});
  {
    CurlNetwork network(server.certificateFile());
    for (int i = 0; i < 2; ++i) {
      network.Get(server.Url("/silent"), [](auto) { ADD_FAILURE() << "answered after closing"; });
    }
    // Update is not called here, so requests go out without it. Of the two asked for just one
    // arrives; the other is still waiting when the network closes, and must never open a
    // connection.
    ASSERT_TRUE(support::WaitUntil([&] { return server.requests() == 1; }));
  }
  EXPECT_EQ(server.connections(), 1);
}

}  // namespace
}  // namespace platform::sdl
