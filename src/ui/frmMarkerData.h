// SPDX-License-Identifier: GPL-3.0-or-later
// CURSOR DATA: the small window showing the temperature and time under the chart cursor.
#pragma once

#include <QDialog>

#include "ui/ValueBox.h"

#include "ui/WindowSlot.h"

class QFrame;
class QLabel;

// What the CURSOR DATA window needs of the main window: the cursor button.
class MarkerDataOwner {
public:
    virtual ~MarkerDataOwner() = default;
    // The button reads "CURSOR ON".
    virtual bool CursorOn() const = 0;
    virtual void cmdMarkers_Click() = 0;
};

// Exists exactly while the cursor is on. Closing it by any means switches
// the cursor off.
class frmMarkerData : public QDialog {
    Q_OBJECT
public:
    frmMarkerData(QWidget *owner, MarkerDataOwner &cursor);
    ~frmMarkerData() override;

    // Shows it in front of its owner without taking the focus from the chart.
    void ShowWindow();
    // The values under the cursor: the temperature and the time.
    void ShowValues(const QString &temperature, const QString &time);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QFrame *Shape1 = nullptr; // the frame around the two rows
    QLabel *Label1 = nullptr; // "Y VALUE"
    ValueBox *lblTemp = nullptr;
    QLabel *Label2 = nullptr; // "TIME"
    ValueBox *lblTime = nullptr;

    void Form_Load();
    void Form_Unload();
    MarkerDataOwner &cursor_;
    bool unloaded_ = false;
};

// The window, made (and so loaded) on first use by the main window, which
// owns it; closed, it is discarded.
extern WindowSlot<frmMarkerData> MarkerDataWindow;
