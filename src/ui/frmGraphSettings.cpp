// SPDX-License-Identifier: GPL-3.0-or-later
// GRAPH SETTINGS: the window, its controls, loading and unloading, activation and the panel refresh.
#include "ui/frmGraphSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/ChartCommands.h"
#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/Desktop.h"
#include "settings/SettingsEntries.h"
#include "ui/CommandBinding.h"
#include "ui/ControlColors.h"
#include "ui/UpDownButtons.h"

using GraphSettingsRules::LimitField;

namespace {

// The dialog opens this far below the main window's top edge.
constexpr double TopOffsetTwips = 650.0;

const QColor Green(0, 192, 0);
const QColor Red(255, 0, 0);

QLabel *MakeLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    return label;
}

QLineEdit *MakeField(const char *name, QLabel *label, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(label->text().trimmed());
    label->setBuddy(field);
    return field;
}

UpDownButtons *MakeArrows(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *arrows = new UpDownButtons(accessibleName, parent);
    arrows->setObjectName(QLatin1String(name));
    return arrows;
}

QPushButton *MakeButton(const char *name, const QString &caption, const QColor &back, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    SetBackColor(button, back);
    return button;
}

bool Sensing()
{
    return GraphingFunctions::Host().IsMenuChecked(ChartMenuItem::SenseTemperature);
}

} // namespace

