// The developer windows: the program byte list, the sequencer note list and
// the debug log, through their entry points.
#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"
#include "diagnostics/DebSeqWindow.h"
#include "diagnostics/Deb_Module.h"
#include "diagnostics/DebugSeqWindow.h"
#include "diagnostics/DebugWinWindow.h"
#include "diagnostics/DiagnosticsSetup.h"
#include "editor/EditXWindow.h"
#include "editor/ModuleNewCommands.h"
#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "shell/MenuHandlers.h"
#include "shell/OneShotTimer.h"
#include "sysex/InstrumentHooksSetup.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Kept as a whole packet so sent() compares with it directly: the request button, each sense tick
// and the request after a length change each send exactly this packet.
const Bytes kEditBufferRequest = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 };

// Each test gets a simulated synth on MIDI with its output open, hand-driven one-shot timers, MIDI
// channel 0, a built header, loaded parameters and a freshly initialized edit buffer, with the
// instrument and diagnostic hooks connected.
class Diagnostics : public ::testing::Test {
protected:
    Diagnostics()
        : world(SynthOnMidiWorld::install())
    {
        SynthOnMidiWorld::openOutput(world);
        // Timers then fire only when OneShotTimer::fireDue is called, which passTime does, so the
        // tests decide exactly when time passes.
        OneShotTimer::driveByHand(true);
        Key_Piano_Module::MIDI_CH = 0;
        Declarations::BuildHeader();
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        Declaration_Module::EVL_EDIT.INITIALIZE();
        InstrumentHooksSetup::connect();
        DiagnosticsSetup::connect();
    }
    ~Diagnostics() override
    {
        // A main window opened by a test is discarded here, and the timers go back to their normal
        // driving.
        if (EditXWindow::exists())
            EditXWindow::discard();
        OneShotTimer::driveByHand(false);
    }

    // A writable reference into the shared edit buffer image; .at throws std::out_of_range for an
    // index past its end.
    static std::uint8_t& at(std::size_t index) { return Declaration_Module::EVL_EDIT.image().at(index); }

    // Copies out only the bytes of each recorded packet so the result compares directly with Bytes
    // values.
    std::vector<Bytes> sent() const
    {
        std::vector<Bytes> packets;
        for (const auto& packet : world.packets())
            packets.push_back(packet.bytes);
        return packets;
    }

    // Advances one millisecond at a time and fires due timers after each step. A timer due at 100
    // ms therefore fires on the hundredth step: in the length test 99 ms send nothing and the next
    // millisecond sends the request.
    void passTime(int milliseconds)
    {
        for (int i = 0; i < milliseconds; ++i) {
            clock.advance(1);
            OneShotTimer::fireDue();
        }
    }

    // The main window, shown and past its splash, whose commands run the
    // registered ones.
    static EditXWindow& mainWindow()
    {
        EditXWindow& window = EditX();
        // With ON_Intro set, the commands are accepted but open nothing (see the first test), so
        // it is cleared here.
        window.ON_Intro = false;
        return window;
    }

    // Step index 9: note 50 with the tie bit, velocity 0 with the play bit,
    // slew 3.
    static DebSeqWindow& noteListOnFixture()
    {
        // Note, velocity and slew for step s sit at 128+s, 192+s and 256+s; 178 is 50 plus the tie
        // bit 128, and 128 is velocity 0 plus the play bit.
        at(128 + 9) = 178;
        at(192 + 9) = 128;
        at(256 + 9) = 3;
        // A second command reuses the open window, so each call returns the same window with the
        // steps read again.
        ModuleNew::SendCommandMessage(0, ModuleNew::kSequencerNoteList, 0, 0);
        return DebSeq();
    }

    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    MidiWorld& world;
};

QString cell(QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item != nullptr ? item->text() : QStringLiteral("<none>");
}

} // namespace

