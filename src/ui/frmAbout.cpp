// SPDX-License-Identifier: GPL-3.0-or-later
// The about box "ABOUT KORVANEX" with its system-information button.
#include "ui/frmAbout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Artwork.h"
#include "ui/DesignNames.h"
#include "ui/EscapeKey.h"
#include "ui/SystemInfoTool.h"
#include "ui/TabOrder.h"
#include "version/ProgramVersion.h"

// Builds a dialog of texts beside a painted emblem, with one button that closes it and one that
// hands over to SystemInfoTool. The constructor attaches the new object to the AboutWindow slot,
// creates the controls, fills the layouts and then connects the buttons. The slot's maker at the
// end of the file runs when the window is first asked for through AboutWindow(), and later calls
// get the same object until it is destroyed.
AboutLogo::AboutLogo(QWidget *parent) : QWidget(parent)
{
    setFixedSize(96, 96);
    setAccessibleName(QStringLiteral("KORVANEX emblem"));
}

void AboutLogo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Artwork::PaintEmblem(painter, QRectF(rect()));
}

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    // A box constructed directly becomes the slot's window too. When the slot's maker made it, the
    // slot's own Attach afterwards finds the same pointer and returns at once.
    AboutWindow.Attach(this);
    setWindowTitle(QStringLiteral("ABOUT KORVANEX"));

    Picture1 = new AboutLogo(this);
    lblTitle = new QLabel(QStringLiteral("VARNOSK ENGINEERING INC."), this);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    lblTitle->setFont(titleFont);
    Label1 = new QLabel(QStringLiteral("VARNOSK INFRARED PYROMETER SERIES"), this);
    QFont seriesFont = Label1->font();
    seriesFont.setBold(true);
    Label1->setFont(seriesFont);
    Label2 = new QLabel(QStringLiteral("INFRARED TEMPERATURE MEASUREMENT AND DATA LOGGING PROGRAM"), this);
    Label2->setWordWrap(true);
    lblVersion = new QLabel(QStringLiteral("V%1  122000ZQ").arg(QLatin1String(ProgramVersion)), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);

    auto *texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    texts->addSpacing(8);
    texts->addWidget(lblVersion);
    texts->addStretch(1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Picture1, 0, Qt::AlignTop);
    // Stretch 1 against 0 for the emblem and the buttons gives spare width to the texts.
    layout->addLayout(texts, 1);
    layout->addLayout(buttons);

    SetDesignNames({{Picture1, "Picture1"},
                    {lblTitle, "lblTitle"},
                    {Label1, "Label1"},
                    {Label2, "Label2"},
                    {lblVersion, "lblVersion"},
                    {cmdOK, "cmdOK"},
                    {cmdSysInfo, "cmdSysInfo"}});
    // Must follow the filling of the layouts, since the Tab order is read from them.
    OrderTabsAsLaidOut(this);
    CloseOnEscape(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

frmAbout::~frmAbout() = default;

void frmAbout::cmdOK_Click()
{
    // close() hides the box but does not delete it, as Qt::WA_DeleteOnClose is not set here, so
    // the next AboutWindow() returns the same object.
    close();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    SystemInfoTool::StartSysInfo();
}

bool frmAbout::GetKeyValue(uint32_t rootKey, const QString &keyName, const QString &valueName, QString &value)
{
    return SystemInfoTool::GetKeyValue(rootKey, keyName, valueName, value);
}

// The about box has no owner; the program deletes it at its end.
WindowSlot<frmAbout> AboutWindow([] { return new frmAbout(); });
