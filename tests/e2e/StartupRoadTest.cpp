// Start-up with the instrument at the other end of the cable: the ports, the
// first request and the instrument's program in the edit buffer.
#include "EndToEndTest.h"
#include "InstrumentMessages.h"
#include "InstrumentProtocol.h"
#include "controls/OLEDClass.h"
#include "controls/TopFrame.h"
#include "editor/EditXWindow.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiService.h"
#include "midi/MidiTimerActions.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declaration_Module.h"
#include "model/On_line_module.h"
#include "platform/midi/MidiClientName.h"
#include "sysex/RUD_MIDI_Module.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <algorithm>

namespace {

using StartupRoad = EndToEndTest;

bool listed(const std::array<std::string, MIDI_Module::kPortNameEntries>& names, std::int64_t count,
    const std::string& wanted, bool exactCase)
{
    for (std::int64_t i = 1; i <= count; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        if (exactCase ? name == wanted
                      : QString::fromStdString(name).compare(QString::fromStdString(wanted), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The instrument's port in any letter case, as detection compares.
bool isTheInstrumentsPort(const std::string& port)
{
    const QString instrument = QString::fromLatin1(EndToEndTest::kInstrumentPort);
    return QString::fromStdString(port).compare(instrument, Qt::CaseInsensitive) == 0;
}

TEST_F(StartupRoad, OpensTheInstrumentsSavedPortsAndListsThemUnderItsName)
{
    startEditor();

    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, kInstrumentPort);
    EXPECT_TRUE(listed(MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDIPORT_OUT_COUNT, kInstrumentPort, true));
    // Over JACK the instrument's output port differs in letter case only
    // (the server refuses two ports of one name); detection ignores case.
    EXPECT_TRUE(listed(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT, kInstrumentPort, !overJack()));
    EXPECT_TRUE(isTheInstrumentsPort(MIDI_Module::MIDI_IN_STRING)) << MIDI_Module::MIDI_IN_STRING;
}

int countOf(const std::vector<EndToEndTest::Bytes>& messages, std::uint8_t request)
{
    return static_cast<int>(std::count(messages.begin(), messages.end(), InstrumentMessages::shortRequest(request)));
}

// After start-up the editor holds and shows the instrument's current program.
void expectTheInstrumentsProgramShown(EndToEndTest::Bytes theirs, const std::vector<EndToEndTest::Bytes>& traffic)
{
    // Showing the program moves the sequencer page's length scroller from
    // its start at 0, and the scroller's handler asks once more 100 ms later
    // (within the start-up traffic when it has not settled before).
    const int requests = countOf(traffic, InstrumentProtocol::kEditBufferRequest);
    const int sequencerPageAsks = theirs.at(95) != 0 ? 1 : 0;
    EXPECT_GE(requests, 1) << EndToEndTest::describe(traffic);
    EXPECT_LE(requests, 1 + sequencerPageAsks) << EndToEndTest::describe(traffic);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), theirs);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), "SIM U1-01           ");
    EXPECT_EQ(EditX().DSPL().OLED()->CurSndT.trimmed(), QStringLiteral("SIM U1-01"));
}

TEST_F(StartupRoad, AsksForTheEditBufferOnceAndShowsTheInstrumentsProgram)
{
    startEditor();
    expectTheInstrumentsProgramShown(instrument().editBuffer(), startupTraffic());
    EXPECT_TRUE(onlineAfterStartup());
}

TEST_F(StartupRoad, EditBufferRequestBringsTheInstrumentsCurrentProgram)
{
    startEditor();
    instrumentTakesProgramSilently(3, 33);
    const Bytes theirs = instrument().editBuffer();
    ASSERT_NE(editorEditBuffer(), theirs);

    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
    EXPECT_FALSE(On_line_module::ON_LINE) << "off-line until the instrument answers";
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));

    EXPECT_TRUE(On_line_module::ON_LINE);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), "SIM U4-34           ");
    const std::vector<Bytes> sent = receivedBeforeMarker();
    EXPECT_EQ(sent, std::vector<Bytes> { InstrumentMessages::shortRequest(InstrumentProtocol::kEditBufferRequest) })
        << describe(sent);
}

