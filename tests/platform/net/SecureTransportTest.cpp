#include "EventLog.h"
#include "support/server/LoopbackTest.h"

#include "platform/net/URLLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

#include <filesystem>
#include <string>

using nettest::EventLog;
using platform::net::URLLoader;
using platform::net::URLRequest;

namespace {

class SecureTransportTest : public nettest::LoopbackTest {};

QByteArray fixture(const char* name)
{
    QFile file(QString::fromStdString((std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

TEST_F(SecureTransportTest, AnUntrustedCertificateIsASecurityFailure)
{
    // A TLS server on this thread whose self-signed certificate nobody trusts.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(fixture("self-signed-cert.pem")));
    config.setPrivateKey(QSslKey(fixture("self-signed-key.pem"), QSsl::Rsa));
    ASSERT_FALSE(config.localCertificate().isNull());
    ASSERT_FALSE(config.privateKey().isNull());
    QSslServer tls;
    tls.setSslConfiguration(config);
    ASSERT_TRUE(tls.listen(QHostAddress::LocalHost));
    int handshakes = 0;
    QObject::connect(&tls, &QSslServer::startedEncryptionHandshake, [&](QSslSocket*) { ++handshakes; });

    std::string url = "https://127.0.0.1:" + std::to_string(tls.serverPort()) + "/secret";
    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest(url));
    runUntil([&] { return log.ended(); });

    EXPECT_EQ(log.milestones(), (std::vector<std::string>{"open", "securityFailure Error #3004: Security refusal. URL: " + url}));
    EXPECT_GE(handshakes, 1);
}

TEST_F(SecureTransportTest, HttpsSpeaksTLSEvenToAPlainServer)
{
    server().answer("GET", "/page", test::Response::text(200, "plain"));
    std::string url = "https://127.0.0.1:" + std::to_string(server().port()) + "/page";
    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest(url));
    runUntil([&] { return log.ended(); });

    EXPECT_EQ(log.milestones(), (std::vector<std::string>{"open", "ioFailure Error #3001: Network failure. URL: " + url}));
    EXPECT_EQ(server().requestCount(), 0u) << "no plain request went out";
}
