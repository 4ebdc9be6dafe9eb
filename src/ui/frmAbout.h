// SPDX-License-Identifier: GPL-3.0-or-later
// The about box "ABOUT KORVANEX" with its system-information button.
#pragma once

#include <cstdint>

#include <QDialog>
#include <QWidget>

#include "ui/WindowSlot.h"

class QLabel;
class QPushButton;

// The logo of the about box, drawn by the program.
class AboutLogo : public QWidget {
    Q_OBJECT
public:
    explicit AboutLogo(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Shown modeless and without an owner.
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

    // Starts the desktop's system-information program, or says that there is none.
    void StartSysInfo();
    // Reads one value of the desktop's application entries (SystemInfoTool.h
    // describes the store): true and the value on success, false and the
    // empty text when the key or the value is missing.
    static bool GetKeyValue(uint32_t rootKey, const QString &keyName, const QString &valueName, QString &value);

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();

    AboutLogo *Picture1 = nullptr;
    QLabel *lblTitle = nullptr;        // "VARNOSK ENGINEERING INC."
    QLabel *Label1 = nullptr;          // "VARNOSK INFRARED PYROMETER SERIES"
    QLabel *Label2 = nullptr;          // "INFRARED TEMPERATURE MEASUREMENT AND DATA LOGGING PROGRAM"
    QLabel *lblVersion = nullptr;      // "V1.1  122000ZQ"
    QPushButton *cmdOK = nullptr;      // "OK"
    QPushButton *cmdSysInfo = nullptr; // "&System Info..."
};

// The about box, made on first use; AboutWindow.Destroy() deletes it (at
// the end of the program, and in tests).
extern WindowSlot<frmAbout> AboutWindow;
