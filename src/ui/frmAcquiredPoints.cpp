// SPDX-License-Identifier: GPL-3.0-or-later
// "STORED DATA POINTS": the window in which the thermometer's memory is downloaded.
#include "ui/frmAcquiredPoints.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include "link/TransmissionWatchdog.h"
#include "link/WatchdogTimer.h"
#include "platform/Globals.h"
#include "platform/widgets/DialogOwner.h"
#include "ui/CommandBinding.h"
#include "ui/ControlColors.h"
#include "ui/EscapeKey.h"
#include "ui/ScrollAreaNames.h"
#include "ui/TabOrder.h"
#include "ui/WindowPlacement.h"

namespace {
// Collects received records in an editable text box and passes download and watchdog requests to
// an AcquiredPointsOwner. The text is held twice: in text_ with CR LF line ends, and in the box
// with single line breaks; changingText_ keeps the code's own edits of the box from being copied
// back. The caption of cmdStartDownload is also the receiving state, so captions, colours,
// watchdog and buttons have to change together. Form_Load marks the slot loaded and resets the
// display; Form_Unload is reached from CloseWindow or closeEvent.
constexpr int BlinkIntervalMs = 500;
const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // the user did not choose.
    button->setAutoDefault(false);
    return button;
}

// The text box shows line ends as line breaks; the text itself keeps CR LF.
// What the user types in the box comes back with CR LF line ends.
QString TextForm(const QString &shown)
{
    // Expects bare line feeds, as toPlainText() gives them: "1\n2" becomes "1\r\n2". Text that
    // already has CR LF would end up with a doubled CR.
    QString text = shown;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// A CR LF split over two calls still shows as one line break: the CR at the end of the first piece
// is dropped and the LF opening the second is kept.
QString DisplayForm(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.remove(QLatin1Char('\r'));
    return shown;
}
} // namespace

frmAcquiredPoints::frmAcquiredPoints(QWidget *owner, AcquiredPointsOwner &main)
    : QDialog(owner), txtDataPointsDisplay(new QPlainTextEdit(this)),
      lblAcquiredPoints(new QLabel(QStringLiteral("ACQUIRED DATA POINTS..."), this)),
      cmdStartDownload(MakeButton(this, "cmdStartDownload", StartCaption)),
      cmdClearAcqPts(MakeButton(this, "cmdClearAcqPts", QStringLiteral("CLEAR DISPLAY"))),
      cmdSaveToTxtFile(MakeButton(this, "cmdSaveToTxtFile", QStringLiteral("SAVE TO TXT FILE "))),
      cmdSaveToExcel(MakeButton(this, "cmdSaveToExcel", QStringLiteral("SAVE TO EXCEL FILE"))),
      BlinkTimer(new QTimer(this)), main_(main)
{
    AcquiredPointsWindow.Attach(this);
    setObjectName(QStringLiteral("frmAcquiredPoints"));
    setWindowTitle(QStringLiteral("STORED DATA POINTS"));
    setWindowModality(Qt::WindowModal);
    SetBackColor(this, Black);

    txtDataPointsDisplay->setObjectName(QStringLiteral("txtDataPointsDisplay"));
    txtDataPointsDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDataPointsDisplay->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The records hold no tabs: Tab moves on to the buttons, as in every other window.
    txtDataPointsDisplay->setTabChangesFocus(true);
    SetBackColor(txtDataPointsDisplay, Black);
    SetForeColor(txtDataPointsDisplay, Yellow);
    ShowFocusAround(txtDataPointsDisplay);
    txtDataPointsDisplay->setAccessibleName(QStringLiteral("Stored data points"));
    NameScrollAreaParts(txtDataPointsDisplay, txtDataPointsDisplay->accessibleName());
    txtDataPointsDisplay->setMinimumSize(360, 280);

    lblAcquiredPoints->setObjectName(QStringLiteral("lblAcquiredPoints"));
    SetBackColor(lblAcquiredPoints, Black);
    SetForeColor(lblAcquiredPoints, Yellow);
    lblAcquiredPoints->setAlignment(Qt::AlignCenter);
    QFont bold = lblAcquiredPoints->font();
    bold.setBold(true);
    lblAcquiredPoints->setFont(bold);

    SetBackColor(cmdStartDownload, Green);
    SetForeColor(cmdStartDownload, Black);

    BlinkTimer->setObjectName(QStringLiteral("BlinkTimer"));
    BlinkTimer->setInterval(BlinkIntervalMs);
    connect(BlinkTimer, &QTimer::timeout, this, &frmAcquiredPoints::BlinkTimer_Timer);
    // The box is an ordinary text box: what the user corrects there is what is saved.
    connect(txtDataPointsDisplay, &QPlainTextEdit::textChanged, this, [this] {
        // Without this test each received record would convert the whole box again, and any lone
        // CR that DisplayForm left out would be lost from text_.
        if (!changingText_)
            text_ = TextForm(txtDataPointsDisplay->toPlainText());
    });
    connect(cmdStartDownload, &QPushButton::clicked, this, &frmAcquiredPoints::cmdStartDownload_Click);
    connect(cmdClearAcqPts, &QPushButton::clicked, this, &frmAcquiredPoints::cmdClearAcqPts_Click);
    ConnectCommand(cmdSaveToTxtFile, this, &frmAcquiredPoints::cmdSaveToTxtFile_Click);
    ConnectCommand(cmdSaveToExcel, this, &frmAcquiredPoints::cmdSaveToExcel_Click);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblAcquiredPoints, 0, 0, 1, 2);
    layout->addWidget(txtDataPointsDisplay, 1, 0, 1, 2);
    layout->addWidget(cmdStartDownload, 2, 0);
    layout->addWidget(cmdClearAcqPts, 2, 1);
    layout->addWidget(cmdSaveToTxtFile, 3, 0);
    layout->addWidget(cmdSaveToExcel, 3, 1);
    OrderTabsAsLaidOut(this);
    // Esc ends download mode as the close box does.
    CloseOnEscape(this);
    GiveFocusBackOnClose(this);
}

