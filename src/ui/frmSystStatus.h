// SPDX-License-Identifier: GPL-3.0-or-later
// "IR-SYSTEM STATUS": the small tool window that holds the link's status picture.
#pragma once

#include <QDialog>

class IRSystem;
class QCloseEvent;

// Shown modeless, owned by the main window, from the start of real-time
// sensing until the first received character, STOP or a timeout, or until
// the user closes it. Loading sets Globals::SystemStatusWindowOpen and gives
// it a fresh status picture; closing clears the flag.
class frmSystStatus : public QDialog {
    Q_OBJECT
public:
    // The one window, owned by the main window, created on first use.
    static frmSystStatus &Instance();
    // True while the window object exists (loaded or not).
    static bool Exists();

    explicit frmSystStatus(QWidget *owner);
    ~frmSystStatus() override;

    // Loads the window if needed and shows it.
    void ShowWindow();
    // Closes the window as its close box does.
    void CloseWindow();
    bool IsLoaded() const { return loaded_; }

    void Form_Load();
    void Form_Unload();

    // The status picture of the current load.
    IRSystem *IRSystem1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool loaded_ = false;
};
