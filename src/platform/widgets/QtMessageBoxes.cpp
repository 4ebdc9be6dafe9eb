// SPDX-License-Identifier: GPL-3.0-or-later
// QMessageBox with the buttons, icon and default button a style code asks for.
#include "platform/widgets/QtMessageBoxes.h"

#include <map>

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/FixedSizeFrame.h"
#include "platform/widgets/TitleWidth.h"

namespace {

QMessageBox::StandardButton StandardButtonFor(int answer)
{
    switch (answer) {
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Abort:
        return QMessageBox::Abort;
    case MsgAnswer::Retry:
        return QMessageBox::Retry;
    case MsgAnswer::Ignore:
        return QMessageBox::Ignore;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconFor(int style)
{
    switch (MsgStyleIcon(style)) {
    case MsgStyle::Critical:
        return QMessageBox::Critical;
    case MsgStyle::Question:
        return QMessageBox::Question;
    case MsgStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Escape answers Cancel when there is one, the only button of a one-button
// box, and No for Yes/No; a box without any of these ignores Escape.
int EscapeAnswerFor(const std::vector<int> &buttons)
{
    for (int wanted : {MsgAnswer::Cancel, MsgAnswer::No})
        for (int answer : buttons)
            if (answer == wanted)
                return answer;
    return buttons.size() == 1 ? buttons.front() : 0;
}

} // namespace

int QtMessageBoxes::Show(const QString &text, int style, const QString &title)
{
    QWidget *owner = DialogOwner();
    OwnedDialog<QMessageBox> box(IconFor(style), title.isEmpty() ? ProgramTitle : title, QString(),
                                 QMessageBox::NoButton, owner);
    // The box keeps the size of its text.
    GiveFixedSizeFrame(box.operator->());
    // Texts are plain 8-bit lines joined by CR LF; CR alone would show as a glyph.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setTextFormat(Qt::PlainText);
    box->setText(shown);
    // QMessageBox's own setWindowModality makes a box modal to its window a
    // Qt::Sheet, which Qt's Wayland platform opens without a title bar: the
    // widget's modality alone keeps it a dialog, with its title and frame.
    box->QWidget::setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);

    const std::vector<int> buttons = MsgStyleButtons(style);
    std::map<QAbstractButton *, int> answers;
    const int defaultAnswer = MsgStyleDefaultAnswer(style);
    const int escapeAnswer = EscapeAnswerFor(buttons);
    for (int answer : buttons) {
        QPushButton *button = box->addButton(StandardButtonFor(answer));
        answers[button] = answer;
        if (answer == defaultAnswer)
            box->setDefaultButton(button);
        if (answer == escapeAnswer)
            box->setEscapeButton(button);
    }

    // The box sizes itself to its text; a spacer as wide as the title needs
    // under the window manager keeps the title whole above a short text.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(WidthForTitle(box.operator->(), box->windowTitle()), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());

    box->exec();
    // Gone with its owner, the box was answered by nobody: it changes nothing.
    if (box.Gone())
        return escapeAnswer ? escapeAnswer : defaultAnswer;
    const auto found = answers.find(box->clickedButton());
    return found != answers.end() ? found->second : defaultAnswer;
}
