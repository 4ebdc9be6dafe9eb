// SPDX-License-Identifier: GPL-3.0-or-later
// CURSOR DATA: the small window showing the temperature and time under the chart cursor.
#pragma once

#include <QDialog>

#include "ui/ValueBox.h"

class QFrame;
class QLabel;

// Exists exactly while the cursor is on. Closing it by any means switches
// the cursor off.
class frmMarkerData : public QDialog {
    Q_OBJECT
public:
    explicit frmMarkerData(QWidget *owner);
    ~frmMarkerData() override;

    QFrame *Shape1 = nullptr; // the frame around the two rows
    QLabel *Label1 = nullptr; // "Y VALUE"
    ValueBox *lblTemp = nullptr;
    QLabel *Label2 = nullptr; // "TIME"
    ValueBox *lblTime = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    bool unloaded_ = false;
};

// The window, loaded on first use.
frmMarkerData &MarkerData();
bool MarkerDataLoaded();
// Shows it in front of the main window without taking the focus from the chart.
void ShowMarkerData();
// Closes it if it is loaded.
void UnloadMarkerData();
