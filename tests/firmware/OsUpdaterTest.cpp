/*
 * Tests the operating-system updater that the "Help_OSUpdate" handler opens, on an in-memory MIDI
 * world, a fake clock and scripted prompts. The fixture replaces the modal runner: each modal
 * window is shown, handed to the test's onChooser or onTransfer script, and closed if the script
 * left it open, and the earlier runner is put back on teardown. Update files are written into a
 * temporary folder and picked through the scripted open-file prompt. The tests check which files
 * are refused and with what message, that nothing reaches the MIDI output unless Start is pressed,
 * how the send is timed and paced, and how early closes, a failed send and a missing output end
 * the update or leave it ready.
 */
#include "FakeTickClock.h"
#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"
#include "base/DOZ_FileTypes.h"
#include "firmware/FirmwareSetup.h"
#include "firmware/OsUpdateChooser.h"
#include "firmware/OsUpdateTransfer.h"
#include "midi/MIDI_Module.h"
#include "model/ModuleNewState.h"
#include "platform/midi/MidiWorld.h"
#include "shell/MenuHandlers.h"
#include "shell/OneShotTimer.h"
#include "shell/TestSeams.h"
#include "sysex/formats/SysexMessages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The text that follows the quoted path and a space in the refusal for a file that is not whole
// SysEx; the refusal test matches it with startsWith.
const QString kNotSysex = "is not a SysEx file. Nothing was sent.";
// The whole question asked for a file without the maker's header; it is passed with each scripted
// yes or no answer.
const QString kForeign = "This file does not look like an update for the Vovaze AS-1. Send it anyway?";

// Each int is narrowed to char, so values such as 0xF0 go in as single bytes without escaped char
// literals.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

// An update of two messages with the maker's header, long enough to be
// paced in pieces.
std::string twoMessageUpdate(int first = 0)
{
    // Each message is 4 header bytes, 40 data bytes from first to first + 39, and F7, so 45 bytes;
    // the update is 90. With first at 80 the last data byte is 119, still below 0x80, and the
    // three images in EarlyCloses differ.
    std::string image = bytes({ 0xF0, 0x00, 0x40, 0x05 });
    for (int i = first; i < first + 40; ++i)
        image.push_back(static_cast<char>(i));
    image.push_back(static_cast<char>(0xF7));
    return image + image;
}

// The updater as the librarian's item opens it, on the in-memory MIDI world
// and a fake clock. The modal windows are shown without a modal loop: each
// runs the test's script for it instead, which ends with the window closed.
class OsUpdater : public ::testing::Test {
protected:
    // outputOpen is false only for OsUpdaterWithoutOutput; the world is installed before anything
    // that may send through it.
    explicit OsUpdater(bool outputOpen = true)
        : world(SynthOnMidiWorld::install())
    {
        if (outputOpen)
            SynthOnMidiWorld::openOutput(world);
        DOZ_FileTypes::_Initialize();
        // Timers now fire only through fireDue, so passTime decides when the 500 ms tick and the
        // waits happen; the destructor hands them back.
        OneShotTimer::driveByHand(true);
        FirmwareSetup::connect();
        // Kept so the destructor restores it and this fixture's runner, which captures this, does
        // not outlive the fixture.
        previousRunner = TestSeams::modalRun.current();
        TestSeams::modalRun = [this](QDialog& dialog) {
            // Shown without a modal loop; a chooser or transfer window with no script set, or any
            // other dialog, is only shown and then closed.
            dialog.show();
            if (auto* chooser = dynamic_cast<OsUpdateChooser*>(&dialog); chooser && onChooser)
                onChooser(*chooser);
            else if (auto* transfer = dynamic_cast<OsUpdateTransfer*>(&dialog); transfer && onTransfer)
                onTransfer(*transfer);
            // A script may already have closed the window, by Cancel, Exit or a finished update;
            // only one still open is closed here.
            if (dialog.isVisible())
                dialog.close();
        };
        // Emptied last, so setup traffic is not in the record the tests read.
        world.clearRecord();
    }
    ~OsUpdater() override
    {
        TestSeams::modalRun = previousRunner;
        OneShotTimer::driveByHand(false);
    }