TEST_F(Diagnostics, TheCommandsWaitForTheSplashAndThenOpenTheirWindows)
{
    EditXWindow& window = EditX();
    // While the splash is up, both commands report that they were handled but create no window.
    window.ON_Intro = true;
    EXPECT_TRUE(window.menuHandlers().isAvailable(u"Debug_Seq_Data"));
    EXPECT_TRUE(window.menuHandlers().isAvailable(u"Debug_Window"));
    EXPECT_EQ(window.menuHandlers().invoke(u"Debug_Seq_Data"), std::optional<bool>(true));
    EXPECT_EQ(window.menuHandlers().invoke(u"Debug_Window"), std::optional<bool>(true));
    EXPECT_FALSE(DebugSeqWindow::exists());
    EXPECT_FALSE(DebugWinWindow::exists());

    window.ON_Intro = false;
    // Byte 500 shows in row 102, since row 0 is byte 398.
    at(500) = 7;
    EXPECT_EQ(window.menuHandlers().invoke(u"Debug_Seq_Data"), std::optional<bool>(true));
    ASSERT_TRUE(DebugSeqWindow::exists());
    EXPECT_TRUE(DebugSeq().isVisible());
    EXPECT_EQ(cell(DebugSeq().ListDS(), 102, 2), "7");
    EXPECT_EQ(window.menuHandlers().invoke(u"Debug_Window"), std::optional<bool>(true));
    ASSERT_TRUE(DebugWinWindow::exists());
    EXPECT_TRUE(DebugWin().isVisible());
    EXPECT_TRUE(Deb_Module::DebugWin_ON);

    // Each is made again after it closed.
    DebugWin().close();
    // Closing can leave destruction for later; processing events and deferred deletes destroys the
    // window before exists() is checked.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(DebugWinWindow::exists());
    EXPECT_FALSE(Deb_Module::DebugWin_ON);
    window.menuHandlers().invoke(u"Debug_Window");
    EXPECT_TRUE(DebugWinWindow::exists());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(Diagnostics, TheByteListShowsBytes398To1023WithTheirDefinitions)
{
    at(500) = 7;
    at(1023) = 255;
    DebugSeqWindow::showEditBuffer();
    DebugSeqWindow& window = DebugSeq();
    QTableWidget& list = window.ListDS();

    EXPECT_EQ(window.windowTitle(), "Untitled");
    EXPECT_EQ(window.size(), QSize(750, 369));
    // The header row whole inside the window, not against its top edge.
    EXPECT_EQ(list.geometry(), QRect(6, 6, 525, 362));
    QStringList headings;
    for (int column = 0; column < list.columnCount(); ++column) {
        headings << list.horizontalHeaderItem(column)->text();
        EXPECT_EQ(list.columnWidth(column), column == 1 ? 120 : 60) << column;
    }
    EXPECT_EQ(headings, (QStringList { "Byte", "Caption", "Val", "min", "max", " NRPN" }));
    // 626 rows, one for each byte from 398 to 1023 (1023 - 398 + 1).
    ASSERT_EQ(list.rowCount(), 626);
    EXPECT_EQ(cell(list, 0, 0), "398");
    EXPECT_EQ(cell(list, 625, 0), "1023");
    EXPECT_EQ(cell(list, 102, 2), "7");
    EXPECT_EQ(cell(list, 625, 2), "255");
    for (const int row : { 0, 300, 625 }) {
        EXPECT_EQ(cell(list, row, 1), "---SEQ_UNUSED_1") << row;
        EXPECT_EQ(cell(list, row, 3), "0");
        EXPECT_EQ(cell(list, row, 4), "0");
        EXPECT_EQ(cell(list, row, 5), "0");
    }

    // A received dump does not change the list; a short image leaves the
    // bytes it lacks empty.
    at(500) = 8;
    // The list is a snapshot: changing byte 500 after it is shown leaves row 102 at 7.
    EXPECT_EQ(cell(list, 102, 2), "7");
    TZ_program shortOne;
    // A 600-byte image of ones fills bytes 398 to 599, rows 0 to 201; row 202 (byte 600) gets
    // empty text and the row count stays 626.
    shortOne.SetData(TZ_program::Image(600, 1));
    window.DispSq(shortOne);
    EXPECT_EQ(cell(list, 201, 2), "1");
    EXPECT_EQ(cell(list, 202, 2), "");
    EXPECT_EQ(list.rowCount(), 626);

    window.resize(750, 500);
    // Only the height follows the window: 500 - 6 gives 494, and the width stays 525.
    EXPECT_EQ(list.geometry(), QRect(6, 6, 525, 494)) << "below the top edge, down to the lower one";
}

TEST_F(Diagnostics, RequestAndSenseAskForTheEditBuffer)
{
    DebugSeqWindow::showEditBuffer();
    DebugSeqWindow& window = DebugSeq();
    world.clearRecord();

    window.BevelButton1().click();
    EXPECT_EQ(sent(), std::vector<Bytes> { kEditBufferRequest });

    world.clearRecord();
    window.BevelButton2().click();
    // While sensing runs, the caption reads "Sense ON" and ParSensing is false. Nothing is sent in
    // the first 999 ms and three requests are sent by 3000 ms, one per second in this trace.
    EXPECT_EQ(window.BevelButton2().text(), "Sense ON");
    EXPECT_FALSE(Deb_Module::ParSensing);
    passTime(999);
    EXPECT_TRUE(sent().empty());
    passTime(2001);
    EXPECT_EQ(sent(), std::vector<Bytes>(3, kEditBufferRequest));

    window.BevelButton2().click();
    // A second click stops sensing: the caption reads "Sense OFF", ParSensing is true, and nothing
    // is sent for 3000 ms.
    EXPECT_EQ(window.BevelButton2().text(), "Sense OFF");
    EXPECT_TRUE(Deb_Module::ParSensing);
    world.clearRecord();
    passTime(3000);
    EXPECT_TRUE(sent().empty());

    // Closing stops a running sense.
    window.BevelButton2().click();
    EXPECT_FALSE(Deb_Module::ParSensing);
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // ParSensing is back to true once the window has been destroyed, and the timer then sends
    // nothing.
    EXPECT_TRUE(Deb_Module::ParSensing);
    passTime(3000);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Diagnostics, TheNoteListShowsTheRawStepsAndLoadsAClickedStep)
{
    DebSeqWindow& window = noteListOnFixture();
    QTableWidget& list = window.seqL();
    EXPECT_EQ(window.windowTitle(), "Sequencer Note List");
    // Six rows for each step and one column for each of the 64 steps; the fixture's step is column
    // 9.
    ASSERT_EQ(list.rowCount(), 6);
    ASSERT_EQ(list.columnCount(), 64);
    EXPECT_EQ(list.columnWidth(9), 40);
    QStringList column;
    for (int row = 0; row < 6; ++row)
        column << cell(list, row, 9);
    // Column 9 reads step number 10, note 50 as D4, tie ON, velocity 0 as RST, play ON, and slew
    // ON for value 3.
    EXPECT_EQ(column, (QStringList { "10", "D4", "ON", "RST", "ON", "ON" }));
    EXPECT_EQ(list.item(0, 9)->background().color(), QColor(0xF4F4F4));
    for (const int row : { 1, 2, 5 })
        EXPECT_EQ(list.item(row, 9)->background().color(), QColor(0xE2ECEF)) << row;
    for (const int row : { 3, 4 })
        EXPECT_EQ(list.item(row, 9)->background().color(), QColor(0xD3D3D3)) << row;
    // The row labels stand beside list rows 1 to 5, left of the list, each
    // showing its whole text, all in one font.
    EXPECT_EQ(window.StL(0).y(), 68);
    // Labels are 20 pixels apart: 68 for the first and 148 = 68 + 4 × 20 for the fifth.
    EXPECT_EQ(window.StL(4).y(), 148);
    for (int row = 0; row < 5; ++row) {
        const QLabel& label = window.StL(row);
        EXPECT_LT(label.geometry().right(), list.x()) << row;
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width())
            << label.text().toStdString();
        EXPECT_EQ(label.font(), window.StL(0).font()) << row;
    }

    world.clearRecord();
    for (const int row : { 0, 3 }) {
        // Clicking any row of a column loads that step: rows 0 and 3 both give Cur_Step 9, shown
        // one-based as "Step 10", and loading sends nothing.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row, 9)).center());
        EXPECT_EQ(window.Cur_Step, 9) << row;
    }
    EXPECT_EQ(window.NStat().text(), "Step 10");
    EXPECT_EQ(window.NoteNo().text(), "D4");
    EXPECT_EQ(window.PushNHB().text(), "ON");
    EXPECT_EQ(window.NoteVel().text(), "RST");
    EXPECT_EQ(window.PushVHB().text(), "ON");
    EXPECT_EQ(window.PushSLEW().text(), "ON");
    EXPECT_EQ(window.NoteVal().value(), 50);
    EXPECT_TRUE(sent().empty());

    // A second 5030 brings the same window forward and reads the steps again.
    at(128 + 9) = 60;
    ModuleNew::SendCommandMessage(0, ModuleNew::kSequencerNoteList, 0, 0);
    EXPECT_EQ(&DebSeq(), &window);
    // 60 has no tie bit, so the note reads C5 and the tie reads "-".
    EXPECT_EQ(cell(list, 1, 9), "C5");
    EXPECT_EQ(cell(list, 2, 9), "-");
}

