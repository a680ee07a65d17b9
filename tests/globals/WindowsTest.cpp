// The global settings help window and its opener in the MIDI Setup window.
#include "GlobalsTestFixture.h"

#include "globals/Global_Setup.h"
#include "midi/windows/MIDI_IOWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using WindowsTest = GlobalsTest;

void closeHelp()
{
    // Global_Setup gives the help window the tests open; the deferred delete below is what makes
    // exists() false.
    Global_Setup().close();
    // The close deletes the window later, as the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowsTest, HelpWindowTextFillsTheWindowBelowTheCaptionAtAnySize)
{
    Global_SetupWindow& help = Global_Setup();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), "Global Settings");
    EXPECT_EQ(help.size(), QSize(644, 419));
    EXPECT_EQ(help.minimumSize(), QSize(64, 64));
    EXPECT_EQ(help.StaticText1->geometry(), QRect(6, 0, 365, 20));
    // Not read-only, which the typing test relies on.
    EXPECT_FALSE(help.EditField1->isReadOnly());

    // The text area starts 26 pixels down at full width; for example, 800 by 600 gives 800 by 574.
    // Below 64 by 64 the window is held at its minimum.
    const std::pair<QSize, QRect> cases[] = {
        { { 900, 500 }, { 0, 26, 900, 474 } }, { { 800, 600 }, { 0, 26, 800, 574 } }, { { 64, 64 }, { 0, 26, 64, 38 } },
        { { 10, 10 }, { 0, 26, 64, 38 } }, // held at the minimum
    };
    for (const auto& [size, area] : cases) {
        SCOPED_TRACE(size.width());
        help.resize(size);
        EXPECT_EQ(help.EditField1->geometry(), area);
    }
    // Closed so the next test opens its own window.
    closeHelp();
}

TEST_F(WindowsTest, HelpTextTellsTheFrontPanelStepsAndTheTopRowOfGlobals)
{
    const QString text = Global_SetupWindow::helpText();
    for (const char* part : { "1. ", "2. ", "3. ", "4. ", "0 Transpose", "1 Master Tune", "2 MIDI Channel",
             "3 MIDI Clock", "4 Clock Port", "5 Param Xmit", "6 Param Rcv", "7 MIDI Control", "8 MIDI Sysex",
             "9 MIDI Out", "Slave No S/S", "MIDI/USB" }) {
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    }
}

TEST_F(WindowsTest, TypingIsGoneOnceTheWindowWasClosedAndOpenedAgain)
{
    Global_SetupWindow& first = Global_Setup();
    first.EditField1->setFocus();
    QTest::keyClicks(first.EditField1, "my own note");
    ASSERT_TRUE(first.EditField1->toPlainText().contains("my own note"));
    closeHelp();
    // Gone at once, because closeHelp ran the pending deletion.
    EXPECT_FALSE(Global_SetupWindow::exists());

    Global_SetupWindow& second = Global_Setup();
    // A new window starts from the help text, without the typing.
    EXPECT_EQ(second.EditField1->toPlainText(), Global_SetupWindow::helpText());
    closeHelp();
}

TEST_F(WindowsTest, MidiSetupGlobalSettingsButtonStandsLeftOfPollAndOpensTheHelp)
{
    MIDI_IOWindow& setup = MIDI_IO();
    ASSERT_NE(setup.GlobalSet, nullptr);
    EXPECT_EQ(setup.GlobalSet->text(), "Global Settings");
    // The button's right edge ends before Gtt's left edge, on the same row.
    EXPECT_LT(setup.GlobalSet->geometry().right(), setup.Gtt->geometry().left());
    EXPECT_EQ(setup.GlobalSet->y(), setup.Gtt->y());
    EXPECT_FALSE(Global_SetupWindow::exists());

    setup.GlobalSet->click();
    ASSERT_TRUE(Global_SetupWindow::exists());
    EXPECT_TRUE(Global_Setup().isVisible());
    closeHelp();
    MIDI_IOWindow::discard();
    // Opening the help sends nothing.
    EXPECT_EQ(sentHex(), "");
}

} // namespace
