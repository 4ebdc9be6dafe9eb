// SPDX-License-Identifier: GPL-3.0-or-later
// A label that shows a value: read out by its value, with its caption as description, and heard when it changes.
#include "ui/ValueBox.h"

#include <QAccessible>

ValueBox::ValueBox(const QString &caption, QWidget *parent) : QLabel(parent), caption_(caption)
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

void ValueBox::SetState(const QString &state)
{
    const QString description = state.isEmpty() ? caption_ : caption_ + QStringLiteral(" - ") + state;
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}
