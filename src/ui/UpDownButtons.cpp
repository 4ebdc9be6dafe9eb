// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of arrow buttons, one above the other, that report up and down clicks.
#include "ui/UpDownButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *MakeArrow(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setAccessibleName(name);
    return button;
}

} // namespace

UpDownButtons::UpDownButtons(const QString &name, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(name);
    up_ = MakeArrow(Qt::UpArrow, name + QStringLiteral(" up"), this);
    down_ = MakeArrow(Qt::DownArrow, name + QStringLiteral(" down"), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, &UpDownButtons::UpClick);
    connect(down_, &QToolButton::clicked, this, &UpDownButtons::DownClick);
}
