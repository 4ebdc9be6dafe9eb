// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: readout panel, parameter rows, chart area, buttons, timers.
#include "ui/frmMain.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "link/WatchdogTimer.h"
#include "platform/Desktop.h"
#include "ui/ControlColors.h"
#include "ui/DesignNames.h"
#include "ui/ElidedLabel.h"
#include "ui/ValueBox.h"

namespace {

const QColor Navy(0, 0, 128);
const QColor DarkBlue(0, 0, 192);
const QColor Purple(128, 0, 128);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor LightGreen(128, 255, 128);

// Width of the readout panel.
constexpr int ReadoutPanelTwips = 2415;

QFrame *MakeFrame(QWidget *parent, const char *name, const QColor &back)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    SetBackColor(frame, back);
    return frame;
}

template <typename Label = QLabel>
Label *MakeLabel(QWidget *parent, const char *name, const QString &text, const QColor &fore)
{
    auto *label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    SetForeColor(label, fore);
    return label;
}

// A value box: black, sunken, text in the given colour; caption says what the value is.
ValueBox *MakeValueBox(QWidget *parent, const QString &name, const QColor &fore, const QString &caption)
{
    auto *label = new ValueBox(caption, parent);
    label->setObjectName(name);
    SetBackColor(label, Black);
    SetForeColor(label, fore);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QTimer *MakeTimer(QObject *parent, const char *name, int intervalMs)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

void frmMain::BuildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    // Every holder a screen reader passes through says what it holds.
    central->setAccessibleName(QStringLiteral("Readings and EXIT PROGRAM"));
    // The window's own area is navy; the menu bar keeps the desktop's colours.
    SetBackColor(central, Navy);
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);

    // EXIT PROGRAM at the top right, outside Frame3, which holds all the rest.
    auto *topRow = new QHBoxLayout;
    topRow->addStretch(1);
    outer->addLayout(topRow);
    Frame3 = MakeFrame(central, "Frame3", DarkBlue);
    Frame3->setAccessibleName(QStringLiteral("Readout and chart"));
    outer->addWidget(Frame3, 1);
    auto *frame3Layout = new QHBoxLayout(Frame3);
    frame3Layout->setContentsMargins(6, 6, 6, 6);
    frame3Layout->setSpacing(6);

    BuildReadoutPanel();
    frame3Layout->addWidget(Frame2);

    // The chart's place, with the two chart buttons along its bottom edge.
    auto *chartColumn = new QVBoxLayout;
    chartColumn->setSpacing(4);
    frame3Layout->addLayout(chartColumn, 1);
    chartHost = new QWidget(Frame3);
    chartHost->setObjectName(QStringLiteral("chartHost"));
    chartHost->setAccessibleName(QStringLiteral("Strip chart"));
    chartHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chartLayout_ = new QVBoxLayout(chartHost);
    chartLayout_->setContentsMargins(0, 0, 0, 0);
    chartColumn->addWidget(chartHost, 1);
    auto *buttonRow = new QHBoxLayout;
    chartColumn->addLayout(buttonRow);

    // The three buttons: black Arial on their colours, never the default button.
    struct Button {
        QPushButton *frmMain::*button;
        const char *name;
        const char *caption;
        QColor back;
        QWidget *parent;
        QHBoxLayout *row;
    };
    const Button buttons[] = {
        {&frmMain::cmdExit, "cmdExit", "EXIT PROGRAM", Red, central, topRow},
        {&frmMain::cmdMarkers, "cmdMarkers", "CURSOR OFF", LightGreen, Frame3, buttonRow},
        {&frmMain::cmdResetChart, "cmdResetChart", "RESET CHART", Yellow, Frame3, buttonRow},
    };
    const QFont buttonFont(QStringLiteral("Arial"), 8, QFont::Bold);
    for (const Button &row : buttons) {
        auto *button = new QPushButton(QLatin1String(row.caption), row.parent);
        button->setObjectName(QLatin1String(row.name));
        SetBackColor(button, row.back);
        SetForeColor(button, Black);
        button->setAutoDefault(false);
        button->setFont(buttonFont);
        row.row->addWidget(button);
        this->*row.button = button;
    }
    buttonRow->addStretch(1);
    cmdResetChart->hide();

    // The non-visual components of Frame3, stopped at start.
    tmrBeep = MakeTimer(Frame3, "tmrBeep", 250);
    tmrCheckTransmission = new WatchdogTimer(Frame3);
    tmrCheckTransmission->setObjectName(QStringLiteral("tmrCheckTransmission"));
}

