// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options, kept in ProgramOptions.ini beside Settings.dat.
#include "settings/ProgramOptions.h"

#include <QFile>
#include <QList>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/Globals.h"
#include "platform/RegularFile.h"
#include "settings/SettingsEntries.h"

namespace ProgramOptions {

namespace {

// The few lines the program writes come nowhere near this; a larger file is
// damaged and counts as no file, so that reading it never holds up start-up.
constexpr qint64 MaxFileSize = 64 * 1024;

bool reconnectAutomatically = false;
bool journal = false;
QString journalFolder;
bool notifyOnAlarm = false;
MqttOptions mqtt;

QString OptionsPath()
{
    return ProjectFile(FileName);
}

QByteArray ReadOptionsFile()
{
    QFile file;
    if (!OpenRegularFile(file, OptionsPath(), QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.read(MaxFileSize + 1);
    return text.size() > MaxFileSize ? QByteArray() : text;
}

// The key of a "key=value" line, blanks around it left out; empty for any other line.
QByteArray KeyOf(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

QList<QByteArray> LinesOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    // A final line feed ends the last line rather than starting another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The file with each key's line set to its value, written at once; every
// option that follows the change is told, written or not.
bool Store(const QList<std::pair<QString, QString>> &values, QString *error)
{
    QByteArray text = ReadOptionsFile();
    for (const auto &[key, value] : values)
        text = WithValue(text, key, value);
    const bool written = WriteFileAtomically(OptionsPath(), text, error);
    emit Changes().Changed();
    return written;
}

bool Store(const QString &key, const QString &value, QString *error)
{
    return Store({{key, value}}, error);
}

} // namespace

QString ValueIn(const QByteArray &text, const QString &key)
{
    const QByteArray wanted = key.toUtf8();
    for (const QByteArray &line : LinesOf(text)) {
        if (!wanted.isEmpty() && KeyOf(line) == wanted)
            return QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
    }
    return QString();
}

QByteArray WithValue(const QByteArray &text, const QString &key, const QString &value)
{
    const QByteArray wanted = key.toUtf8();
    const QByteArray own = wanted + '=' + value.toUtf8();
    QByteArray out;
    bool written = false;
    for (QByteArray line : LinesOf(text)) {
        if (KeyOf(line) == wanted) {
            if (written)
                continue;
            line = own;
            written = true;
        }
        out += line + '\n';
    }
    if (!written)
        out += own + '\n';
    return out;
}

namespace {

// A check box's key: on only when it holds the flag written for on.
bool FlagIn(const QByteArray &text, const QString &key)
{
    return ValueIn(text, key) == Settings::FlagText(true);
}

} // namespace

void Load()
{
    const QByteArray text = ReadOptionsFile();
    reconnectAutomatically = FlagIn(text, ReconnectKey);
    mqtt.broker = ValueIn(text, MqttBrokerKey);
    mqtt.topic = ValueIn(text, MqttTopicKey);
    mqtt.user = ValueIn(text, MqttUserKey);
    mqtt.passwordFile = ValueIn(text, MqttPasswordFileKey);
    mqtt.caFile = ValueIn(text, MqttCaFileKey);
    mqtt.discovery = FlagIn(text, MqttDiscoveryKey);
    journal = FlagIn(text, JournalKey);
    journalFolder = ValueIn(text, JournalFolderKey);
    notifyOnAlarm = FlagIn(text, NotifyOnAlarmKey);
    emit Changes().Changed();
}

bool ReconnectAutomatically()
{
    return reconnectAutomatically;
}

bool SetReconnectAutomatically(bool on, QString *error)
{
    reconnectAutomatically = on;
    return Store(ReconnectKey, Settings::FlagText(on), error);
}

bool Journal()
{
    return journal;
}

bool SetJournal(bool on, QString *error)
{
    journal = on;
    return Store(JournalKey, Settings::FlagText(on), error);
}

QString JournalFolderOption()
{
    return journalFolder;
}

QString JournalFolder()
{
    return journalFolder.isEmpty() ? Globals::ProjectPath : journalFolder;
}

bool SetJournalFolder(const QString &folder, QString *error)
{
    journalFolder = folder;
    return Store(JournalFolderKey, folder, error);
}

bool NotifyOnAlarm()
{
    return notifyOnAlarm;
}

bool SetNotifyOnAlarm(bool on, QString *error)
{
    notifyOnAlarm = on;
    return Store(NotifyOnAlarmKey, Settings::FlagText(on), error);
}

OptionEvents &Changes()
{
    static OptionEvents events;
    return events;
}

namespace {

// A value is one line of the file: a line break typed or pasted into it would
// make a line of its own.
QString OneLine(const QString &value)
{
    QString line = value;
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line.trimmed();
}

} // namespace

MqttOptions Mqtt()
{
    return mqtt;
}

bool SetMqtt(const MqttOptions &options, QString *error)
{
    mqtt = {OneLine(options.broker),       OneLine(options.topic),  OneLine(options.user),
            OneLine(options.passwordFile), OneLine(options.caFile), options.discovery};
    return Store({{MqttBrokerKey, mqtt.broker},
                  {MqttTopicKey, mqtt.topic},
                  {MqttUserKey, mqtt.user},
                  {MqttPasswordFileKey, mqtt.passwordFile},
                  {MqttCaFileKey, mqtt.caFile},
                  {MqttDiscoveryKey, Settings::FlagText(mqtt.discovery)}},
                 error);
}

} // namespace ProgramOptions
