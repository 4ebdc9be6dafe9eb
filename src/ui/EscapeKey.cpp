// SPDX-License-Identifier: GPL-3.0-or-later
// Esc in a window does what its close box does.
#include "ui/EscapeKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

class EscapeCloses final : public QObject {
public:
    explicit EscapeCloses(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key reaches the window only when the control with the focus has
        // left it: what that control does with Esc comes first.
        if (watched != window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        window_->close();
        return true;
    }

private:
    QWidget *window_;
};

} // namespace

void CloseOnEscape(QWidget *window)
{
    new EscapeCloses(window);
}