frmGraphSettings::frmGraphSettings(QWidget *owner) : QWidget(owner, Qt::Dialog)
{
    // Anyone reaching for the dialog while it loads finds this one.
    GraphSettingsWindow.Attach(this);
    setObjectName(QStringLiteral("frmGraphSettings"));
    setWindowTitle(QStringLiteral("GRAPH SETTINGS"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildControls();
    ConnectHandlers();
    GraphingFunctions::SetGraphSettingsPanel(this);
    Form_Load();
}

frmGraphSettings::~frmGraphSettings()
{
    Form_Unload();
}

void frmGraphSettings::BuildControls()
{
    auto *outer = new QVBoxLayout(this);

    fraXAxis = new QGroupBox(QStringLiteral("X AXIS SETTINGS"), this);
    fraXAxis->setObjectName(QStringLiteral("fraXAxis"));
    auto *xGrid = new QGridLayout(fraXAxis);
    lblTimeUnits = MakeLabel(QStringLiteral("TIME UNITS:"), fraXAxis);
    comTimeUnits = new QComboBox(fraXAxis);
    comTimeUnits->setObjectName(QStringLiteral("comTimeUnits"));
    comTimeUnits->setAccessibleName(QStringLiteral("TIME UNITS:"));
    lblTimeUnits->setBuddy(comTimeUnits);
    for (int i = 0; i < 4; ++i)
        comTimeUnits->addItem(GraphSettingsRules::TimeUnitsTitle(i));
    // A list that is filled selects its first entry on its own; it starts with none.
    comTimeUnits->setCurrentIndex(-1);
    lblMinX = MakeLabel(QStringLiteral("MIN. X "), fraXAxis);
    txtMinX = MakeField("txtMinX", lblMinX, fraXAxis);
    XMinIncrement = MakeArrows("XMinIncrement", QStringLiteral("MIN. X"), fraXAxis);
    lblMaxX = MakeLabel(QStringLiteral("MAX. X"), fraXAxis);
    txtMaxX = MakeField("txtMaxX", lblMaxX, fraXAxis);
    XMaxIncrement = MakeArrows("XMaxIncrement", QStringLiteral("MAX. X"), fraXAxis);
    lblXScroll = MakeLabel(QStringLiteral("X AXIS SCROLL"), fraXAxis);
    XDomainScroll = MakeArrows("XDomainScroll", QStringLiteral("X AXIS SCROLL"), fraXAxis);
    lblDispLimits = MakeLabel(QStringLiteral("DISPLAY ALARM LIMITS"), fraXAxis);
    chkDispLimits = new QCheckBox(fraXAxis);
    chkDispLimits->setObjectName(QStringLiteral("chkDispLimits"));
    chkDispLimits->setAccessibleName(lblDispLimits->text());
    lblDispLimits->setBuddy(chkDispLimits);
    xGrid->addWidget(lblTimeUnits, 0, 0);
    xGrid->addWidget(comTimeUnits, 0, 1, 1, 2);
    xGrid->addWidget(lblMinX, 1, 0);
    xGrid->addWidget(txtMinX, 1, 1);
    xGrid->addWidget(XMinIncrement, 1, 2);
    xGrid->addWidget(lblMaxX, 2, 0);
    xGrid->addWidget(txtMaxX, 2, 1);
    xGrid->addWidget(XMaxIncrement, 2, 2);
    xGrid->addWidget(lblXScroll, 3, 0, 1, 2);
    xGrid->addWidget(XDomainScroll, 3, 2);
    xGrid->addWidget(lblDispLimits, 4, 0, 1, 2);
    xGrid->addWidget(chkDispLimits, 4, 2);

    fraYAxis = new QGroupBox(QStringLiteral("Y AXIS SETTINGS"), this);
    fraYAxis->setObjectName(QStringLiteral("fraYAxis"));
    auto *yGrid = new QGridLayout(fraYAxis);
    lblAutoRange = MakeLabel(QStringLiteral("AUTO-RANGE"), fraYAxis);
    chkAutoRange = new QCheckBox(fraYAxis);
    chkAutoRange->setObjectName(QStringLiteral("chkAutoRange"));
    chkAutoRange->setAccessibleName(lblAutoRange->text());
    lblAutoRange->setBuddy(chkAutoRange);
    lblYTitle = MakeLabel(QStringLiteral("Y TITLE"), fraYAxis);
    txtYTitle = MakeField("txtYTitle", lblYTitle, fraYAxis);
    lblMaxY = MakeLabel(QStringLiteral("MAX. Y "), fraYAxis);
    txtMaxY = MakeField("txtMaxY", lblMaxY, fraYAxis);
    YMaxIncrement = MakeArrows("YMaxIncrement", QStringLiteral("MAX. Y"), fraYAxis);
    lblMinY = MakeLabel(QStringLiteral("MIN. Y "), fraYAxis);
    txtMinY = MakeField("txtMinY", lblMinY, fraYAxis);
    YMinIncrement = MakeArrows("YMinIncrement", QStringLiteral("MIN. Y"), fraYAxis);
    lblYScroll = MakeLabel(QStringLiteral("Y AXIS SCROLL"), fraYAxis);
    YDomainScroll = MakeArrows("YDomainScroll", QStringLiteral("Y AXIS SCROLL"), fraYAxis);
    yGrid->addWidget(lblAutoRange, 0, 0, 1, 2);
    yGrid->addWidget(chkAutoRange, 0, 2);
    yGrid->addWidget(lblYTitle, 1, 0);
    yGrid->addWidget(txtYTitle, 1, 1, 1, 2);
    yGrid->addWidget(lblMaxY, 2, 0);
    yGrid->addWidget(txtMaxY, 2, 1);
    yGrid->addWidget(YMaxIncrement, 2, 2);
    yGrid->addWidget(lblMinY, 3, 0);
    yGrid->addWidget(txtMinY, 3, 1);
    yGrid->addWidget(YMinIncrement, 3, 2);
    yGrid->addWidget(lblYScroll, 4, 0, 1, 2);
    yGrid->addWidget(YDomainScroll, 4, 2);

    auto *groups = new QHBoxLayout;
    groups->addWidget(fraXAxis);
    groups->addWidget(fraYAxis);
    outer->addLayout(groups);

    cmdAccept = MakeButton("cmdAccept", QStringLiteral("&OK"), Green, this);
    cmdResetChartParameters = MakeButton("cmdResetChartParameters", QStringLiteral("C&LEAR CHART"), Green, this);
    cmdClose = MakeButton("cmdClose", QStringLiteral("&CANCEL"), Red, this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdResetChartParameters);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
}

void frmGraphSettings::ConnectHandlers()
{
    using AxisStepping::Arrow;
    using AxisStepping::ArrowControl;
    // Every handler is a command: a failure inside ends it quietly.
    auto command = [this](auto handler) {
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
    };

    // currentIndexChanged and toggled fire on every change of the value, by
    // the user or by code, and not when the value stays the same.
    connect(comTimeUnits, &QComboBox::currentIndexChanged, this, command(&frmGraphSettings::comTimeUnits_Click));
    connect(chkAutoRange, &QCheckBox::toggled, this, command(&frmGraphSettings::chkAutoRange_Click));
    connect(chkDispLimits, &QCheckBox::toggled, this, command(&frmGraphSettings::chkDispLimits_Click));

    const std::pair<QLineEdit *, LimitField> limitFields[] = {{txtMinX, LimitField::MinX},
                                                              {txtMaxX, LimitField::MaxX},
                                                              {txtMinY, LimitField::MinY},
                                                              {txtMaxY, LimitField::MaxY}};
    for (const auto &[field, which] : limitFields) {
        const LimitField limit = which;
        connect(field, &QLineEdit::returnPressed, this,
                [this, limit] { RunCommand([this, limit] { LimitField_Enter(limit); }); });
    }
    connect(txtYTitle, &QLineEdit::returnPressed, this, command(&frmGraphSettings::txtYTitle_Enter));

    const std::pair<UpDownButtons *, ArrowControl> arrows[] = {
        {XMinIncrement, ArrowControl::XMinIncrement}, {XMaxIncrement, ArrowControl::XMaxIncrement},
        {YMinIncrement, ArrowControl::YMinIncrement}, {YMaxIncrement, ArrowControl::YMaxIncrement},
        {XDomainScroll, ArrowControl::XDomainScroll}, {YDomainScroll, ArrowControl::YDomainScroll}};
    for (const auto &[buttons, which] : arrows) {
        const ArrowControl control = which;
        connect(buttons, &UpDownButtons::UpClick, this,
                [this, control] { RunCommand([this, control] { Arrow_Click(control, Arrow::Up); }); });
        connect(buttons, &UpDownButtons::DownClick, this,
                [this, control] { RunCommand([this, control] { Arrow_Click(control, Arrow::Down); }); });
    }

    ConnectCommand(cmdAccept, this, &frmGraphSettings::cmdAccept_Click);
    ConnectCommand(cmdClose, this, &frmGraphSettings::cmdClose_Click);
    ConnectCommand(cmdResetChartParameters, this, &frmGraphSettings::cmdResetChartParameters_Click);
}

void frmGraphSettings::Form_Load()
{
    if (QWidget *owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(frame.left(), frame.top() + TwipsToPixelsY(TopOffsetTwips));
    }
    // Each step may run the list's or a box's handler (see the class comment):
    // a unit word in the X title selects that unit, any other title is
    // replaced by the word of the current unit.
    RunCommand([this] { UpdatePanelWithCurrentChartSettings(); });
    RunCommand([this] {
        const int index = GraphingFunctions::TimeUnitsIndex;
        if (!GraphSettingsRules::TimeUnitsTitle(index).isEmpty())
            comTimeUnits->setCurrentIndex(index);
    });
    GraphSettingsWindow.SetLoaded(this, true);
    RunCommand([this] {
        comTimeUnits->setEnabled(!Sensing());
        chkAutoRange->setChecked(Settings::FlagByValue(SettingsEntry::AutoScale));
        chkDispLimits->setChecked(Settings::FlagByValue(SettingsEntry::LimitMarkers));
    });
}

void frmGraphSettings::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    if (GraphSettingsWindow.Existing() == this) {
        GraphSettingsWindow.Release(this);
        GraphingFunctions::SetGraphSettingsPanel(nullptr);
    }
}

void frmGraphSettings::closeEvent(QCloseEvent *event)
{
    // Closing discards the dialog; what it applied stays on the chart and in the settings.
    Form_Unload();
    event->accept();
    deleteLater();
}

void frmGraphSettings::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !unloaded_)
        RunCommand([this] { Form_Activate(); });
}

