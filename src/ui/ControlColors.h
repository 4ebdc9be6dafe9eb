// SPDX-License-Identifier: GPL-3.0-or-later
// A control's background and text colours, and the program's 0x00BBGGRR colour values.
#pragma once

#include <cstdint>

#include <QColor>

class QWidget;

// Colour values as the program keeps them: 0x00BBGGRR (red 255, green 65280,
// yellow 65535, black 0).
QColor ColorFromBgr(uint32_t bgr);
uint32_t BgrFromColor(const QColor &color);

// The background a control paints (a button's face, a text box's or list's
// field, a label's, frame's or window's area) and the colour of its text.
// These colours are the control's state: what BackColor/ForeColor return is
// what the control shows. Each is one of a pair that stays readable under
// any desktop palette: a control given only a back colour gets black or white
// text, whichever stands out more (and so do the labels on a frame or window
// given one), and a button or text box given only a text colour gets a black
// or white face; setting the other colour as well replaces that choice. A button given a back colour paints exactly
// that colour and shows its keyboard focus as a ring that stands out against it.
void SetBackColor(QWidget *control, const QColor &color);
QColor BackColor(const QWidget *control);
void SetForeColor(QWidget *control, const QColor &color);
QColor ForeColor(const QWidget *control);

// For a control whose own mark of keyboard focus is faint or missing (the
// chart, a coloured text box, a bare check box on a coloured frame): while
// it has the keyboard focus, a ring (platform/FocusRing.h) shows just
// outside it on surface, its parent unless another ancestor is given, which
// leaves FocusRingWidth + 1 pixels free around it for the ring.
void ShowFocusAround(QWidget *control, QWidget *surface = nullptr);
