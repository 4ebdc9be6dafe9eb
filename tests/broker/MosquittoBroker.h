// SPDX-License-Identifier: GPL-3.0-or-later
// A real Mosquitto broker for one test, on 127.0.0.1 and a free port, with a
// configuration the test chooses; and the certificates and password file it needs.
#pragma once

#include <QProcess>
#include <QString>

#include "support/TempFolder.h"

class MosquittoBroker {
public:
    struct Options {
        // user:password, written with mosquitto_passwd; anonymous clients are refused then.
        QString user;
        QString password;
        // Serve mqtts with a certificate for 127.0.0.1 signed by CaFile().
        bool tls = false;
    };

    explicit MosquittoBroker(const Options &options);
    MosquittoBroker() : MosquittoBroker(Options{}) {}
    ~MosquittoBroker();

    // Starts the broker (again, on the same port, with what it saved); false
    // when it does not listen within the bound.
    bool Start();
    // Ends it the normal way, saving its sessions.
    void Stop();

    int Port() const { return port_; }
    // "mqtt://127.0.0.1:<port>" or "mqtts://...".
    QString Url() const;
    // The CA that signed the broker's certificate, and another one that did not.
    QString CaFile() const { return folder_.File(QStringLiteral("ca.crt")); }
    QString OtherCaFile() const { return folder_.File(QStringLiteral("other-ca.crt")); }
    // Writes a password file for the publisher (the password on its first line).
    QString PasswordFile(const QString &password) const;
    QString Folder() const { return folder_.Path(); }
    // The broker's own log holds a line with text, within the bound: how a test
    // knows the broker has done something, not only that a client asked for it.
    bool WaitLogged(const QString &text, int timeoutMs = 20000) const;

private:
    void MakeCertificates() const;
    void WriteConfig() const;
    // How many times the broker's log holds text.
    qsizetype TimesLogged(const char *text) const;

    Options options_;
    TempFolder folder_;
    int port_ = 0;
    QProcess process_;
    bool started_ = false;
};

// A port on 127.0.0.1 that nothing listens on just now.
int FreeLocalPort();
