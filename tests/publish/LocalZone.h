// SPDX-License-Identifier: GPL-3.0-or-later
// A local time zone of the test's choosing, for as long as the guard lives.
#pragma once

#include <ctime>

#include <QByteArray>
#include <QtGlobal>

class LocalZone {
public:
    explicit LocalZone(const char *zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    bool had_;
    QByteArray old_;
};
