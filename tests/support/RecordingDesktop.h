// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop service for tests: records beeps, programs, documents and clipboard
// images instead of touching the desktop; the busy pointer stays the real one,
// so tests see it on the windows.
#pragma once

#include <utility>
#include <vector>

#include "platform/widgets/QtDesktop.h"

// Installs itself while it lives and restores the service it replaced when it goes.
class RecordingDesktop : public QtDesktop {
public:
    RecordingDesktop();
    ~RecordingDesktop() override;
    RecordingDesktop(const RecordingDesktop &) = delete;
    RecordingDesktop &operator=(const RecordingDesktop &) = delete;

    void Beep() override { ++beeps_; }
    bool StartProgram(const QString &program, const QString &argument) override;
    // Checks the document as the real service does ("File not found" for a
    // missing one), then records it and answers the scripted error text.
    QString OpenDocument(const QString &path) override;
    void CopyImageToClipboard(const QImage &image) override { images_.push_back(image); }

    // What the next calls answer.
    void SetStartProgramResult(bool started) { startResult_ = started; }
    void SetOpenDocumentError(const QString &error) { openError_ = error; }

    int Beeps() const { return beeps_; }
    const std::vector<std::pair<QString, QString>> &ProgramsStarted() const { return programs_; }
    const std::vector<QString> &DocumentsOpened() const { return documents_; }
    const std::vector<QImage> &ClipboardImages() const { return images_; }

private:
    int beeps_ = 0;
    bool startResult_ = true;
    QString openError_;
    std::vector<std::pair<QString, QString>> programs_;
    std::vector<QString> documents_;
    std::vector<QImage> images_;
    DesktopService *previous_;
};
