// SPDX-License-Identifier: GPL-3.0-or-later
// The window a modal box or dialog belongs to, and the focus given back to it.
#include "platform/widgets/DialogOwner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

// The window of the command running now, if any (the event loop runs on one thread).
QPointer<QWidget> &CommandWindow()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

CommandWindowScope::CommandWindowScope(const QObject *control) : previous_(CommandWindow())
{
    if (const auto *widget = qobject_cast<const QWidget *>(control))
        CommandWindow() = widget->window();
}

CommandWindowScope::~CommandWindowScope()
{
    CommandWindow() = previous_;
}

QWidget *DialogOwner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *window = CommandWindow(); window != nullptr && window->isVisible())
        return window;
    return QApplication::activeWindow();
}

namespace {

// Hands the keys over as the window is taken off the screen, before its
// native window goes: the window manager then sees the focus move from one of
// the program's windows to another and has no window of its own choosing to
// fall back on, and Qt, asked while the window that goes still has the keys,
// moves them to the window it belongs to at once. The window's visibility is
// followed on each native window it is given (one is made at its first
// showing, and anew after its flags change); one the window manager unmaps
// (minimised with its owner) stays visible to Qt and changes nothing.
class FocusBackOnClose final : public QObject {
public:
    explicit FocusBackOnClose(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != nullptr)
            connect(window_->windowHandle(), &QWindow::visibleChanged, this, &FocusBackOnClose::VisibleChanged,
                    Qt::UniqueConnection);
        return false;
    }

private:
    void VisibleChanged(bool visible)
    {
        QWidget *owner = window_->parentWidget();
        if (visible || owner == nullptr || !owner->isVisible())
            return;
        if (window_->isModal() || QGuiApplication::focusWindow() == window_->windowHandle())
            owner->window()->activateWindow();
    }

    QWidget *window_;
};

} // namespace

void GiveFocusBackOnClose(QWidget *window)
{
    new FocusBackOnClose(window);
}
