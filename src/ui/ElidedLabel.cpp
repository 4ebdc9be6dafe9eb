// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line label that shortens its text in the middle rather than growing.
#include "ui/ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {
const QString Ellipsis = QStringLiteral("\u2026");
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Frame and margin count on both sides: a frame of 1 and a margin of 2 add 6 pixels.
    const int frame = 2 * (frameWidth() + margin());
    return {metrics.horizontalAdvance(text()) + frame, metrics.height() + frame};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = 2 * (frameWidth() + margin());
    return {metrics.horizontalAdvance(Ellipsis) + frame, metrics.height() + frame};
}

QString ElidedLabel::ShownText() const
{
    // Measured against the same rectangle paintEvent draws in; a text that fits comes back whole.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextArea().width());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // Drawn here because QLabel's own painting would use the unshortened text; visualAlignment
    // mirrors left and right in a right-to-left layout.
    style()->drawItemText(&painter, TextArea(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

QRect ElidedLabel::TextArea() const
{
    const int inset = margin();
    // contentsRect already leaves out the frame, so only the margin is still to be taken off.
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}