    // The QFile closes when it leaves scope, so the file is complete before the chooser reads it;
    // a failed open is only reported and the path is still returned.
    QString file(const QString& name, const std::string& content)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }

    // True only when invoke returns an engaged optional holding false; an empty optional or true
    // gives false.
    static bool runUpdater()
    {
        return MenuHandlers::registered().invoke(u"Help_OSUpdate") == std::optional<bool>(false);
    }

    // Lets fake time pass in steps of 1 ms, firing the timers as they fall due.
    void passTime(int milliseconds)
    {
        // One millisecond per step, so each timer fires at its own due time and a timer started by
        // another's firing can fall due later in the same call; passTime(500) makes 500 advances
        // and 500 fireDue calls.
        for (int i = 0; i < milliseconds; ++i) {
            clock.advance(1);
            OneShotTimer::fireDue();
        }
    }

    // Filled by install before the body runs, since members start in declaration order and world
    // comes first.
    MidiWorld& world;
    ScriptedPrompts prompts;
    FakeTickClock clock { 0 };
    QTemporaryDir dir;
    // Empty unless a test sets them; the runner then only shows and closes that kind of window.
    std::function<void(OsUpdateChooser&)> onChooser;
    std::function<void(OsUpdateTransfer&)> onTransfer;
    std::function<void(QDialog&)> previousRunner;
};

TEST_F(OsUpdater, TheChooserOpensFromTheLibrarianItemAndCancelClosesIt)
{
    bool shown = false;
    onChooser = [&](OsUpdateChooser& chooser) {
        shown = true;
        EXPECT_EQ(chooser.windowTitle(), "Vovaze AS-1 OD Update");
        EXPECT_EQ(chooser.size(), QSize(399, 111));
        EXPECT_TRUE(chooser.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(chooser.PushBut().text(), "OS Update From File...");
        // PushButton1 is the chooser's cancel: it must close the window with no prompt shown and
        // nothing sent.
        chooser.PushButton1().click();
        EXPECT_FALSE(chooser.isVisible());
    };
    EXPECT_TRUE(runUpdater()) << "reported not handled";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(world.sentBytes().empty());
}

TEST_F(OsUpdater, ACancelledDialogKeepsTheChooserOpenAndSaysNothing)
{
    // A marker value: after the cancelled dialog the loaded image must still be exactly this.
    MIDI_Module::SYSEXSTR = "kept";
    onChooser = [&](OsUpdateChooser& chooser) {
        // An empty answer stands for the user cancelling the file dialog.
        prompts.expectOpenFile(std::nullopt);
        chooser.PushBut().click();
        EXPECT_TRUE(chooser.isVisible());
    };
    runUpdater();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].title, "Load Raw SysEx Data");
    EXPECT_TRUE(prompts.shown()[0].file.filter.contains("*.syx")) << prompts.shown()[0].file.filter.toStdString();
    EXPECT_EQ(MIDI_Module::SYSEXSTR, "kept");
}

// Sparse: the size is the file system's, no disk is filled.
QString sparseFile(const QString& path, qint64 size)
{
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    // resize extends the file without writing data, so the 200 MiB case costs no disk space.
    EXPECT_TRUE(out.resize(size));
    return path;
}

// Each refusal names the file: the user may have picked the wrong one of
// several.
TEST_F(OsUpdater, EmptyHugeFoldersAndFilesThatAreNotWholeSysexAreRefusedWithAMessageAndNothingIsSent)
{
    MIDI_Module::SYSEXSTR = "kept";
    const QString kTooLarge = "is too large for an update. Nothing was sent.";
    struct Refused {
        QString path;
        QString message;
    };
    // The first too-large size is 16 * 1024 * 1024 + 1 = 16 777 217 bytes, one byte over 16 MiB;
    // the 200 MiB file is refused with the same message.
    std::vector<Refused> refused = {
        { file("empty.syx", {}), "is empty. Nothing was sent." },
        { sparseFile(dir.filePath("just-too-large.syx"), 16 * 1024 * 1024 + 1), kTooLarge },
        { sparseFile(dir.filePath("200MB.syx"), 200LL * 1024 * 1024), kTooLarge },
    };
    const QString folder = dir.filePath("folder.syx");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The reason after the colon comes from the failed read, so only this prefix is matched.
    refused.push_back({ folder, "could not be read: " });
    int n = 0;
    // In order: plain text, a message with no F7, a stray 0x55 between messages, a status byte
    // 0x90 inside a message, an F0 before the previous message ends, and 0x0A after the last F7;
    // they become bad0.syx to bad5.syx.
    for (const std::string& content : { std::string("update"), bytes({ 0xF0, 0x00, 0x40, 0x05, 0x11 }),
             bytes({ 0xF0, 0x01, 0xF7, 0x55, 0xF0, 0x02, 0xF7 }), bytes({ 0xF0, 0x01, 0x90, 0xF7 }),
             bytes({ 0xF0, 0x01, 0xF0, 0x02, 0xF7 }), bytes({ 0xF0, 0x01, 0xF7, 0x0A }) })
        refused.push_back({ file(QString("bad%1.syx").arg(n++), content), kNotSysex });

    bool transferOpened = false;
    onTransfer = [&](OsUpdateTransfer&) { transferOpened = true; };
    onChooser = [&](OsUpdateChooser& chooser) {
        for (const Refused& one : refused) {
            SCOPED_TRACE(one.path.toStdString());
            const std::size_t shown = prompts.shown().size();
            prompts.expectOpenFile(one.path).expectMessage();
            chooser.PushBut().click();
            // Each refusal adds two prompts, the open-file dialog and then the message, so back()
            // is the message.
            ASSERT_EQ(prompts.shown().size(), shown + 2);
            EXPECT_TRUE(prompts.shown().back().text.startsWith("\"" + one.path + "\" " + one.message))
                << prompts.shown().back().text.toStdString();
            EXPECT_TRUE(chooser.isVisible());
        }
    };
    runUpdater();
    EXPECT_TRUE(prompts.allShown());
    EXPECT_FALSE(transferOpened);
    EXPECT_TRUE(world.sentBytes().empty());
    EXPECT_EQ(MIDI_Module::SYSEXSTR, "kept");
}

