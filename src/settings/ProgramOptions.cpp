// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options, kept in ProgramOptions.ini beside Settings.dat.
#include "settings/ProgramOptions.h"

#include <QFile>
#include <QList>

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

void Load()
{
    const QByteArray text = ReadOptionsFile();
    reconnectAutomatically = ValueIn(text, ReconnectKey) == Settings::FlagText(true);
    mqtt.broker = ValueIn(text, MqttBrokerKey);
    mqtt.topic = ValueIn(text, MqttTopicKey);
    mqtt.user = ValueIn(text, MqttUserKey);
    mqtt.passwordFile = ValueIn(text, MqttPasswordFileKey);
    mqtt.caFile = ValueIn(text, MqttCaFileKey);
    mqtt.discovery = ValueIn(text, MqttDiscoveryKey) == Settings::FlagText(true);
}

bool ReconnectAutomatically()
{
    return reconnectAutomatically;
}

bool SetReconnectAutomatically(bool on, QString *error)
{
    reconnectAutomatically = on;
    const QByteArray text = WithValue(ReadOptionsFile(), ReconnectKey, Settings::FlagText(on));
    return WriteFileAtomically(OptionsPath(), text, error);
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
    QByteArray text = ReadOptionsFile();
    text = WithValue(text, MqttBrokerKey, mqtt.broker);
    text = WithValue(text, MqttTopicKey, mqtt.topic);
    text = WithValue(text, MqttUserKey, mqtt.user);
    text = WithValue(text, MqttPasswordFileKey, mqtt.passwordFile);
    text = WithValue(text, MqttCaFileKey, mqtt.caFile);
    text = WithValue(text, MqttDiscoveryKey, Settings::FlagText(mqtt.discovery));
    return WriteFileAtomically(OptionsPath(), text, error);
}

} // namespace ProgramOptions
