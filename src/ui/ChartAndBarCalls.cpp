// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar's share of what the link and the live readout ask: TempBar1 on its window.
#include "ui/ChartAndBarCalls.h"

#include "tempbar/TempBar.h"
#include "ui/frmTempBar.h"

namespace ChartAndBar {

void SetBarTemperature(int16_t reading)
{
    TempBarWindow().TempBar1->SetTemp(reading);
}

void ClearBarTemperature()
{
    TempBarWindow().TempBar1->ClearTemp();
}

void SetBarUnits(bool fahrenheit)
{
    TempBar *bar = TempBarWindow().TempBar1;
    if (fahrenheit)
        bar->SetUnitsDegF();
    else
        bar->SetUnitsDegC();
}

} // namespace ChartAndBar
