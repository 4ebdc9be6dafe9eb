// SPDX-License-Identifier: GPL-3.0-or-later
// A control's background and text colours, and the program's 0x00BBGGRR colour values.
#include "ui/ControlColors.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

namespace {

// Buttons paint their face and caption with the button roles; everything
// else (labels, frames, windows) with the window roles.
bool IsButton(const QWidget *control)
{
    return qobject_cast<const QAbstractButton *>(control) != nullptr;
}

QPalette::ColorRole BackRole(const QWidget *control)
{
    return IsButton(control) ? QPalette::Button : QPalette::Window;
}

QPalette::ColorRole ForeRole(const QWidget *control)
{
    return IsButton(control) ? QPalette::ButtonText : QPalette::WindowText;
}

} // namespace

QColor ColorFromBgr(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

uint32_t BgrFromColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}

void SetBackColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(BackRole(control), color);
    control->setPalette(palette);
    // Without this a label or frame would show its parent's background.
    control->setAutoFillBackground(true);
}

QColor BackColor(const QWidget *control)
{
    return control->palette().color(BackRole(control));
}

void SetForeColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(ForeRole(control), color);
    control->setPalette(palette);
}

QColor ForeColor(const QWidget *control)
{
    return control->palette().color(ForeRole(control));
}
