// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM PARAMETERS: the group of the run's timestamped journal and the desktop's alarm notices.
#include "ui/frmProgramParameters.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/Globals.h"
#include "settings/ProgramOptions.h"
#include "ui/DesignNames.h"
#include "ui/OptionNotSaved.h"

// Makes the group for the journal, its folder and the alarm notices, and passes changes in it to
// ProgramOptions. The window's constructor calls BuildRunRecordsGroup once, and Form_Load then
// calls LoadRunRecordOptions at each load to show the stored options. The handlers are connected
// from the start, so loading has to hold back the signals. A failed save is reported through
// TellOptionNotSaved.
QGroupBox *frmProgramParameters::BuildRunRecordsGroup()
{
    fraRunRecords = new QGroupBox(QStringLiteral("JOURNAL AND NOTICES"), this);
    chkJournal = new QCheckBox(QStringLiteral("TIMESTAMPED JOURNAL"), fraRunRecords);
    lblJournalFolder = new QLabel(QStringLiteral("JOURNAL FOLDER"), fraRunRecords);
    txtJournalFolder = new QLineEdit(fraRunRecords);
    lblJournalFolder->setBuddy(txtJournalFolder);
    chkNotifyOnAlarm = new QCheckBox(QStringLiteral("NOTIFY ON ALARM"), fraRunRecords);
    auto *grid = new QGridLayout(fraRunRecords);
    grid->addWidget(chkJournal, 0, 0, 1, 2);
    grid->addWidget(lblJournalFolder, 1, 0);
    grid->addWidget(txtJournalFolder, 1, 1);
    grid->addWidget(chkNotifyOnAlarm, 2, 0, 1, 2);

    SetDesignNames({
        {fraRunRecords, "fraRunRecords"},
        {chkJournal, "chkJournal"},
        {lblJournalFolder, "lblJournalFolder"},
        {txtJournalFolder, "txtJournalFolder"},
        {chkNotifyOnAlarm, "chkNotifyOnAlarm"},
    });
    connect(chkJournal, &QCheckBox::toggled, this, &frmProgramParameters::chkJournal_Click);
    // Taken when the user is done with the name, not at every key.
    connect(txtJournalFolder, &QLineEdit::editingFinished, this, &frmProgramParameters::txtJournalFolder_Change);
    connect(chkNotifyOnAlarm, &QCheckBox::toggled, this, &frmProgramParameters::chkNotifyOnAlarm_Click);
    // The constructor puts the group in a column layout, which moves it from the window to the
    // scrolled widget.
    return fraRunRecords;
}

void frmProgramParameters::LoadRunRecordOptions()
{
    // Showing the options as they are changes nothing, so it writes nothing.
    const QSignalBlocker journal(chkJournal), folder(txtJournalFolder), notices(chkNotifyOnAlarm);
    // The blockers last until the function returns, so they cover every change below.
    chkJournal->setChecked(ProgramOptions::Journal());
    chkNotifyOnAlarm->setChecked(ProgramOptions::NotifyOnAlarm());
    txtJournalFolder->setText(ProgramOptions::JournalFolderOption());
    // The folder an empty box means.
    txtJournalFolder->setPlaceholderText(QDir::toNativeSeparators(Globals::ProjectPath));
}

void frmProgramParameters::chkJournal_Click()
{
    QString error;
    if (!ProgramOptions::SetJournal(chkJournal->isChecked(), &error))
        TellOptionNotSaved(error);
}

void frmProgramParameters::txtJournalFolder_Change()
{
    // Editing can finish without a change, as when Return is pressed, so the trimmed text is
    // compared first. With "logs" stored, " logs " writes nothing; a box of blanks counts as empty
    // and means the working folder.
    const QString folder = txtJournalFolder->text().trimmed();
    if (folder == ProgramOptions::JournalFolderOption())
        return;
    QString error;
    if (!ProgramOptions::SetJournalFolder(folder, &error))
        TellOptionNotSaved(error);
}

// Runs at every toggle, including one made by code, which is why the load blocks this box.
void frmProgramParameters::chkNotifyOnAlarm_Click()
{
    QString error;
    if (!ProgramOptions::SetNotifyOnAlarm(chkNotifyOnAlarm->isChecked(), &error))
        TellOptionNotSaved(error);
}
