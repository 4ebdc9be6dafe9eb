// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line label that shortens its text in the middle rather than growing.
#pragma once

#include <QLabel>

// Holds its whole text (so a screen reader reads it whole) but asks its layout
// for one line only and for no more width than the ellipsis: a long text is
// shown shortened in the middle, and the controls around it stay where they are.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as it is shown in the label's present width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect TextArea() const;
};
