// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes answered from a script, for tests: every box shown is recorded.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/MsgBox.h"

struct ShownMessageBox {
    QString title; // as shown: a box without a title of its own shows ProgramTitle
    QString text;
    int style = 0;
    int answer = 0; // what the script answered
};

// Installs itself while it lives (restoring the service it replaced when it
// goes), so a test only declares one. Installing it again by hand is harmless.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    int Show(const QString &text, int style, const QString &title) override;

    // Queues the answers for the next boxes; with the queue empty a box gets
    // its style's default button.
    void Answer(int answer);
    void Answer(std::initializer_list<int> answers);

    // Runs while a box is "open", before it is answered: a real box spins a
    // nested event loop there, which tests can reproduce with this.
    void WhileShown(std::function<void(const ShownMessageBox &)> action);

    const std::vector<ShownMessageBox> &Shown() const { return shown_; }
    int Count() const { return static_cast<int>(shown_.size()); }
    // The most recent box; a Failure when none has been shown.
    const ShownMessageBox &Last() const;
    // Boxes shown whose title is the given one.
    int CountWithTitle(const QString &title) const;
    void Clear();

private:
    std::deque<int> answers_;
    std::vector<ShownMessageBox> shown_;
    std::function<void(const ShownMessageBox &)> whileShown_;
    MessageBoxService *previous_;
};
