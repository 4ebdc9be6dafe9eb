// SPDX-License-Identifier: GPL-3.0-or-later
// CURSOR DATA: the small window showing the temperature and time under the chart cursor.
#include "ui/frmMarkerData.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Desktop.h"
#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/TitleWidth.h"
#include "ui/CommandBinding.h"
#include "ui/ControlColors.h"
#include "ui/EscapeKey.h"
#include "ui/WindowPlacement.h"

namespace {

const QColor Yellow(255, 255, 0);

ValueBox *MakeValueLabel(const char *name, const QString &caption, QWidget *parent)
{
    auto *label = new ValueBox(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(90);
    label->setAlignment(Qt::AlignCenter);
    SetBackColor(label, Yellow);
    return label;
}

} // namespace

frmMarkerData::frmMarkerData(QWidget *owner, MarkerDataOwner &cursor) : QDialog(owner), cursor_(cursor)
{
    MarkerDataWindow.Attach(this);
    setObjectName(QStringLiteral("frmMarkerData"));
    setWindowTitle(QStringLiteral("CURSOR DATA"));
    setMinimumWidth(WidthForTitle(this, windowTitle()));
    // The chart keeps the focus, so its marker stays up when this window appears.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto *outer = new QVBoxLayout(this);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    outer->addWidget(Shape1);
    auto *rows = new QGridLayout(Shape1);
    Label1 = new QLabel(QStringLiteral("Y VALUE"), Shape1);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblTemp = MakeValueLabel("lblTemp", Label1->text(), Shape1);
    Label2 = new QLabel(QStringLiteral("TIME"), Shape1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblTime = MakeValueLabel("lblTime", Label2->text(), Shape1);
    rows->addWidget(Label1, 0, 0);
    rows->addWidget(lblTemp, 0, 1);
    rows->addWidget(Label2, 1, 0);
    rows->addWidget(lblTime, 1, 1);
    // Esc switches the cursor off, as the close box does.
    CloseOnEscape(this);
    GiveFocusBackOnClose(this);

    Form_Load();
}

frmMarkerData::~frmMarkerData()
{
    // Destroyed with the main window: nothing is left to switch off.
    unloaded_ = true;
}

void frmMarkerData::ShowWindow()
{
    show();
    raise();
}

void frmMarkerData::ShowValues(const QString &temperature, const QString &time)
{
    lblTemp->setText(temperature);
    lblTime->setText(time);
}

void frmMarkerData::Form_Load()
{
    MarkerDataWindow.SetLoaded(this, true);
    PlaceToolWindow(this, ChartCorner::BottomRight);
}

void frmMarkerData::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    MarkerDataWindow.Release(this);
    // Closed while the cursor is still on (its close box): switch the cursor off.
    if (cursor_.CursorOn())
        RunCommand(this, [this] { cursor_.cmdMarkers_Click(); });
}

void frmMarkerData::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
    deleteLater();
}