frmAcquiredPoints::~frmAcquiredPoints()
{
    // The dialog hides itself only once this part of it is gone, and an input
    // method commits its text into the focused box as the window goes (Qt's
    // Wayland platform does): that change must not reach the text kept here.
    txtDataPointsDisplay->disconnect(this);
}

bool frmAcquiredPoints::IsLoaded() const
{
    return AcquiredPointsWindow.IsLoaded(this);
}

void frmAcquiredPoints::ShowWindow()
{
    // Loading clears the points, so a window that is already loaded keeps them and is just brought
    // to the front.
    if (!IsLoaded())
        Form_Load();
    // A visible window stays where the user has moved it.
    if (!isVisible())
        PlaceToolWindow(this, ChartCorner::Centre);
    ShowInFront(this);
}

void frmAcquiredPoints::CloseWindow()
{
    if (!IsLoaded())
        return;
    // While this is set, Form_Unload does not call mnuDownloadData_Click, as it does when the user
    // closes the window.
    closingByCommand_ = true;
    Form_Unload();
    hide();
    closingByCommand_ = false;
}

void frmAcquiredPoints::Form_Load()
{
    AcquiredPointsWindow.SetLoaded(this, true);
    // Form_Unload leaves text, captions, colours and disabled buttons as they were, so a window
    // closed in the middle of a download gets its idle state back here.
    ClearDataPoints();
    lblAcquiredPoints->setText(IdleCaption);
    SetForeColor(lblAcquiredPoints, Yellow);
    cmdStartDownload->setText(StartCaption);
    SetBackColor(cmdStartDownload, Green);
    SetSaveAndClearEnabled(true);
}

void frmAcquiredPoints::Form_Unload()
{
    BlinkTimer->stop();
    // Cleared before main_ is called: a CloseWindow reached from there finds the window unloaded
    // and returns at once.
    AcquiredPointsWindow.SetLoaded(this, false);
    if (!closingByCommand_)
        main_.mnuDownloadData_Click();
}

