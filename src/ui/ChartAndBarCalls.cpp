// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar's share of what the link and the live readout ask: TempBar1 on its window.
#include "ui/ChartAndBarCalls.h"

#include "ui/frmTempBar.h"

namespace ChartAndBar {

void SetBarTemperature(int16_t reading)
{
    TempBarWindow().SetTemp(reading);
}

void ClearBarTemperature()
{
    TempBarWindow().ClearTemp();
}

void SetBarUnits(bool fahrenheit)
{
    frmTempBar &bar = TempBarWindow();
    if (fahrenheit)
        bar.SetUnitsDegF();
    else
        bar.SetUnitsDegC();
}

} // namespace ChartAndBar
