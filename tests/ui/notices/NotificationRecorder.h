// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop notification service of the tests' own: it records every notice asked for.
#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Takes a notification request in the freedesktop shape and keeps it as a plain record, so a test
// can look at it afterwards. Notify appends one record per call and answers with its id; the
// vector holds them in call order.
struct RecordedNotice {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    int urgency = -1;
    uint id = 0;
};

class NotificationRecorder : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    std::vector<RecordedNotice> notices;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        (void)actions;
        (void)expireTimeout;
        // The id is one above the current size, so it starts at 1.
        const uint id = static_cast<uint>(notices.size()) + 1;
        // A request without an urgency hint is stored as -1.
        notices.push_back(
            {appName, replacesId, appIcon, summary, body, hints.value(QStringLiteral("urgency"), -1).toInt(), id});
        return id;
    }
};