// A bank file of the instrument's own, picked by mistake, carries the
// maker's header too: Start would have written it over the instrument's
// bank. It is refused, naming the file and what it would overwrite.
TEST_F(OsUpdater, ABankOfProgramWritesIsRefusedAndNothingIsSent)
{
    MIDI_Module::SYSEXSTR = "kept";
    // 99 program writes numbered 0 to 98 of a 1024-byte image, with 0 as the second argument; the
    // expected text names bank U-1 and counts all 99.
    const std::string image(1024, '\x21');
    std::string bank;
    for (int program = 0; program < 99; ++program)
        bank += SysexMessages::programWrite(image, 0, program);
    const QString bankFile = file("bank U-1.syx", bank);
    // A single dump, so the expected message uses the singular "1 edit-buffer dump".
    const QString editFile = file("edit.syx", SysexMessages::editBufferDump(image));

    bool transferOpened = false;
    onTransfer = [&](OsUpdateTransfer&) { transferOpened = true; };
    onChooser = [&](OsUpdateChooser& chooser) {
        prompts.expectOpenFile(bankFile).expectMessage("\"" + bankFile
            + "\" is not an operating-system update: it holds 99 program writes to bank U-1 of the Vovaze AS-1. "
              "Sending it would overwrite what the instrument holds. Nothing was sent.");
        chooser.PushBut().click();
        prompts.expectOpenFile(editFile).expectMessage("\"" + editFile
            + "\" is not an operating-system update: it holds 1 edit-buffer dump of the Vovaze AS-1. Sending it "
              "would overwrite what the instrument holds. Nothing was sent.");
        chooser.PushBut().click();
        EXPECT_TRUE(chooser.isVisible());
    };
    runUpdater();
    EXPECT_TRUE(prompts.allShown());
    EXPECT_FALSE(transferOpened);
    EXPECT_TRUE(world.sentBytes().empty());
    EXPECT_EQ(MIDI_Module::SYSEXSTR, "kept");
}

TEST_F(OsUpdater, AForeignFileIsSentOnlyWhenTheUserSaysSo)
{
    // The header is F0 7D rather than the maker's F0 00 40 05, so the file is foreign.
    const QString foreign = file("foreign.syx", bytes({ 0xF0, 0x7D, 0x01, 0xF7 }));
    int transfers = 0;
    onTransfer = [&](OsUpdateTransfer&) { ++transfers; };
    onChooser = [&](OsUpdateChooser& chooser) {
        // No leaves the chooser open with no transfer window; the second pick answers Yes and must
        // open exactly one transfer window.
        prompts.expectOpenFile(foreign).expectYesNo(false, kForeign);
        chooser.PushBut().click();
        EXPECT_TRUE(chooser.isVisible());
        EXPECT_EQ(transfers, 0);
        prompts.expectOpenFile(foreign).expectYesNo(true, kForeign);
        chooser.PushBut().click();
        EXPECT_EQ(transfers, 1);
        EXPECT_FALSE(chooser.isVisible()) << "the chooser closes after the transfer window";
    };
    runUpdater();
    EXPECT_TRUE(prompts.allShown());
    EXPECT_EQ(MIDI_Module::SYSEXSTR, bytes({ 0xF0, 0x7D, 0x01, 0xF7 }));
}

