// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop the user has: the beep, detached programs, documents, the
// clipboard and the busy pointer on Qt.
#pragma once

#include "platform/Desktop.h"

class QtDesktop : public DesktopService {
public:
    void Beep() override;
    bool StartProgram(const QString &program, const QString &argument) override;
    QString OpenDocument(const QString &path) override;
    void CopyImageToClipboard(const QImage &image) override;
    void SetBusyPointer(QWidget *window, bool busy) override;

private:
    bool overrideCursorShown_ = false;
};
