// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's live readout, parameter panel and alarm beep.
#include "ui/frmMain.h"

#include <QLabel>
#include <QTimer>

#include "acquisition/LiveReadout.h"
#include "acquisition/ParameterSet.h"
#include "platform/Desktop.h"
#include "platform/Globals.h"
#include "ui/ChartAndBarCalls.h"
#include "ui/ControlColors.h"
#include "ui/ValueBox.h"

void frmMain::ConvertParameterValues()
{
    ::ConvertParameterValues(ParameterLines, ParameterValues);
}

void frmMain::ShowParameters()
{
    const auto captions = ParameterCaptions(ParameterLines, ParameterValues);
    for (int row = ParameterRow::Interval; row <= ParameterRow::Last; ++row)
        lblSystParameters[row]->setText(captions[row]);
    const QString &units = captions[ParameterRow::Units];
    if (Globals::TempBarWindowOpen)
        ChartAndBar::SetBarUnits(UnitsAreFahrenheit(units));
    lblSystParameters[ParameterRow::Units]->setText(units);
}

void frmMain::ClearParameterLabels()
{
    for (int row = ParameterRow::First; row <= ParameterRow::Last; ++row)
        lblSystParameters[row]->setText(QString());
}

void frmMain::ShowReadout(int16_t temp, const AlarmLimits &limits)
{
    lblStatCurrentTemp->setVisible(true);
    lblCurrentTemp->setText(ReadingCaption(temp));
    const AlarmState state = ClassifyReading(temp, limits);
    const QColor colour = ColorFromBgr(AlarmColour(state));
    // Most readings keep the colour of the one before; a new palette for
    // each would cost more than all the rest of the reading.
    for (QLabel *label : {static_cast<QLabel *>(lblCurrentTemp), lblStatCurrentTemp})
        if (ForeColor(label) != colour)
            SetForeColor(label, colour);
    // The words are rebuilt only when what they say changes, not per reading.
    if (!describedAlarm_ || describedAlarm_->state != state || !(describedAlarm_->limits == limits)) {
        lblCurrentTemp->SetState(AlarmStateWords(state, limits));
        describedAlarm_ = DescribedAlarm{state, limits};
    }
    if (!AlarmBeeps(state))
        tmrBeep->stop();
    else if (!tmrBeep->isActive())
        tmrBeep->start();
}

void frmMain::tmrBeep_Timer()
{
    if (AudibleAlarmsOn())
        CurrentDesktop().Beep();
}
