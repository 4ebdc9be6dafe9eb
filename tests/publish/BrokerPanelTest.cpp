// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM PARAMETERS' broker group: options typed in are saved (the password
// never) and the connection's state line follows the publisher's thread.
#include "ui/frmProgramParameters.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "MosquittoBroker.h"
#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "publish/BrokerPublishing.h"
#include "settings/ProgramOptions.h"
#include "support/FakeSystemInfo.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace {

class BrokerGroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ProjectPath = folder.Path();
        ProgramOptions::Load();
    }
    void TearDown() override
    {
        BrokerPublishing::Instance().Apply({});
        ProgramOptions::Load();
    }
    // Types text into the box and leaves it, as the user does.
    void Enter(const char *box, const QString &text)
    {
        QLineEdit *edit = ControlOf<QLineEdit>(&window, box);
        edit->setFocus();
        edit->setText(text);
        emit edit->editingFinished();
    }
    QString StateLine() const { return ControlOf<QLabel>(&window, "lblMqttState")->text(); }

    TempFolder folder;
    FakeSystemInfo machine{33554432, 512000, 586};
    ScriptedMessageBoxes boxes;
    QWidget owner;
    SerialPort port{&owner};
    frmProgramParameters window{&owner, &port};
};

TEST_F(BrokerGroup, OffUntilABrokerIsEnteredThenConnectedAndSaved)
{
    window.show();
    EXPECT_EQ(StateLine(), QStringLiteral("OFF"));
    // The state line is read out by its value.
    EXPECT_EQ(ControlOf<QLabel>(&window, "lblMqttState")->accessibleName(), QString());

    MosquittoBroker::Options options;
    options.user = QStringLiteral("logger");
    options.password = QStringLiteral("pa55word");
    MosquittoBroker broker(options);
    ASSERT_TRUE(broker.Start());
    Enter("txtMqttUser", options.user);
    Enter("txtMqttPasswordFile", broker.PasswordFile(QStringLiteral("not it")));
    EXPECT_EQ(StateLine(), QStringLiteral("OFF"));
    Enter("txtMqttBroker", broker.Url());
    ASSERT_TRUE(WaitUntil([&] { return StateLine() == QStringLiteral("REFUSED: NOT AUTHORISED"); }, 30000))
        << qPrintable(StateLine());

    // The file is read anew at each attempt: the right password put in it is taken.
    broker.PasswordFile(options.password);
    ASSERT_TRUE(
        WaitUntil([&] { return StateLine() == QStringLiteral("CONNECTED TO 127.0.0.1:%1").arg(broker.Port()); }, 30000))
        << qPrintable(StateLine());
    ControlOf<QCheckBox>(&window, "chkMqttDiscovery")->setChecked(true);

    const QByteArray saved = folder.Read(ProgramOptions::FileName);
    EXPECT_TRUE(saved.contains("MqttBroker=" + broker.Url().toUtf8() + "\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("MqttUser=logger\n"));
    EXPECT_TRUE(saved.contains("MqttDiscovery=1\n"));
    EXPECT_FALSE(saved.contains("pa55word"));

    // Emptied, the broker is left and the group says so.
    Enter("txtMqttBroker", QString());
    EXPECT_EQ(StateLine(), QStringLiteral("OFF"));
}

} // namespace
