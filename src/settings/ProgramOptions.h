// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options, kept in ProgramOptions.ini beside Settings.dat.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Settings.dat keeps the 23 lines other copies of the program read; what only
// this program knows is kept apart in a small file of "key=value" lines in
// the working folder. A missing or damaged file, a missing key or any value
// but the ones an option names means the option's default. Lines the program
// does not know are kept when it rewrites the file.
namespace ProgramOptions {

inline const QString FileName = QStringLiteral("ProgramOptions.ini");
// "1": after losing the thermometer's device while sensing, wait for it and
// go on; anything else: end the run as ever.
inline const QString ReconnectKey = QStringLiteral("ReconnectAutomatically");

// The value of key in the file's text; empty when no line holds the key.
QString ValueIn(const QByteArray &text, const QString &key);
// The text with key's line set to value: the first line of the key is
// replaced and any later one dropped, or a line is added at the end; every
// other line stays as it was.
QByteArray WithValue(const QByteArray &text, const QString &key, const QString &value);

// ----- The run's journal and the desktop's alarm notices ------------------
// "1": every reading and every event of a run gets a row in the day's
// timestamped journal; anything else: no journal.
inline const QString JournalKey = QStringLiteral("Journal");
// The folder the journal's files go to; empty or missing: the working folder.
inline const QString JournalFolderKey = QStringLiteral("JournalFolder");
// "1": a reading that enters or leaves the alarm, and a run that stops by
// itself, are shown as a notice on the desktop; anything else: none.
inline const QString NotifyOnAlarmKey = QStringLiteral("NotifyOnAlarm");

// Reads the file in the working folder (start-up).
void Load();
bool ReconnectAutomatically();
// Takes the option at once and rewrites the file; false when the file could
// not be written (the option holds for this run all the same), with the
// reason in error.
bool SetReconnectAutomatically(bool on, QString *error = nullptr);

// ----- The run's journal and the desktop's alarm notices ------------------
// Each setter takes the option at once and rewrites the file, as above.
bool Journal();
bool SetJournal(bool on, QString *error = nullptr);
// The folder as the file holds it (empty for the working folder), and the
// folder the journal writes to now.
QString JournalFolderOption();
QString JournalFolder();
bool SetJournalFolder(const QString &folder, QString *error = nullptr);
bool NotifyOnAlarm();
bool SetNotifyOnAlarm(bool on, QString *error = nullptr);

// Told after any option was taken or the file read again, so that what
// follows an option follows it at once.
class OptionEvents : public QObject {
    Q_OBJECT
signals:
    void Changed();
};
OptionEvents &Changes();

// Publishing to an MQTT broker. An empty MqttBroker leaves publishing off.
// The broker's password is never kept here: MqttPasswordFile names a file
// whose first line is the password.
inline const QString MqttBrokerKey = QStringLiteral("MqttBroker");
inline const QString MqttTopicKey = QStringLiteral("MqttTopic");
inline const QString MqttUserKey = QStringLiteral("MqttUser");
inline const QString MqttPasswordFileKey = QStringLiteral("MqttPasswordFile");
inline const QString MqttCaFileKey = QStringLiteral("MqttCaFile");
inline const QString MqttDiscoveryKey = QStringLiteral("MqttDiscovery");

// The broker's options as the file holds them; empty texts and false when absent.
struct MqttOptions {
    QString broker;
    QString topic;
    QString user;
    QString passwordFile;
    QString caFile;
    bool discovery = false;
    bool operator==(const MqttOptions &) const = default;
};
MqttOptions Mqtt();
// Takes the options at once and rewrites the file, as SetReconnectAutomatically does.
bool SetMqtt(const MqttOptions &options, QString *error = nullptr);

} // namespace ProgramOptions
