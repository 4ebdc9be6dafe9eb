// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program ends: close the port, save the settings, end at once.
#include "app/ShutDown.h"

#include <cstdio>

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "acquisition/ReadingLog.h"
#include "platform/CommonDialog.h"
#include "platform/Failure.h"
#include "platform/MsgBox.h"
#include "platform/SerialPort.h"
#include "publish/BrokerPublishing.h"
#include "settings/SettingsFileIO.h"
#include "ui/MainReceiveLink.h"
#include "ui/frmMain.h"

namespace {

// Once the program is ending, a box that code still on its way out asks
// gets the answer that changes nothing, without being shown.
class EndingMessageBoxes final : public MessageBoxService {
public:
    int Show(const QString &, int style, const QString &) override
    {
        switch (style & 7) {
        case MsgStyle::OKCancel:
        case MsgStyle::RetryCancel:
        case MsgStyle::YesNoCancel:
            return MsgAnswer::Cancel;
        case MsgStyle::AbortRetryIgnore:
            return MsgAnswer::Abort;
        case MsgStyle::YesNo:
            return MsgAnswer::No;
        default:
            return MsgAnswer::OK;
        }
    }
};

class EndingFileDialogs final : public FileDialogBackend {
public:
    QString ChooseOpen(const CommonDialog &) override { return QString(); }
    QString ChooseSave(const CommonDialog &) override { return QString(); }
};

void EndTheProgram()
{
    static EndingMessageBoxes boxes;
    static EndingFileDialogs dialogs;
    SetMessageBoxService(&boxes);
    SetFileDialogBackend(&dialogs);
    // No further timer events: stop every timer of every window.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QTimer *timer : window->findChildren<QTimer *>())
            timer->stop();
    }
    QCoreApplication::exit(0);
    // Called before the main event loop has started (a signal handled while
    // the start-up still runs), exit() has nothing to leave yet and the loop's
    // start would undo it: the loop then leaves at its first turn.
    if (QThread::currentThread()->loopLevel() == 0)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// The save of the end, told where report says when it fails.
void SaveAtTheEnd(ShutDown::FailureReport report)
{
    QString error;
    if (SettingsFileIO::SaveSettings(&error))
        return;
    if (report == ShutDown::FailureReport::MessageBox)
        MsgBox(ShutDown::SettingsNotSavedText(error), MsgStyle::OKOnly + MsgStyle::Exclamation,
               ShutDown::SettingsNotSavedTitle);
    else
        std::fprintf(stderr, "KORVANEX: the settings were not saved: %s\n", qUtf8Printable(error));
}

// The readings the reading log still keeps get their last try; those the
// disk refuses even now are told where report says.
void FinishTheLog(ShutDown::FailureReport report)
{
    frmMain *window = MainWindow.Existing();
    if (!window)
        return;
    for (const ReadingLogEvent &event : window->ReceiveLink().FinishLog()) {
        const QString text = ReadingLogEventText(event);
        if (report == ShutDown::FailureReport::MessageBox)
            MsgBox(text, MsgStyle::OKOnly + MsgStyle::Exclamation, ReadingLogFailedTitle);
        else
            std::fprintf(stderr, "KORVANEX: %s\n",
                         qUtf8Printable(QString(text).replace(QLatin1String("\r\n"), QLatin1String(" "))));
    }
}

std::function<void()> programEnd = EndTheProgram;
bool settingsLoaded = false;
bool started = false;

} // namespace

namespace ShutDown {

QString SettingsNotSavedText(const QString &reason)
{
    return QStringLiteral("THE SETTINGS COULD NOT BE SAVED:\r\n") + reason;
}

void SetProgramEnd(std::function<void()> end)
{
    programEnd = end ? std::move(end) : std::function<void()>(EndTheProgram);
    started = false;
}

void SetSettingsLoaded(bool loaded)
{
    settingsLoaded = loaded;
}

bool SettingsLoaded()
{
    return settingsLoaded;
}

bool Started()
{
    return started;
}

void CommitData()
{
    if (settingsLoaded && !started)
        SaveAtTheEnd(FailureReport::StandardError);
}

} // namespace ShutDown

void ShutDownProgram(ShutDown::FailureReport report)
{
    if (started)
        return;
    started = true;
    if (settingsLoaded) {
        if (frmMain *window = MainWindow.Existing()) {
            SerialPort &port = window->Port();
            try {
                if (port.IsOpen())
                    port.Close();
            } catch (const Failure &) {
                // A port that fails to close is closed by the end of the program.
            }
        }
        SaveAtTheEnd(report);
    }
    FinishTheLog(report);
    // The broker told "offline" and left cleanly, within a bounded wait.
    BrokerPublishing::Instance().Stop();
    programEnd();
}