TEST_F(StartupRoad, FindsTheInstrumentByItsNameAndPollsIt)
{
    // Without saved ports only the auto-detect can open them.
    startEditor(false);

    EXPECT_TRUE(isTheInstrumentsPort(MIDI_Module::MIDI_OUT_STRING)) << MIDI_Module::MIDI_OUT_STRING;
    EXPECT_TRUE(isTheInstrumentsPort(MIDI_Module::MIDI_IN_STRING)) << MIDI_Module::MIDI_IN_STRING;
    EXPECT_EQ(countOf(startupTraffic(), InstrumentProtocol::kGlobalRequest), 1) << describe(startupTraffic());
    EXPECT_TRUE(onlineAfterStartup()) << "the global dump answered the poll";
    ASSERT_TRUE(MIDI_IOWindow::exists());
    EXPECT_EQ(MIDI_IO().StatC->text(), QStringLiteral("Vovaze AS-1 ON-LINE"));

    // The splash's close comes after the auto-detect has opened the ports, so
    // its edit-buffer request reaches the detected instrument.
    EXPECT_EQ(countOf(startupTraffic(), InstrumentProtocol::kEditBufferRequest), 1) << describe(startupTraffic());
    expectTheInstrumentsProgramShown(instrument().editBuffer(), startupTraffic());
}

// Other programs see the editor's client names on a JACK server only.
#ifdef AS1_E2E_OVER_JACK

// The ports on the JACK server, one "client:port" each, as its patchbay
// lists them.
QStringList jackPorts()
{
    QProcess lsp;
    lsp.start(QStringLiteral("jack_lsp"), {});
    if (!lsp.waitForFinished(EndToEndTest::kWaitMs))
        return {};
    return QString::fromLocal8Bit(lsp.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool anyListedUnder(
    const std::array<std::string, MIDI_Module::kPortNameEntries>& names, std::int64_t count, const QString& client)
{
    for (std::int64_t i = 1; i <= count; ++i) {
        if (QString::fromStdString(names[static_cast<std::size_t>(i)]).startsWith(client, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

TEST_F(StartupRoad, TheEditorsPortsShowUnderItsNameAndDetectionPassesThemOver)
{
    startEditor();

    const QString editor = QString::fromLatin1(kEditorMidiClientName);
    const QStringList ports = jackPorts();
    const QString all = ports.join(QLatin1Char(' '));
    EXPECT_FALSE(ports.filter(QRegularExpression(QStringLiteral("^Vovaze AS-1 Editor[^:]*:outport$"))).isEmpty())
        << all.toStdString();
    EXPECT_FALSE(ports.filter(QRegularExpression(QStringLiteral("^Vovaze AS-1 Editor[^:]*:inport$"))).isEmpty())
        << all.toStdString();
    EXPECT_TRUE(ports.filter(QStringLiteral("CoreMIDI")).isEmpty()) << all.toStdString();

    // The editor's open ports, whose names begin with the instrument's, are
    // neither listed nor detected: detection finds the instrument again.
    MIDI_OSX_Module::GetDeviceNamesOSX();
    EXPECT_FALSE(anyListedUnder(MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDIPORT_OUT_COUNT, editor));
    EXPECT_FALSE(anyListedUnder(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT, editor));
    MidiTimerActions::SearchForIF_Action();
    EXPECT_TRUE(isTheInstrumentsPort(MIDI_Module::MIDI_OUT_STRING)) << MIDI_Module::MIDI_OUT_STRING;
    EXPECT_TRUE(isTheInstrumentsPort(MIDI_Module::MIDI_IN_STRING)) << MIDI_Module::MIDI_IN_STRING;
    EXPECT_TRUE(waitFor([] { return On_line_module::ON_LINE; })) << "the instrument answered the new poll";
}

#endif

TEST_F(StartupRoad, IdentityReplyFromTheInstrumentMarksItOnlineAndIsNotAnswered)
{
    startEditor();

    instrument().sendIdentityReply();
    EXPECT_TRUE(waitFor([] { return On_line_module::ON_LINE; }));
    const std::vector<Bytes> sent = receivedBeforeMarker();
    EXPECT_TRUE(sent.empty()) << describe(sent);
}

} // namespace
