// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a window that keeps one size: a title and a close box, nothing to minimise or maximise it with.
#include "platform/widgets/FixedSizeFrame.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Puts the toolbar type on each native window the window is given. Qt sets
// the type only on a native window that exists, and the window manager reads
// it only when the window is mapped: a native window is made just before its
// first showing (which sends WinIdChange), and made anew when the window's
// flags change. The attribute is cleared first so that setting it writes the
// type again on a new native window.
class ToolbarTypeOnEachNativeWindow : public QObject {
public:
    explicit ToolbarTypeOnEachNativeWindow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WinIdChange && window->internalWinId()) {
            window->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
            window->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
        }
        return false;
    }
};

} // namespace

void GiveFixedSizeFrame(QWidget *window)
{
    window->setWindowFlags(window->windowType() | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    new ToolbarTypeOnEachNativeWindow(window);
}
