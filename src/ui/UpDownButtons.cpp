// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of arrow buttons, one above the other, that report up and down clicks.
#include "ui/UpDownButtons.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An arrow that Tab reaches and Space or Enter presses; Space held, like the
// mouse held, repeats the click, and so does Enter held. A mouse click
// leaves the focus where it was, so a limit field being stepped keeps it,
// and its Enter keeps applying the field.
class ArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            click();
            event->accept();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

QToolButton *MakeArrow(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new ArrowButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::TabFocus);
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
