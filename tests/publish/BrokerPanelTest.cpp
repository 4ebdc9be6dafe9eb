// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM PARAMETERS' broker group: options typed in are saved (the password
// never) and the connection's state line follows the publisher's thread.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "../ui/ProgramParametersFixture.h"
#include "broker/MosquittoBroker.h"
#include "acquisition/ReadingLog.h"
#include "link/ReadingOutput.h"
#include "publish/BrokerPublishing.h"
#include "settings/ProgramOptions.h"
#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "support/WaitUntil.h"
#include "ui/RunOutputs.h"

namespace {

class BrokerGroup : public ProgramParametersFixture {
protected:
    void TearDown() override { BrokerPublishing::Instance().Apply({}); }
    // Types text into the box and leaves it, as the user does.
    void Enter(const char *box, const QString &text)
    {
        QLineEdit *edit = ControlOf<QLineEdit>(&window, box);
        edit->setFocus();
        edit->setText(text);
        emit edit->editingFinished();
    }
    QString StateLine() const { return ControlOf<QLabel>(&window, "lblMqttState")->text(); }

    // The run's outputs follow what the group saves, the broker's publisher among them.
    ReadingFanOut fanOut;
    ReadingLog log{[](const ReadingLogEvent &) {}};
    RunOutputs outputs{fanOut, log, nullptr};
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
