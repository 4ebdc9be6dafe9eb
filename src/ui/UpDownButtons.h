// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of arrow buttons, one above the other, that report up and down clicks.
#pragma once

#include <QWidget>

class QToolButton;

// The arrow-button pair beside a chart limit field. It keeps no value of its
// own: each click of an arrow raises UpClick or DownClick, and holding an
// arrow down repeats the click as a spin button does.
class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    // name: what assistive technology calls the pair, e.g. "X AXIS SCROLL";
    // the arrows are named after it ("X AXIS SCROLL up", "... down").
    UpDownButtons(const QString &name, QWidget *parent);

    QToolButton *UpButton() const { return up_; }
    QToolButton *DownButton() const { return down_; }

signals:
    void UpClick();
    void DownClick();

private:
    QToolButton *up_ = nullptr;
    QToolButton *down_ = nullptr;
};
