// SPDX-License-Identifier: GPL-3.0-or-later
// The broker's options in PROGRAM PARAMETERS, and how the connection stands.
#include "ui/BrokerPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "publish/BrokerPublishing.h"
#include "publish/MqttPublisher.h"
#include "ui/DesignNames.h"
#include "ui/OptionNotSaved.h"
#include "ui/ValueBox.h"

// Builds the broker form and keeps it in step with the stored options and the publisher. Leaving a
// box or toggling the check box leads to MqttOptions_Change, which reads the whole form through
// Entered and stores it if anything differs. In the other direction, the publisher's signals feed
// ShowState and ShowDropped. The constructor leaves the option boxes empty, so ShowOptions has to
// run before the user edits: a single edit submits every box, blank ones included.
BrokerPanel::BrokerPanel(QWidget *parent) : QGroupBox(QStringLiteral("MQTT BROKER"), parent)
{
    auto *grid = new QGridLayout(this);
    // Shared with addBox by reference, so each call takes the next grid row and the call order is
    // the order on screen.
    int row = 0;
    // A caption and its box, the caption tied to the box for assistive technology.
    const auto addBox = [&](QLabel *&caption, QLineEdit *&box, const QString &text) {
        caption = new QLabel(text, this);
        box = new QLineEdit(this);
        caption->setBuddy(box);
        box->setAccessibleDescription(text);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
        connect(box, &QLineEdit::editingFinished, this, &BrokerPanel::MqttOptions_Change);
    };
    addBox(lblMqttBroker, txtMqttBroker, QStringLiteral("BROKER (mqtt://host:port)"));
    txtMqttBroker->setPlaceholderText(QStringLiteral("empty: not published"));
    addBox(lblMqttTopic, txtMqttTopic, QStringLiteral("TOPIC PREFIX"));
    txtMqttTopic->setPlaceholderText(DefaultTopicPrefix());
    addBox(lblMqttUser, txtMqttUser, QStringLiteral("USER"));
    addBox(lblMqttPasswordFile, txtMqttPasswordFile, QStringLiteral("PASSWORD FILE"));
    addBox(lblMqttCaFile, txtMqttCaFile, QStringLiteral("CA FILE (mqtts)"));
    txtMqttCaFile->setPlaceholderText(QStringLiteral("empty: the system's certificates"));
    chkMqttDiscovery = new QCheckBox(QStringLiteral("ANNOUNCE AS A TEMPERATURE SENSOR (DISCOVERY)"), this);
    grid->addWidget(chkMqttDiscovery, row++, 0, 1, 2);
    connect(chkMqttDiscovery, &QCheckBox::toggled, this, &BrokerPanel::MqttOptions_Change);
    lblMqttStateCaption = new QLabel(QStringLiteral("CONNECTION"), this);
    lblMqttState = new ValueBox(QStringLiteral("CONNECTION"), this);
    lblMqttStateCaption->setBuddy(lblMqttState);
    grid->addWidget(lblMqttStateCaption, row, 0);
    grid->addWidget(lblMqttState, row++, 1);
    lblMqttDropped = new ValueBox(QStringLiteral("MQTT BROKER"), this);
    grid->addWidget(lblMqttDropped, row++, 1);

    SetDesignNames({
        {lblMqttBroker, "lblMqttBroker"},
        {txtMqttBroker, "txtMqttBroker"},
        {lblMqttTopic, "lblMqttTopic"},
        {txtMqttTopic, "txtMqttTopic"},
        {lblMqttUser, "lblMqttUser"},
        {txtMqttUser, "txtMqttUser"},
        {lblMqttPasswordFile, "lblMqttPasswordFile"},
        {txtMqttPasswordFile, "txtMqttPasswordFile"},
        {lblMqttCaFile, "lblMqttCaFile"},
        {txtMqttCaFile, "txtMqttCaFile"},
        {chkMqttDiscovery, "chkMqttDiscovery"},
        {lblMqttStateCaption, "lblMqttStateCaption"},
        {lblMqttState, "lblMqttState"},
        {lblMqttDropped, "lblMqttDropped"},
    });

    // The publisher's thread tells its state through a queued signal.
    BrokerPublishing &publishing = BrokerPublishing::Instance();
    connect(&publishing, &BrokerPublishing::StateChanged, this, &BrokerPanel::ShowState);
    connect(&publishing, &BrokerPublishing::DroppedChanged, this, &BrokerPanel::ShowDropped);
    // The signals tell only of changes, so the present values are fetched once here. Connecting
    // first means that a change in between still arrives.
    ShowState(publishing.StateText());
    ShowDropped(publishing.Dropped());
}

void BrokerPanel::ShowOptions()
{
    const ProgramOptions::MqttOptions options = ProgramOptions::Mqtt();
    // setChecked emits toggled, which would run MqttOptions_Change from code. The text boxes need
    // no blocker, as setText does not emit editingFinished.
    const QSignalBlocker blockCheck(chkMqttDiscovery);
    txtMqttBroker->setText(options.broker);
    txtMqttTopic->setText(options.topic);
    txtMqttUser->setText(options.user);
    txtMqttPasswordFile->setText(options.passwordFile);
    txtMqttCaFile->setText(options.caFile);
    chkMqttDiscovery->setChecked(options.discovery);
    ShowState(BrokerPublishing::Instance().StateText());
}

ProgramOptions::MqttOptions BrokerPanel::Entered() const
{
    // Filled by position: the first five are all text, so a swapped pair would still compile and
    // end up under the wrong option. Trimming affects only the result; the boxes keep their spaces
    // on screen.
    return {txtMqttBroker->text().trimmed(),       txtMqttTopic->text().trimmed(),  txtMqttUser->text().trimmed(),
            txtMqttPasswordFile->text().trimmed(), txtMqttCaFile->text().trimmed(), chkMqttDiscovery->isChecked()};
}

void BrokerPanel::MqttOptions_Change()
{
    const ProgramOptions::MqttOptions entered = Entered();
    // editingFinished also comes when nothing was edited, and Enter followed by Tab gives it
    // twice. Without this test each would save again and remake the publisher.
    if (entered == ProgramOptions::Mqtt())
        return;
    QString error;
    // On failure the boxes keep what was typed; the stored options are not put back.
    if (!ProgramOptions::SetMqtt(entered, &error))
        TellOptionNotSaved(error);
}

void BrokerPanel::ShowState(const QString &text)
{
    lblMqttState->setText(text);
}

void BrokerPanel::ShowDropped(qint64 dropped)
{
    // A count of 3 shows "READINGS DROPPED: 3"; a return to 0 empties and hides the box again.
    lblMqttDropped->setVisible(dropped > 0);
    lblMqttDropped->setText(dropped > 0 ? QStringLiteral("READINGS DROPPED: %1").arg(dropped) : QString());
}
