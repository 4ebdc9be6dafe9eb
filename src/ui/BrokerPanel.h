// SPDX-License-Identifier: GPL-3.0-or-later
// The broker's options in PROGRAM PARAMETERS, and how the connection stands.
#pragma once

#include <QGroupBox>

#include "settings/ProgramOptions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class ValueBox;

// Each option is taken when its box is left (or the check box changed): saved
// in ProgramOptions.ini and the publisher made anew. The password itself is
// never asked for here, only the file that holds it.
class BrokerPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit BrokerPanel(QWidget *parent);

    // Shows the options as they are, without taking them again.
    void ShowOptions();
    // The options as the boxes hold them.
    ProgramOptions::MqttOptions Entered() const;
    // A box left or the check box changed: saved and applied when different.
    void MqttOptions_Change();

private:
    void ShowState(const QString &text);
    void ShowDropped(qint64 dropped);

    QLabel *lblMqttBroker = nullptr; // "BROKER (mqtt://host:port)"
    QLineEdit *txtMqttBroker = nullptr;
    QLabel *lblMqttTopic = nullptr; // "TOPIC PREFIX"
    QLineEdit *txtMqttTopic = nullptr;
    QLabel *lblMqttUser = nullptr; // "USER"
    QLineEdit *txtMqttUser = nullptr;
    QLabel *lblMqttPasswordFile = nullptr; // "PASSWORD FILE"
    QLineEdit *txtMqttPasswordFile = nullptr;
    QLabel *lblMqttCaFile = nullptr; // "CA FILE (mqtts)"
    QLineEdit *txtMqttCaFile = nullptr;
    // "ANNOUNCE AS A TEMPERATURE SENSOR (DISCOVERY)"
    QCheckBox *chkMqttDiscovery = nullptr;
    QLabel *lblMqttStateCaption = nullptr; // "CONNECTION"
    ValueBox *lblMqttState = nullptr;
    // "READINGS DROPPED: N", shown once some were.
    ValueBox *lblMqttDropped = nullptr;
};