void frmAcquiredPoints::closeEvent(QCloseEvent *event)
{
    if (IsLoaded())
        Form_Unload();
    event->accept();
}

bool frmAcquiredPoints::Receiving() const
{
    // Rewording the button elsewhere would change what its next click does.
    return cmdStartDownload->text() == StopCaption;
}

void frmAcquiredPoints::cmdStartDownload_Click()
{
    if (!Receiving()) {
        SetForeColor(lblAcquiredPoints, Red);
        lblAcquiredPoints->setText(WaitingCaption);
        cmdStartDownload->setText(StopCaption);
        SetBackColor(cmdStartDownload, Red);
        // Receiving() is already true while this call runs. On failure the captions and colours go
        // back; the watchdog and the save and clear buttons have not been touched yet.
        if (!main_.AcquireData(true)) {
            // The port would not open (already reported): not receiving.
            SetForeColor(lblAcquiredPoints, Yellow);
            lblAcquiredPoints->setText(IdleCaption);
            cmdStartDownload->setText(StartCaption);
            SetBackColor(cmdStartDownload, Green);
            return;
        }
        // Set before the watchdog starts, so that no time from an earlier download is left for it
        // to find.
        Globals::LastReceptionTime = TransmissionWatchdog::Now();
        main_.SetWatchdogRunning(true);
        SetSaveAndClearEnabled(false);
    } else {
        main_.AcquireData(false);
        SetForeColor(lblAcquiredPoints, Yellow);
        lblAcquiredPoints->setText(IdleCaption);
        cmdStartDownload->setText(StartCaption);
        SetBackColor(cmdStartDownload, Green);
        Globals::LastReceptionTime = TransmissionWatchdog::Now();
        main_.SetWatchdogRunning(false);
        SetSaveAndClearEnabled(true);
        // The next tick would turn the yellow idle label red. Stopping is harmless when no record
        // ever started the timer.
        BlinkTimer->stop();
    }
}

void frmAcquiredPoints::cmdClearAcqPts_Click()
{
    ClearDataPoints();
}

void frmAcquiredPoints::BlinkTimer_Timer()
{
    // Any colour but red turns red, so the label, red while waiting, shows green at the first tick
    // and repeats every two ticks, or 1000 ms.
    SetForeColor(lblAcquiredPoints, ForeColor(lblAcquiredPoints) == Red ? Green : Red);
}

void frmAcquiredPoints::AppendDataPoints(const QString &text)
{
    text_ += text;
    const QScopedValueRollback changing(changingText_, true);
    // A separate cursor adds at the end of the document wherever the user's own cursor stands. The
    // insertion raises textChanged at once, so changingText_ has to be set by now.
    QTextCursor end(txtDataPointsDisplay->document());
    end.movePosition(QTextCursor::End);
    end.insertText(DisplayForm(text));
    txtDataPointsDisplay->moveCursor(QTextCursor::End);
}

void frmAcquiredPoints::ShowReceivedRecord(const QString &text)
{
    AppendDataPoints(text);
    lblAcquiredPoints->setText(ReceivingCaption);
    // start() on a running timer begins its interval anew: records arriving every 200 ms would
    // keep a 500 ms timer from firing, and the label would not blink.
    if (!BlinkTimer->isActive())
        BlinkTimer->start();
}

void frmAcquiredPoints::ClearDataPoints()
{
    text_.clear();
    const QScopedValueRollback changing(changingText_, true);
    txtDataPointsDisplay->clear();
}

// Off while receiving, on again after a stop or a fresh load. The text box itself is not disabled
// and can be edited during a download.
void frmAcquiredPoints::SetSaveAndClearEnabled(bool enabled)
{
    cmdSaveToTxtFile->setEnabled(enabled);
    cmdSaveToExcel->setEnabled(enabled);
    cmdClearAcqPts->setEnabled(enabled);
}
