// SPDX-License-Identifier: GPL-3.0-or-later
// A real Mosquitto broker for one test, on 127.0.0.1 and a free port, with a
// configuration the test chooses; and the certificates and password file it needs.
#include "broker/MosquittoBroker.h"

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

#include <unistd.h>

#include "support/WaitUntil.h"

namespace {

// Runs a helper program to its end; false when it failed.
bool RunTool(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), tool.readAll().constData());
        return false;
    }
    return true;
}

} // namespace

int FreeLocalPort()
{
    // Below the range the system hands out for outgoing connections and for
    // "any port", so that no other test's socket lands on it between a
    // broker's stop and its start again.
    constexpr int First = 20000;
    constexpr int Count = 12000;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int port = First + static_cast<int>(QRandomGenerator::global()->bounded(Count));
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
            return port;
    }
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

MosquittoBroker::MosquittoBroker(const Options &options) : options_(options), port_(FreeLocalPort())
{
    if (!options_.user.isEmpty())
        RunTool(QStringLiteral("mosquitto_passwd"),
                {QStringLiteral("-b"), QStringLiteral("-c"), folder_.File(QStringLiteral("passwd")), options_.user,
                 options_.password},
                folder_.Path());
    if (options_.tls)
        MakeCertificates();
    WriteConfig();
}

void MosquittoBroker::WriteConfig() const
{
    QString config = QStringLiteral("listener %1 127.0.0.1\n").arg(port_);
    config += QStringLiteral("persistence true\npersistence_location %1/\n").arg(folder_.Path());
    // Readings queued for an absent subscriber must all wait for it.
    config += QStringLiteral("max_queued_messages 1000000\n");
    config += QStringLiteral("log_dest file %1\n").arg(folder_.File(QStringLiteral("mosquitto.log")));
    // Run as root, the broker would otherwise give up its rights and lose the test's folder.
    if (geteuid() == 0)
        config += QStringLiteral("user root\n");
    if (options_.user.isEmpty()) {
        config += QStringLiteral("allow_anonymous true\n");
    } else {
        config +=
            QStringLiteral("allow_anonymous false\npassword_file %1\n").arg(folder_.File(QStringLiteral("passwd")));
    }
    if (options_.tls) {
        config +=
            QStringLiteral("cafile %1\ncertfile %2\nkeyfile %3\n")
                .arg(CaFile(), folder_.File(QStringLiteral("broker.crt")), folder_.File(QStringLiteral("broker.key")));
    }
    folder_.Write(QStringLiteral("mosquitto.conf"), config.toUtf8());
}

MosquittoBroker::~MosquittoBroker()
{
    Stop();
}

void MosquittoBroker::MakeCertificates() const
{
    const QString openssl = QStringLiteral("openssl");
    const QString folder = folder_.Path();
    for (const QString &name : {QStringLiteral("ca"), QStringLiteral("other-ca")}) {
        RunTool(openssl,
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                 QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                 QStringLiteral("/CN=KORVANEX test ") + name, QStringLiteral("-keyout"), name + QStringLiteral(".key"),
                 QStringLiteral("-out"), name + QStringLiteral(".crt")},
                folder);
    }
    folder_.Write(QStringLiteral("broker.ext"), "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    RunTool(openssl,
            {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
             QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"),
             QStringLiteral("broker.key"), QStringLiteral("-out"), QStringLiteral("broker.csr")},
            folder);
    RunTool(openssl,
            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("broker.csr"),
             QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
             QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
             QStringLiteral("-extfile"), QStringLiteral("broker.ext"), QStringLiteral("-out"),
             QStringLiteral("broker.crt")},
            folder);
}

bool MosquittoBroker::Start()
{
    if (process_.state() != QProcess::NotRunning)
        return true;
    constexpr int Attempts = 5;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Its own log says when it listens: another test's broker could be
        // answering on the same port, and a connection would not tell them apart.
        const qsizetype before = TimesLogged(" running");
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("mosquitto"),
                       {QStringLiteral("-c"), folder_.File(QStringLiteral("mosquitto.conf"))});
        if (!process_.waitForStarted(10000))
            return false;
        const bool listening =
            WaitUntil([&] { return process_.state() != QProcess::Running || TimesLogged(" running") > before; }, 20000);
        if (listening && process_.state() == QProcess::Running) {
            started_ = true;
            return true;
        }
        Stop();
        // Clients were told this port: a broker started again must keep it.
        if (started_)
            return false;
        port_ = FreeLocalPort();
        WriteConfig();
    }
    return false;
}

qsizetype MosquittoBroker::TimesLogged(const char *text) const
{
    QFile log(folder_.File(QStringLiteral("mosquitto.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll().count(text) : 0;
}

void MosquittoBroker::Stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(20000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString MosquittoBroker::Url() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(options_.tls ? QStringLiteral("mqtts") : QStringLiteral("mqtt"))
        .arg(port_);
}

bool MosquittoBroker::WaitLogged(const QString &text, int timeoutMs) const
{
    const QByteArray wanted = text.toUtf8();
    return WaitUntil([&] { return TimesLogged(wanted.constData()) > 0; }, timeoutMs);
}

QString MosquittoBroker::PasswordFile(const QString &password) const
{
    folder_.Write(QStringLiteral("publisher-password"), password.toUtf8() + "\n");
    return folder_.File(QStringLiteral("publisher-password"));
}