void frmGraphSettings::Form_Activate()
{
    if (Sensing()) {
        comTimeUnits->setEnabled(false);
        SetLimitFieldsEnabled(false);
        return;
    }
    // The Y fields come back even with AUTO-RANGE checked.
    SetLimitFieldsEnabled(true);
    comTimeUnits->setEnabled(!GraphingFunctions::ChartHasPoints() && !GraphingFunctions::ChartHoldsPlot);
}

void frmGraphSettings::SetLimitFieldsEnabled(bool enabled)
{
    txtMaxX->setEnabled(enabled);
    txtMinX->setEnabled(enabled);
    txtMaxY->setEnabled(enabled);
    txtMinY->setEnabled(enabled);
    cmdResetChartParameters->setEnabled(enabled);
}

void frmGraphSettings::SetTimeUnitsEnabled(bool enabled)
{
    comTimeUnits->setEnabled(enabled);
}

void frmGraphSettings::SetAutoRangeChecked(bool checked)
{
    chkAutoRange->setChecked(checked);
}

void frmGraphSettings::SetDisplayLimitsChecked(bool checked)
{
    chkDispLimits->setChecked(checked);
}

bool frmGraphSettings::AutoRangeChecked() const
{
    return chkAutoRange->isChecked();
}

bool frmGraphSettings::DisplayLimitsChecked() const
{
    return chkDispLimits->isChecked();
}

