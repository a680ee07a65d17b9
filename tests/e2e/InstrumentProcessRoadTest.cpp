// The instrument as a process of its own on the JACK server, before any
// editor is involved.
#include "InstrumentProcess.h"
#include "JackServerRequirement.h"
#include "platform/midi/RtMidiApiChoice.h"

#include <QString>
#include <gtest/gtest.h>

#ifdef AS1_E2E_OVER_JACK

namespace {

// Before every test, SetUp hands the check that a JACK server is running to AS1_NEED_JACK_SERVER.
class InstrumentProcessRoad : public ::testing::Test {
protected:
    void SetUp() override { AS1_NEED_JACK_SERVER(RtMidiApiChoice::jackServerRunning()); }
};

TEST_F(InstrumentProcessRoad, ComesUpAsOneClientWithItsTwoPortsAndEndsWithItsInput)
{
    // The process is started from the AS1_SIM_INSTRUMENT path; when ready() is false, failure()
    // gives the reason.
    InstrumentProcess process { QStringLiteral(AS1_SIM_INSTRUMENT) };
    ASSERT_TRUE(process.ready()) << process.failure().toStdString();
    EXPECT_EQ(process.clientName(), QStringLiteral("Vovaze AS-1"));
    EXPECT_EQ(process.inputPortName(), QStringLiteral("Vovaze AS-1:Vovaze AS-1"));
    // The output port name is compared without regard to case.
    EXPECT_EQ(process.outputPortName().compare(QStringLiteral("Vovaze AS-1:Vovaze AS-1"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(process.command("ping"), "ok");
    // A fresh process has no connections in either direction. An unknown command makes command()
    // throw instead of returning the error answer.
    EXPECT_EQ(process.connections(), (std::pair { 0, 0 }));
    EXPECT_THROW(process.command("fly"), std::runtime_error);

    const qint64 id = process.processId();
    ASSERT_GT(id, 0);
    // After stop, processId() must read 0.
    process.stop();
    EXPECT_EQ(process.processId(), 0) << "it ended when its input closed";
}

} // namespace

#endif
