// SPDX-License-Identifier: GPL-3.0-or-later
// The checks the temperature bar settings dialog runs on its four numbers before applying them.
#pragma once

#include <optional>

#include <QString>

// The dialog's text boxes, each named by the value it holds.
enum class TempBarField { HighLimit, LowLimit, MaxTemp, MinTemp };

struct TempBarSettingsTexts {
    QString highLimit;
    QString lowLimit;
    QString maxTemp;
    QString minTemp;
};

// The first check that failed: the message box to show and the text box to
// put the focus in.
struct TempBarSettingsProblem {
    QString title;
    QString text;
    TempBarField focus;
};

// Runs the checks in order and returns the first that fails, or nothing
// when the four texts can be applied. Empty means exactly empty; numeric
// means the whole text is one number (blanks around it allowed); the
// comparisons use the numbers. Equal limits pass, a range of exactly 30
// passes. After those, every value must become a 16-bit whole number and the
// range must be at most 32767 wide, since the bar computes in 16 bits.
std::optional<TempBarSettingsProblem> CheckTempBarSettings(const TempBarSettingsTexts &texts);
