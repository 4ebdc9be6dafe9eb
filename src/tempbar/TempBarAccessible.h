// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar to assistive technology: the shown temperature as its value, on its scale.
#pragma once

#include <QVariant>

class TempBarModel;

// The value a screen reader reads on the bar: the shown temperature, or none
// while the bar shows no reading.
QVariant TempBarAccessibleValue(const TempBarModel &model);

// Makes every TempBar answer assistive technology with a value interface
// (the temperature, between the scale's ends) besides its name and its
// description; the first call installs it, later ones do nothing.
void InstallTempBarAccessible();