TEST_F(OsUpdater, StartSendsTheFileAsReadAfterHalfASecondThenWaitsAndCloses)
{
    const std::string image = twoMessageUpdate();
    const QString path = file("os.syx", image);
    bool checked = false;
    onTransfer = [&](OsUpdateTransfer& window) {
        EXPECT_EQ(window.windowTitle(), "Raw SysEx dumping utility.");
        EXPECT_EQ(window.size(), QSize(481, 119));
        EXPECT_EQ(window.Stat().text(), "---");
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains("Monitor oLED display. It should count from 999 to 0."));
        EXPECT_TRUE(
            texts.contains("If you are using USB cable, you may have to restart the editor after the synth reboots."));
        EXPECT_TRUE(window.StartCom().isDefault());
        window.StartCom().click();
        EXPECT_TRUE(ModuleNew::Updating);
        EXPECT_FALSE(window.StartCom().isEnabled());
        EXPECT_TRUE(window.PushButton1().isHidden());
        EXPECT_EQ(window.PushButton1().text(), "Exit");
        EXPECT_EQ(window.Stat().text(), "Transmitting OS... DO NOT TURN OFF POWER! ");

        // 499 ms then 1 ms: nothing goes out before the tick and the whole image goes out when it
        // reaches 500 ms.
        passTime(499);
        EXPECT_TRUE(world.sentBytes().empty()) << "nothing before 500 ms";
        passTime(1);
        EXPECT_EQ(world.sentBytes(), std::vector<std::uint8_t>(image.begin(), image.end()));
        // Paced as any long SysEx: 3-byte pieces, 1 ms after each, then the
        // one 30 s wait.
        std::vector<double> delays;
        for (const MidiWorld::Event& event : world.record()) {
            if (event.kind == MidiWorld::Event::Kind::Delay)
                delays.push_back(event.seconds);
        }
        // 90 bytes make 30 pieces of 3, each followed by a delay, plus the one 30 s wait: 31
        // delays.
        ASSERT_EQ(delays.size(), image.size() / 3 + 1);
        EXPECT_EQ(delays.back(), 30.0);
        EXPECT_TRUE(window.isVisible());
        ASSERT_TRUE(window.TimerE().isActive());
        // One tick before TimerE's due time the window must still show; the next millisecond
        // closes it.
        clock.set(*window.TimerE().dueAt() - 1);
        OneShotTimer::fireDue();
        EXPECT_TRUE(window.isVisible());
        passTime(1);
        EXPECT_FALSE(window.isVisible()) << "10 s after the wait";
        EXPECT_FALSE(ModuleNew::Updating);
        checked = true;
    };
    onChooser = [&](OsUpdateChooser& chooser) {
        prompts.expectOpenFile(path);
        chooser.PushBut().click();
    };
    runUpdater();
    EXPECT_TRUE(checked);
    EXPECT_EQ(MIDI_Module::SYSEXSTR, image);
    EXPECT_TRUE(prompts.allShown());
}