TEST_F(Diagnostics, EachEditStoresSendsAndLogsOneNrpn)
{
    // Each case edits step 9 once and checks the stored byte, the exact NRPN bytes sent and the
    // single log line. In every case the logged NRPN is the byte index plus 128: 137 gives 265,
    // 201 gives 329 and 265 gives 393.
    struct Case {
        const char* what;
        std::function<void(DebSeqWindow&)> edit;
        std::size_t byte;
        int stored;
        Bytes nrpn;
        QString line;
    };
    // Note 55 is stored as 183 because the fixture's tie bit 128 stays set. The tie click clears
    // that bit, leaving 50; velocity 90 keeps the play bit, giving 218; the play click leaves 0;
    // the slew click turns 3 into 0.
    const std::vector<Case> cases = {
        { "note slider to 55", [](DebSeqWindow& w) { w.NoteVal().setValue(55); }, 137, 183,
            { 0xB0, 0x63, 0x02, 0xB0, 0x62, 0x09, 0xB0, 0x06, 0x01, 0xB0, 0x26, 0x37 },
            "Sent Note#  Par: 137 Step: 10 NRPN: 265 Val 183" },
        { "tie button", [](DebSeqWindow& w) { w.PushNHB().click(); }, 137, 50,
            { 0xB0, 0x63, 0x02, 0xB0, 0x62, 0x09, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x32 },
            "Sent Note Tie Par: 137 Step: 10 NRPN: 265 Val 50" },
        { "velocity slider to 90", [](DebSeqWindow& w) { w.NoteVelVal().setValue(90); }, 201, 218,
            { 0xB0, 0x63, 0x02, 0xB0, 0x62, 0x49, 0xB0, 0x06, 0x01, 0xB0, 0x26, 0x5A },
            "Sent Note Vel Par: 201 Step: 10 NRPN: 329 Val 218" },
        { "play button", [](DebSeqWindow& w) { w.PushVHB().click(); }, 201, 0,
            { 0xB0, 0x63, 0x02, 0xB0, 0x62, 0x49, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x00 },
            "Sent Note Play Par: 201 Step: 10 NRPN: 329 Val 0" },
        { "slew button", [](DebSeqWindow& w) { w.PushSLEW().click(); }, 265, 0,
            { 0xB0, 0x63, 0x03, 0xB0, 0x62, 0x09, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x00 },
            "Sent Slew Par: 265 Step: 10 NRPN: 393 Val 0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DebSeqWindow& window = noteListOnFixture();
        window.Set_Current(9);
        // The first button empties the log (as the limit check below shows), so exactly one line
        // is expected after the edit.
        window.BevelButton1().click();
        world.clearRecord();
        c.edit(window);
        EXPECT_EQ(at(c.byte), c.stored);
        EXPECT_EQ(world.sentBytes(), c.nrpn);
        ASSERT_EQ(window.LT().count(), 1);
        EXPECT_EQ(window.LT().item(0)->text(), c.line);
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Diagnostics, TheLengthGoesOutOnReleaseAndTheEditBufferIsAskedFor)
{
    mainWindow();
    DebSeqWindow& window = noteListOnFixture();
    window.Set_Current(9);
    world.clearRecord();

    QScrollBar& length = window.SeqLN();
    // Nothing is sent while the slider is held. On release, byte 95 gets 31 and the label shows
    // 32, one-based. Steps 0 to 31 get the play bit and 32 to 63 lose it, NRPN 170 is logged, and
    // a request follows 100 ms later.
    length.setSliderDown(true);
    length.setSliderPosition(31);
    EXPECT_TRUE(world.packets().empty());
    length.setSliderDown(false);

    EXPECT_EQ(window.SeqLNLAb().text(), "32");
    EXPECT_EQ(at(95), 31);
    for (std::int64_t s = 0; s < 64; ++s)
        EXPECT_EQ(Declaration_Module::EVL_EDIT.get_Velocity_HB(s), s <= 31 ? 1 : 0) << s;
    ASSERT_EQ(window.LT().count(), 1);
    EXPECT_EQ(window.LT().item(0)->text(), "Sent Seq Len Par: -1 Step: 10 NRPN: 170 Val 31");
    world.clearRecord();
    passTime(99);
    EXPECT_TRUE(world.packets().empty());
    passTime(1);
    EXPECT_EQ(sent(), std::vector<Bytes> { kEditBufferRequest });
}

TEST_F(Diagnostics, TheLengthLabelReadsTheEditBufferWhenFilledAndWhenAStepIsLoaded)
{
    // The edit buffer changes without being displayed (as an edit that
    // reaches only the program does): the length control still holds the
    // length of the program shown before.
    ASSERT_EQ(Vozavor_DI1_Module::ParV[95]->xValue, 0);
    at(95) = 20;
    DebSeqWindow& window = noteListOnFixture();
    // The label reads the buffer byte plus one: 20 shows as 21, while the slider holds the raw 20.
    EXPECT_EQ(window.SeqLNLAb().text(), "21");
    EXPECT_EQ(window.SeqLN().value(), 20);

    at(95) = 40;
    // Loading any step reads byte 95 again: 40 shows as 41.
    window.Set_Current(3);
    EXPECT_EQ(window.SeqLNLAb().text(), "41");
    EXPECT_EQ(window.SeqLN().value(), 40);

    at(95) = 7;
    ModuleNew::SendCommandMessage(0, ModuleNew::kSequencerNoteList, 0, 0);
    EXPECT_EQ(window.SeqLNLAb().text(), "8");
    EXPECT_TRUE(world.packets().empty()) << "loading the length sends nothing";
}

TEST_F(Diagnostics, RememberedValuesLogLimitAndButtonsThatReadTheEditBuffer)
{
    at(128 + 2) = 60;
    DebSeqWindow& window = noteListOnFixture();
    window.Set_Current(9);
    // The note value last sent, 55 at step 9, is remembered across steps. At step 2 the slider
    // shows 60 from byte 130, and setting 55 sends and logs nothing, while 56 stores and logs.
    window.NoteVal().setValue(55);
    window.Set_Current(2);
    EXPECT_EQ(window.NoteVal().value(), 60);
    world.clearRecord();
    window.BevelButton1().click();
    window.NoteVal().setValue(55);
    EXPECT_TRUE(world.packets().empty());
    EXPECT_EQ(window.LT().count(), 0);
    window.NoteVal().setValue(56);
    EXPECT_EQ(at(130), 56);
    EXPECT_EQ(window.LT().count(), 1);

    // The tie button decides from the edit buffer: two presses, two toggles,
    // though its caption was not re-read.
    const QString caption = window.PushNHB().text();
    // Each press toggles bit 128 of byte 130 as read from the buffer, 56 to 184 and back, while
    // the caption stays as it was.
    window.PushNHB().click();
    EXPECT_EQ(at(130), 56 + 128);
    window.PushNHB().click();
    EXPECT_EQ(at(130), 56);
    EXPECT_EQ(window.PushNHB().text(), caption);

    // 101 lines at most; the next one empties the log first.
    window.BevelButton1().click();
    for (int i = 0; i < 101; ++i)
        window.NRPN_LIST(QStringLiteral("Slew"), 256, 0, 384, i % 2);
    EXPECT_EQ(window.LT().count(), 101);
    window.NRPN_LIST(QStringLiteral("Slew"), 256, 0, 384, 1);
    ASSERT_EQ(window.LT().count(), 1);
    window.BevelButton1().click();
    EXPECT_EQ(window.LT().count(), 0);

    // While received data is applied the services send nothing.
    world.clearRecord();
    {
        // While the guard is in scope, received data counts as being applied, so the slew click
        // inside it sends no packet.
        Declarations::ReceivedDataGuard receiving;
        window.PushSLEW().click();
    }
    EXPECT_TRUE(world.packets().empty());
}

TEST_F(Diagnostics, ThePrintMethodsWriteTheirForms)
{
    DebugWinWindow::showLog();
    DebugWinWindow& window = DebugWin();
    const auto bytes = [](std::initializer_list<int> values) {
        std::string s;
        for (const int v : values)
            s.push_back(static_cast<char>(v));
        return s;
    };
    struct Case {
        const char* what;
        std::function<void(DebugWinWindow&)> print;
        QString text;
    };
    const std::string ten = bytes({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    const std::vector<Case> cases = {
        { "PrintX",
            [&](DebugWinWindow& w) {
                // PrintX writes the count in parentheses, then each byte in uppercase hex without
                // leading zeros followed by a space, then CR LF; PrintXR and PrintXS add the REC
                // and TRN prefixes.
                w.PrintX(bytes({ 0xF0, 0x43, 0x10, 0xF7 }));
            },
            "(4) F0 43 10 F7 \r\n" },
        { "PrintX of nothing", [](DebugWinWindow& w) { w.PrintX(""); }, "(0) \r\n" },
        { "PrintXR",
            [&](DebugWinWindow& w) {
                w.PrintXR(bytes({ 0x00, 0x0A, 0xF7 }));
            },
            "REC (3) 0 A F7 \r\n" },
        { "PrintXS",
            [&](DebugWinWindow& w) {
                w.PrintXS(bytes({ 0x00, 0x0A, 0xF7 }));
            },
            "TRN (3) 0 A F7 \r\n" },
        { "PrintXL 4", [&](DebugWinWindow& w) { w.PrintXL(ten, 4); }, "(10) 1 2 3 4 \r\n" },
        { "PrintXL 20", [&](DebugWinWindow& w) { w.PrintXL(ten, 20); }, "(10) 1 2 3 4 5 6 7 8 9 A \r\n" },
        { "PrintC", [](DebugWinWindow& w) { w.PrintC(145, 7, 127); }, "91 7 7F\n" },
        { "PrintC negative", [](DebugWinWindow& w) { w.PrintC(-1, 0, 0); }, "-1 0 0\n" },
        { "PrintS then PrintIL twice",
            [](DebugWinWindow& w) {
                // PrintS ends its text with LF, whereas PrintIL adds a space and the number with
                // no line break.
                w.PrintS("a");
                w.PrintIL(5);
                w.PrintIL(5);
            },
            "a\n 5 5" },
    };
    for (const Case& c : cases) {
        window.ClearD();
        c.print(window);
        // The text area keeps line breaks, not the CR before them.
        EXPECT_EQ(window.Text1().toPlainText(), QString(c.text).remove(QLatin1Char('\r'))) << c.what;
    }
    window.ClearD();
    window.PrintXR(bytes({ 0x00, 0x0A, 0xF7 }));
    // DebStr keeps the CR that the text area drops.
    EXPECT_EQ(window.DebStr, "REC (3) 0 A F7 \r\n");

    window.setWindowTitle("Debug");
    // PrintS leaves the title alone, while Print and PrintI write their text or number into it.
    window.PrintS("kept");
    EXPECT_EQ(window.windowTitle(), "Debug");
    window.Print("xyz");
    EXPECT_EQ(window.windowTitle(), "xyz");
    window.PrintI(-12);
    EXPECT_EQ(window.windowTitle(), "-12");
}

TEST_F(Diagnostics, CopyClearAndTheLogWindowsShape)
{
    DebugWinWindow::showLog();
    DebugWinWindow& window = DebugWin();
    EXPECT_EQ(window.windowTitle(), "Debug");
    EXPECT_EQ(window.size(), QSize(491, 300));
    EXPECT_EQ(window.maximumWidth(), 491);

    // The clipboard starts as "before" so the copy shows. Copy takes DebStr, which Print does not
    // fill, so the clipboard becomes empty; after PrintXS it holds that line with its CR LF.
    QApplication::clipboard()->setText("before");
    window.Print("only printed");
    window.BevelButton1().click();
    EXPECT_EQ(QApplication::clipboard()->text(), "");
    window.PrintXS(std::string("\x01", 1));
    window.BevelButton1().click();
    EXPECT_EQ(QApplication::clipboard()->text(), "TRN (1) 1 \r\n");
    window.BevelButton2().click();
    EXPECT_TRUE(window.DebStr.empty());
    EXPECT_TRUE(window.Text1().toPlainText().isEmpty());

    // The width is capped at 491 while the height follows: at 420 high, the text area is 400 high
    // and 374 wide.
    window.resize(900, 420);
    EXPECT_EQ(window.width(), 491);
    EXPECT_EQ(window.Text1().height(), 400);
    EXPECT_EQ(window.Text1().width(), 374);
}

// The three windows' looks are stored renders; here their sizes with the
// log and the lists filled, and the note list's boxes.
TEST_F(Diagnostics, TheThreeWindowsAsDrawn)
{
    at(128 + 9) = 178;
    DebugSeqWindow::showEditBuffer();
    DebSeqWindow& notes = noteListOnFixture();
    notes.Set_Current(9);
    notes.NoteVal().setValue(55);
    DebugWinWindow::showLog();
    // The log gets one received and one sent line so its size is checked with content in it.
    DebugWin().PrintXR(std::string("\xF0\x00\x40\xF7", 4));
    DebugWin().PrintXS(std::string("\xF0\x00\x40\x06\xF7", 5));
    struct Shot {
        QWidget* window;
        const char* name;
        QSize size;
    };
    for (const Shot& shot : { Shot { &DebugSeq(), "diagnostics-byte-list", QSize(750, 369) },
             Shot { &notes, "diagnostics-note-list", QSize(855, 389) },
             Shot { &DebugWin(), "diagnostics-debug-log", QSize(491, 300) } }) {
        QApplication::processEvents();
        // Each render is grabbed at its window's size: 750×369, 855×389 and 491×300.
        EXPECT_EQ(shot.window->grab().size(), shot.size) << shot.name;
    }
    // The note and velocity boxes are white with a black frame.
    const QImage image = notes.grab().toImage();
    // Masking with 0xFFFFFF drops the alpha; (125,18) lies on the black frame and (127,20) inside
    // the white box.
    EXPECT_EQ(image.pixel(125, 18) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(127, 20) & 0xFFFFFF, 0xFFFFFFu);
}