void frmGraphSettings::UpdatePanelWithCurrentChartSettings()
{
    const ChartComponent &chart = GraphingFunctions::Chart();
    txtYTitle->setText(chart.AxisTitle(ChartAxis::Y));
    txtMinX->setText(GraphSettingsRules::FieldText(chart.AxisMin(ChartAxis::X)));
    txtMaxX->setText(GraphSettingsRules::FieldText(chart.AxisMax(ChartAxis::X)));
    txtMinY->setText(GraphSettingsRules::FieldText(chart.AxisMin(ChartAxis::Y)));
    txtMaxY->setText(GraphSettingsRules::FieldText(chart.AxisMax(ChartAxis::Y)));
    const int index = GraphSettingsRules::TimeUnitsIndexOfTitle(chart.AxisTitle(ChartAxis::X));
    if (index >= 0)
        comTimeUnits->setCurrentIndex(index);
}

void frmGraphSettings::UpdateTimeUnitsAndPanel()
{
    if (comTimeUnits->currentIndex() >= 0)
        GraphingFunctions::TimeUnitsIndex = static_cast<int16_t>(comTimeUnits->currentIndex());
    UpdatePanelWithCurrentChartSettings();
}

void frmGraphSettings::comTimeUnits_Click()
{
    const int index = comTimeUnits->currentIndex();
    if (index < 0)
        return;
    GraphingFunctions::TimeUnitsIndex = static_cast<int16_t>(index);
    Settings::SetWhole(SettingsEntry::TimeUnits, index);
    GraphingFunctions::Chart().SetAxisTitle(ChartAxis::X, GraphSettingsRules::TimeUnitsTitle(index));
    UpdateTimeUnitsAndPanel();
}

void frmGraphSettings::chkAutoRange_Click()
{
    const bool on = chkAutoRange->isChecked();
    Settings::SetFlag(SettingsEntry::AutoScale, on);
    GraphingFunctions::Host().SetMenuChecked(ChartMenuItem::AutoScaleYAxis, on);
    txtMaxY->setEnabled(!on);
    txtMinY->setEnabled(!on);
}

void frmGraphSettings::chkDispLimits_Click()
{
    const bool on = chkDispLimits->isChecked();
    Settings::SetFlag(SettingsEntry::LimitMarkers, on);
    GraphingFunctions::Host().SetMenuChecked(ChartMenuItem::DispLimits, on);
    if (on)
        GraphingFunctions::ShowLimitMarkers();
    else
        GraphingFunctions::HideLimitMarkers();
}

void frmGraphSettings::cmdClose_Click()
{
    close();
}

void frmGraphSettings::cmdResetChartParameters_Click()
{
    // The main window's CLEAR CHART command.
    ChartCommands::ClearChart();
    UpdatePanelWithCurrentChartSettings();
}

QLineEdit *frmGraphSettings::Field(LimitField field) const
{
    switch (field) {
    case LimitField::MinX:
        return txtMinX;
    case LimitField::MaxX:
        return txtMaxX;
    case LimitField::MinY:
        return txtMinY;
    case LimitField::MaxY:
        return txtMaxY;
    case LimitField::None:
        break;
    }
    return nullptr;
}

GraphSettingsRules::LimitTexts frmGraphSettings::Texts() const
{
    return GraphSettingsRules::LimitTexts{txtMinX->text(), txtMaxX->text(), txtMinY->text(), txtMaxY->text()};
}

void frmGraphSettings::ShowWindow()
{
    show();
    raise();
    activateWindow();
}