TEST_F(OsUpdater, EarlyClosesAndAFailedSendEndTheUpdate)
{
    // A new file each run: each update replaces the image of the one before.
    const std::vector<std::string> images = { twoMessageUpdate(0), twoMessageUpdate(40), twoMessageUpdate(80) };
    int run = 0;
    onTransfer = [&](OsUpdateTransfer& window) {
        ++run;
        window.StartCom().click();
        // Run 1 closes at 200 ms, before the 500 ms tick; the further 1000 ms proves the send
        // never starts.
        if (run == 1) {
            passTime(200);
            window.close();
            passTime(1000);
            EXPECT_TRUE(world.sentBytes().empty()) << "closed before the tick";
            EXPECT_FALSE(ModuleNew::Updating);
            return;
        }
        // Run 2 closes after the tick, during the 30 s wait: the window goes at once and TimerE
        // stops.
        if (run == 2) {
            passTime(500);
            ASSERT_TRUE(window.TimerE().isActive());
            window.close();
            EXPECT_FALSE(window.isVisible()) << "closed during the wait, at once";
            EXPECT_FALSE(window.TimerE().isActive());
            EXPECT_FALSE(ModuleNew::Updating);
            // Run 2 has sent its 90 bytes; the record is emptied so run 3's count holds only its
            // own pieces.
            world.clearRecord();
            return;
        }
        // The fifth send fails, so four 3-byte pieces, 12 bytes, go out before it.
        world.failSendNumber(5);
        prompts.expectMessage();
        passTime(500);
        EXPECT_EQ(world.sentBytes().size(), 12u) << "the pieces before the failure stay sent";
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_TRUE(prompts.shown().back().text.startsWith("Sending failed: "))
            << prompts.shown().back().text.toStdString();
        // After a failure the Exit button shows again so the user can leave the window.
        EXPECT_FALSE(window.PushButton1().isHidden());
        EXPECT_EQ(window.PushButton1().text(), "Exit");
        EXPECT_FALSE(ModuleNew::Updating);
        window.PushButton1().click();
        EXPECT_FALSE(window.isVisible());
    };
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QString path = file(QString("os%1.syx").arg(i), images[i]);
        // Reassigned each pass; the lambda holds path by reference, which stays alive because
        // runUpdater is called in the same pass.
        onChooser = [&](OsUpdateChooser& chooser) {
            prompts.expectOpenFile(path);
            chooser.PushBut().click();
            EXPECT_FALSE(chooser.isVisible());
        };
        runUpdater();
        EXPECT_EQ(MIDI_Module::SYSEXSTR, images[i]);
    }
    EXPECT_EQ(run, 3);
    EXPECT_TRUE(prompts.allShown());
}

TEST_F(OsUpdater, AnEmptyImageSaysNothingLoadedAndCloses)
{
    // With no image loaded, showModal only says so; M_UP() is called only when exists() is true.
    MIDI_Module::SYSEXSTR.clear();
    prompts.expectMessage("Nothing loaded...");
    OsUpdateTransfer::showModal();
    EXPECT_FALSE(OsUpdateTransfer::exists() && M_UP().isVisible());
}

class OsUpdaterWithoutOutput : public OsUpdater {
protected:
    // No output port is opened, so Start has nowhere to send.
    OsUpdaterWithoutOutput()
        : OsUpdater(false)
    {
    }
};

TEST_F(OsUpdaterWithoutOutput, StartRefusesAndLeavesTheWindowReady)
{
    const QString path = file("os.syx", twoMessageUpdate());
    onTransfer = [&](OsUpdateTransfer& window) {
        // Expected before the click: the refusal appears and the window stays ready, Start enabled
        // and Cancel shown.
        prompts.expectMessage("No MIDI output is open. Choose the synthesizer's port in MIDI Setup first.");
        window.StartCom().click();
        EXPECT_TRUE(window.StartCom().isEnabled());
        EXPECT_FALSE(window.PushButton1().isHidden());
        EXPECT_EQ(window.PushButton1().text(), "Cancel");
        EXPECT_FALSE(ModuleNew::Updating);
        passTime(1000);
        EXPECT_TRUE(world.sentBytes().empty());
    };
    onChooser = [&](OsUpdateChooser& chooser) {
        prompts.expectOpenFile(path);
        chooser.PushBut().click();
    };
    runUpdater();
    EXPECT_TRUE(prompts.allShown());
}

// Each window on the dark palette with no label cut off; pressing Start
// changes what the transfer window shows.
TEST_F(OsUpdater, TheWindowsAreDarkWithWholeLabelsAndStartShows)
{
    const QString path = file("os.syx", twoMessageUpdate());
    // Checks the grabbed size, a pixel near the corner with lightness under 128, and that no
    // label's text is wider in its font than the label; the image is returned so the ready and
    // armed looks can be compared.
    const auto check = [](QWidget& window, const QString& name, QSize size) {
        const QImage shot = window.grab().toImage();
        EXPECT_EQ(shot.size(), size) << name.toStdString();
        EXPECT_LT(shot.pixelColor(2, 2).lightness(), 128) << "the dark palette";
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << "cut off: " << label->text().toStdString();
        }
        return shot;
    };
    onTransfer = [&](OsUpdateTransfer& window) {
        const QImage ready = check(window, "ready", QSize(481, 119));
        window.StartCom().click();
        const QImage armed = check(window, "armed", QSize(481, 119));
        EXPECT_NE(armed, ready);
        window.close();
    };
    onChooser = [&](OsUpdateChooser& chooser) {
        check(chooser, "chooser", QSize(399, 111));
        prompts.expectOpenFile(path);
        chooser.PushBut().click();
    };
    runUpdater();
}

} // namespace
