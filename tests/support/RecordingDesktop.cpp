// SPDX-License-Identifier: GPL-3.0-or-later
// The recording desktop service for tests.
#include "support/RecordingDesktop.h"

// Takes the place of the current desktop service until destroyed; program starts and document
// opens are recorded and answered with preset results.
RecordingDesktop::RecordingDesktop() : previous_(&CurrentDesktop())
{
    SetDesktopService(this);
}

RecordingDesktop::~RecordingDesktop()
{
    if (&CurrentDesktop() == this)
        SetDesktopService(previous_);
}

bool RecordingDesktop::StartProgram(const QString &program, const QString &argument)
{
    programs_.emplace_back(program, argument);
    return startResult_;
}

QString RecordingDesktop::OpenDocument(const QString &path)
{
    // A path with a problem returns early, so it is not recorded.
    const QString problem = DocumentProblem(path);
    if (!problem.isEmpty())
        return problem;
    documents_.push_back(path);
    return openError_;
}
