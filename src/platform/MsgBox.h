// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes with the classic style codes and answers.
#pragma once

#include <vector>

#include <QString>

// Style codes: buttons + icon + default button, added together (547 is
// Yes/No/Cancel with the question icon and the third button as default).
namespace MsgStyle {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton1 = 0;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
constexpr int DefaultButton4 = 768;
} // namespace MsgStyle

// The button a box returns.
namespace MsgAnswer {
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgAnswer

// What a style code asks for, shared by the real boxes and the scripted ones.
// The buttons in the order shown, as answers (an unknown button group shows OK).
std::vector<int> MsgStyleButtons(int style);
// The answer of the default button; a default beyond the buttons shown is the first.
int MsgStyleDefaultAnswer(int style);
// The icon part: 0, Critical, Question, Exclamation or Information.
int MsgStyleIcon(int style);

// The program's title, shown by a box that has no title of its own.
inline const QString ProgramTitle = QStringLiteral("KORVANEX");

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows one modal box and returns the button pressed (MsgAnswer).
    virtual int Show(const QString &text, int style, const QString &title) = 0;
};

// Shows a box through the installed service; an empty title shows ProgramTitle.
int MsgBox(const QString &text, int style = MsgStyle::OKOnly, const QString &title = QString());

// Installs the service that MsgBox uses (the program installs the Qt boxes at
// start, tests a scripted answerer). The caller keeps ownership; with none
// installed, MsgBox fails.
void SetMessageBoxService(MessageBoxService *service);
MessageBoxService &CurrentMessageBoxService();
