// SPDX-License-Identifier: GPL-3.0-or-later
// A label that shows a value: read out by its value, with its caption as description, and heard when it changes.
#include "ui/ValueBox.h"

#include <QAccessible>

ValueBox::ValueBox(const QString &caption, QWidget *parent) : QLabel(parent)
{
    setAccessibleDescription(caption);
}

void ValueBox::setText(const QString &text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
