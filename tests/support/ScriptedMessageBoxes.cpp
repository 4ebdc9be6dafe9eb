// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted, recording message boxes for tests.
#include "support/ScriptedMessageBoxes.h"

#include <algorithm>

#include "platform/Failure.h"

// Answers message boxes from a queue while it is the installed service. Each box takes its answer,
// is recorded, and is then passed to the optional callback before its answer is returned.
ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(&CurrentMessageBoxService())
{
    SetMessageBoxService(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    if (&CurrentMessageBoxService() == this)
        SetMessageBoxService(previous_);
}

int ScriptedMessageBoxes::Show(const QString &text, int style, const QString &title)
{
    ShownMessageBox box;
    box.title = title.isEmpty() ? ProgramTitle : title;
    box.text = text;
    box.style = style;
    if (answers_.empty()) {
        box.answer = MsgStyleDefaultAnswer(style);
    } else {
        // Taken before the callback runs: with 1 and 2 queued, this box gets 1 and a box raised
        // inside the callback gets 2.
        box.answer = answers_.front();
        answers_.pop_front();
    }
    // Recorded when shown, so a box raised while this one is open comes after it.
    shown_.push_back(box);
    // The callback also runs for boxes it raises itself, so it must stop on its own. It gets the
    // local box, which stays valid when shown_ grows.
    if (whileShown_)
        whileShown_(box);
    return box.answer;
}

void ScriptedMessageBoxes::Answer(int answer)
{
    answers_.push_back(answer);
}

void ScriptedMessageBoxes::Answer(std::initializer_list<int> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void ScriptedMessageBoxes::WhileShown(std::function<void(const ShownMessageBox &)> action)
{
    whileShown_ = std::move(action);
}

const ShownMessageBox &ScriptedMessageBoxes::Last() const
{
    if (shown_.empty())
        throw Failure(QStringLiteral("no message box has been shown"));
    return shown_.back();
}

int ScriptedMessageBoxes::CountWithTitle(const QString &title) const
{
    return static_cast<int>(
        std::count_if(shown_.begin(), shown_.end(), [&](const ShownMessageBox &box) { return box.title == title; }));
}

void ScriptedMessageBoxes::Clear()
{
    // The callback stays set.
    shown_.clear();
    answers_.clear();
}
