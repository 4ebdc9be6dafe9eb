// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 desktop of the openbox session test: what its window manager tells of the program's windows, and keys
// typed at it as a user types them.
#include "X11Desktop.h"

#include <optional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWidget>

namespace {

// A tool's standard output once it has ended well, or nothing.
std::optional<QString> OutputOf(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLatin1(tool.readAllStandardOutput());
}

// What xprop tells of a property, after its "=" or "#" ("_NET_WM_ALLOWED_ACTIONS(ATOM) = ...",
// "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x40001a"); nothing when it is not set.
std::optional<QString> PropertyValue(const QStringList &arguments, QChar after)
{
    const std::optional<QString> output = OutputOf(QStringLiteral("xprop"), arguments);
    if (!output)
        return std::nullopt;
    const qsizetype at = output->indexOf(after);
    if (at < 0)
        return std::nullopt;
    return output->mid(at + 1).simplified();
}

} // namespace

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QStringList AllowedActions(const QWidget *window)
{
    QStringList actions;
    const bool told = QTest::qWaitFor(
        [&] {
            const std::optional<QString> value =
                PropertyValue({QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("-notype"),
                               QStringLiteral("_NET_WM_ALLOWED_ACTIONS")},
                              QLatin1Char('='));
            if (!value)
                return false;
            actions = value->split(QStringLiteral(", "), Qt::SkipEmptyParts);
            // Every framed window can be closed: the list is the one the window manager has worked out.
            return actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"));
        },
        20000);
    return told ? actions : QStringList();
}

WId ActiveWindow()
{
    const std::optional<QString> value =
        PropertyValue({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}, QLatin1Char('#'));
    bool number = false;
    const WId window = value ? value->section(QLatin1Char(','), 0, 0).toULongLong(&number, 0) : 0;
    return number ? window : 0;
}

QWidget *ActiveProgramWindow()
{
    const WId active = ActiveWindow();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (active != 0 && window->internalWinId() == active && window->isVisible())
            return window;
    return nullptr;
}

QString ActiveWindowTitle()
{
    if (const QWidget *window = ActiveProgramWindow())
        return window->windowTitle();
    return ActiveWindow() == 0 ? QStringLiteral("no window") : QStringLiteral("a window of another program");
}

namespace {

std::optional<int> Desktops()
{
    const std::optional<QString> output = OutputOf(QStringLiteral("xdotool"), {QStringLiteral("get_num_desktops")});
    bool number = false;
    const int desktops = output ? output->trimmed().toInt(&number) : 0;
    return number ? std::optional<int>(desktops) : std::nullopt;
}

// Asks for a number of desktops and waits until the window manager tells that many.
bool DesktopsBecome(int desktops)
{
    if (!OutputOf(QStringLiteral("xdotool"), {QStringLiteral("set_num_desktops"), QString::number(desktops)}))
        return false;
    const QDeadlineTimer patience(20000);
    while (Desktops() != desktops) {
        if (patience.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace

bool CatchUpWithWindowManager()
{
    const std::optional<int> desktops = Desktops();
    return desktops && DesktopsBecome(*desktops + 1) && DesktopsBecome(*desktops);
}

bool TypeKeys(const QString &keys)
{
    return OutputOf(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')))
        .has_value();
}
