// SPDX-License-Identifier: GPL-3.0-or-later
// Text routines for the thermometer's 8-bit records.
#pragma once

#include <vector>

#include <QString>

namespace StringUtils {

// Splits s into one-character texts, elements 0..n-1, and sets count to n.
// An empty s leaves the array and the count untouched.
void StringToCharArray(const QString &s, std::vector<QString> &chars, int &count);
// Joins the first count elements (never more than the array holds).
QString CharArrayToString(const std::vector<QString> &chars, int count);
// Drops every character with code 0 to 31.
QString RemoveControlChars(const QString &s);
// After the leading blanks, the first blank of every run of blanks becomes a
// tab; the character after a replaced blank is passed over; a BEL ends the walk.
QString SpacesToTabs(const QString &s);

} // namespace StringUtils
