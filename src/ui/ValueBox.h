// SPDX-License-Identifier: GPL-3.0-or-later
// A label that shows a value: read out by its value, with its caption as description, and heard when it changes.
#pragma once

#include <QLabel>

// Assistive technology reads a label by its accessible name, which replaces
// the text when set; a value box has none, so what is read is the value it
// shows, and each change of it is announced. The caption it stands beside
// is its accessible description.
class ValueBox : public QLabel {
    Q_OBJECT
public:
    ValueBox(const QString &caption, QWidget *parent);

    // Shows text and announces the change (the plain label does not).
    void setText(const QString &text);
    // What the value means beyond its caption (the alarm a colour shows),
    // read after the caption; empty for the caption alone. Qt announces a
    // changed description, so an unchanged one is not set again.
    void SetState(const QString &state);

private:
    QString caption_;
};
