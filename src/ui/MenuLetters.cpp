// SPDX-License-Identifier: GPL-3.0-or-later
// A tool window's menu letters open its own menu bar's items.
#include "ui/MenuLetters.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QObject>

namespace {

class MenuLetters final : public QObject {
public:
    explicit MenuLetters(QMenuBar *bar) : QObject(bar), bar_(bar)
    {
        bar->window()->installEventFilter(this);
        bar->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        QAction *item = ItemFor(watched, *static_cast<QKeyEvent *>(event));
        if (!item)
            return false;
        // Taking the override keeps the key from the shortcuts, the owner's
        // among them; the key press that follows runs the item.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (item->menu())
            bar_->setActiveAction(item);
        else
            item->trigger();
        return true;
    }

private:
    // The shown, enabled item of the bar whose caption underlines the key's
    // letter, when the key is one of the bar's letters.
    QAction *ItemFor(const QObject *watched, const QKeyEvent &key) const
    {
        const Qt::KeyboardModifiers modifiers = key.modifiers();
        const bool barHoldsKeyboard = watched == bar_ && bar_->hasFocus() && modifiers == Qt::NoModifier;
        if (modifiers != Qt::AltModifier && !barHoldsKeyboard)
            return nullptr;
        const QKeySequence letter(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
        for (QAction *item : bar_->actions())
            if (item->isVisible() && item->isEnabled() && QKeySequence::mnemonic(item->text()) == letter)
                return item;
        return nullptr;
    }

    QMenuBar *bar_;
};

} // namespace

void KeepMenuLettersInWindow(QMenuBar *bar)
{
    new MenuLetters(bar);
}