// Frame2: the current temperature in Frame1 over its value box, the heading,
// and the nine parameter rows.
void frmMain::BuildReadoutPanel()
{
    Frame2 = MakeFrame(Frame3, "Frame2", Purple);
    SetForeColor(Frame2, Yellow);
    Frame2->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    Frame2->setFixedWidth(TwipsToPixelsX(ReadoutPanelTwips));
    Frame2->setAccessibleName(QStringLiteral("IR - SYSTEM PARAMETERS"));
    auto *panel = new QVBoxLayout(Frame2);
    panel->setContentsMargins(6, 6, 6, 6);
    panel->setSpacing(4);

    Frame1 = MakeFrame(Frame2, "Frame1", Black);
    Frame1->setAccessibleName(QStringLiteral("Current temperature caption"));
    panel->addWidget(Frame1);
    auto *frame1Layout = new QHBoxLayout(Frame1);
    frame1Layout->setContentsMargins(2, 2, 2, 2);
    // One line always: the waiting text is shortened there, not wrapped, so it
    // cannot push the readout and the parameters down.
    lblStatCurrentTemp = MakeLabel<ElidedLabel>(Frame1, "lblStatCurrentTemp", CurrentTempCaption, Yellow);
    lblStatCurrentTemp->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    lblStatCurrentTemp->setAlignment(Qt::AlignCenter);
    // Keeps its room while hidden, so the readout does not jump when it shows.
    QSizePolicy keepRoom = lblStatCurrentTemp->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblStatCurrentTemp->setSizePolicy(keepRoom);
    lblStatCurrentTemp->hide();
    frame1Layout->addWidget(lblStatCurrentTemp);

    lblCurrentTemp = MakeValueBox(Frame2, QStringLiteral("lblCurrentTemp"), Red, QStringLiteral("CURRENT TEMP"));
    lblCurrentTemp->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    // The size the panel gives it, fixed: a new reading then repaints the box
    // without laying the whole panel and the window out again.
    const QMargins margins = panel->contentsMargins();
    lblCurrentTemp->setFixedSize(Frame2->contentsRect().width() - margins.left() - margins.right(),
                                 lblCurrentTemp->fontMetrics().height() * 2);
    panel->addWidget(lblCurrentTemp);

    // Nine blanks between the words: on the narrow panel the heading breaks there.
    Label1 = MakeLabel(Frame2, "Label1", QStringLiteral("DOWNLOADED         IR - SYSTEM PARAMETERS..."), Yellow);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    panel->addSpacing(6);
    panel->addWidget(Label1);

    // lblSystParameters(1) to (9), each with its name on its left.
    struct Row {
        QLabel *frmMain::*caption;
        const char *name;
        const char *text;
    };
    const Row rows[] = {
        {&frmMain::Label3, "Label3", "UNITS"}, {&frmMain::Label5, "Label5", "INT (SECS)"},
        {&frmMain::Label6, "Label6", "EM"},    {&frmMain::Label7, "Label7", "MAX"},
        {&frmMain::Label9, "Label9", "MIN"},   {&frmMain::Label11, "Label11", "DIFF"},
        {&frmMain::Label16, "Label16", "AVG"}, {&frmMain::Label14, "Label14", "HAL"},
        {&frmMain::Label12, "Label12", "LAL"},
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    for (int index = 1; index <= 9; ++index) {
        const Row &row = rows[index - 1];
        QLabel *caption = MakeLabel(Frame2, row.name, QLatin1String(row.text), Yellow);
        this->*row.caption = caption;
        ValueBox *value = MakeValueBox(Frame2, ElementName("lblSystParameters", index), Yellow, caption->text());
        value->setMinimumHeight(value->fontMetrics().height() + 6);
        lblSystParameters[index] = value;
        grid->addWidget(caption, index - 1, 0);
        grid->addWidget(value, index - 1, 1);
    }
    grid->setColumnStretch(1, 1);
    panel->addLayout(grid);
    panel->addStretch(1);
}
