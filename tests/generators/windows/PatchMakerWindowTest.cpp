// The patch maker window: its layout, activation, the section and voice
// choices with their single delayed dump, the locks, the status strip, the
// buttons, closing, bad sources and the way in from the menu and the picker.
#include "PatchMakerTestFixture.h"

#include "controls/OLEDClass.h"
#include "controls/ZubVirCont.h"
#include "editor/EditXWindow.h"
#include "generators/windows/PM_lock_Class.h"
#include "generators/windows/PatchMakerArtwork.h"
#include "generators/windows/PatchMakerSelector.h"
#include "generators/windows/PatchMakerSetup.h"
#include "generators/windows/PatchMakerWindow.h"
#include "generators/windows/Single_Class.h"
#include "library/ProgramPickTargets.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "model/UndoClass.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "shell/OneShotTimer.h"
#include "widgets/Back_Module.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <set>

namespace {

// The selector indexes the tests use for the glide, sequencer and distortion groups.
constexpr int kGlide = 13;
constexpr int kSequencer = 18;
constexpr int kDistortion = 6;

std::int64_t shown(std::int64_t byte)
{
    return Vozavor_DI1_Module::ParV[static_cast<std::size_t>(byte)]->xValue;
}

QString stored(std::int64_t bank, std::int64_t program)
{
    const std::string name
        = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)]->Name();
    // The name is read as Latin-1, one character per byte, so its size is the stored byte count.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The bytes in which two images differ.
std::set<std::size_t> differing(const Bytes& a, const Bytes& b)
{
    std::set<std::size_t> bytes;
    // Only the length both images share is compared.
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
        if (a[k] != b[k])
            bytes.insert(k);
    }
    return bytes;
}

std::set<std::size_t> range(std::size_t first, std::size_t last)
{
    std::set<std::size_t> bytes;
    for (std::size_t k = first; k <= last; ++k)
        bytes.insert(k);
    return bytes;
}

QImage stripBackground()
{
    // The piece of the panel background under the status strip, in the format StatPic is compared
    // in.
    return Back_Module::ParGBack.copy(PatchMakerWindow::kStrip).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(PatchMakerTest, IsLaidOutAsItsPanelWithTheSpareHiddenAndTheStripAPieceOfTheBackground)
{
    PatchMakerWindow& w = window();
    EXPECT_EQ(w.windowTitle(), "Patch Maker");
    EXPECT_EQ(w.size(), QSize(719, 491));
    // Equal minimum and maximum sizes fix the window at 719 by 491.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));

    struct Place {
        int index;
        std::int64_t code;
        QPoint at;
        QString label;
    };
    for (const Place& p : std::vector<Place> { { 0, 0, { 95, 114 }, "Voice" }, { 4, 6, { 96, 274 }, "Effect 1" },
             { 8, 10, { 96, 376 }, "High Pass Fi;t" }, { 11, 7, { 459, 199 }, "LFO" },
             { 14, 15, { 459, 250 }, "Miscellaneous " }, { 18, 22, { 459, 354 }, "Sequencer" },
             { 19, 21, { 112, 469 }, "Spare" } }) {
        SCOPED_TRACE(p.index);
        PatchMakerSelector* selector = w.GroupPrgA(p.index);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->geometry(), QRect(p.at, QSize(240, 22)));
        EXPECT_EQ(selector->GroupType, p.code);
        QLabel& label = p.index == 0 ? w.STL() : *w.LayerLab(p.index);
        EXPECT_EQ(label.text(), p.label);
        // Each label stands at its selector's y, except for 14 at 248 and 19 at 467. Selector 19,
        // the spare, is hidden along with its label.
        EXPECT_EQ(label.y(), p.index == 14 ? 248 : p.index == 19 ? 467 : p.at.y());
        EXPECT_EQ(selector->isHidden(), p.index == 19);
        EXPECT_EQ(label.isHidden(), p.index == 19);
    }
    // Index 20 is past the last selector and returns null.
    EXPECT_EQ(w.GroupPrgA(20), nullptr);
    EXPECT_EQ(w.LayerLab(4)->x(), 8);
    EXPECT_EQ(w.LayerLab(11)->x(), 372);

    EXPECT_EQ(w.OLED().geometry(), QRect(95, 3, 240, 70));
    EXPECT_EQ(w.StatH().geometry(), QRect(399, 33, 324, 28));
    EXPECT_EQ(w.StatH().text(), "Use mouse wheel and pop-up menus to set changes.");
    EXPECT_FALSE(w.StatH().isHidden());
    const std::vector<std::pair<QRect, QString>> buttons = { { { 606, 437, 60, 18 }, "CLOSE" },
        { { 529, 3, 80, 18 }, "WRITE" }, { { 399, 3, 120, 18 }, "ADD TO LIBRARY" } };
    // Buttons 0, 1 and 2 are close, write and add to library, all in the silver 18 style.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ZubBut& button = *w.ButF(static_cast<std::int64_t>(i));
        EXPECT_EQ(button.geometry(), buttons[i].first);
        EXPECT_EQ(button.Caption, buttons[i].second);
        EXPECT_EQ(button.Style, ZubBut::kStyleSilver18);
        EXPECT_EQ(button.CommandFlag, ZubBut::kRaiseChanged);
    }

    struct Value {
        Single_Class& control;
        PM_lock_Class& lock;
        QRect canvas;
        std::int64_t byte;
        std::int64_t nrpn;
    };
    // For each control the table gives its canvas, its edit-buffer byte and its NRPN. The control
    // records the canvas position as ParentLeft and ParentTop.
    for (const Value& v : std::vector<Value> { { w.VOLX(), w.VOLX_L(), { 347, 114, 68, 73 }, 27, 62 },
             { w.ARPX(), w.ARPX_L(), { 623, 125, 65, 50 }, 91, 160 },
             { w.BPMX(), w.BPMX_L(), { 543, 114, 68, 73 }, 87, 167 } }) {
        SCOPED_TRACE(v.byte);
        EXPECT_EQ(v.control.geometry(), v.canvas);
        ASSERT_NE(v.control.XarV(), nullptr);
        EXPECT_EQ(v.control.XarV()->xIndex, v.byte);
        EXPECT_EQ(v.control.XarV()->NRPN, v.nrpn);
        EXPECT_EQ(v.control.XarV()->ParentLeft, v.canvas.x());
        EXPECT_EQ(v.control.XarV()->ParentTop, v.canvas.y());
        // On the canvas's top-right corner.
        EXPECT_EQ(v.lock.geometry(), QRect(v.canvas.right() - 11, v.canvas.y(), 12, 12));
        EXPECT_FALSE(v.lock.ON());
    }
    // StatPic starts as the 624 by 14 piece of background under the strip, with no text on it.
    EXPECT_EQ(w.StatPic.size(), QSize(624, 14));
    EXPECT_EQ(w.StatPic.convertToFormat(QImage::Format_ARGB32_Premultiplied), stripBackground());
    EXPECT_FALSE(w.TimerSend().isActive());
}

TEST_F(PatchMakerTest, ActivationShowsTheEditBufferAndTheEditorsValuesSendingNothing)
{
    PatchMakerWindow& w = window();
    // What the editor shows, not what the edit buffer holds.
    Vozavor_DI1_Module::ParV[27]->xValue = 101;
    Vozavor_DI1_Module::ParV[91]->xValue = 1;
    Vozavor_DI1_Module::ParV[87]->xValue = 199;
    w.ShowMe();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    EXPECT_EQ(w.OLED().CurSndT, "Edit buffer");
    EXPECT_EQ(w.OLED().CurSndC, QString::fromStdString(Declaration_Module::EVL_EDIT.Category()));
    EXPECT_EQ(w.OLED().CurSndN, "");
    EXPECT_EQ(w.VOLX().XarV()->xValue, 101);
    EXPECT_EQ(w.ARPX().XarV()->xValue, 1);
    EXPECT_EQ(w.BPMX().XarV()->xValue, 199);
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_TRUE(w.hasFocus());
}

TEST_F(PatchMakerTest, AGlideChoiceByItsMenuCopiesThreeBytesAndOneDumpFollowsAt200Ms)
{
    PatchMakerWindow& w = window();
    const Bytes before = imageOf(Declaration_Module::EVL_EDIT);
    // An undo entry is added so the test can show the undo list emptied (Count -1) by the time the
    // dump goes.
    DI1_Module::UNDO_PAR.Add(UndoClass::kParameter, 27, 5, "Prog Volume");
    ASSERT_GE(DI1_Module::UNDO_PAR.Count, 0);

    // The menu's answer 104 leads to bank index 1, program 4, read back as U2 05.
    prompts.expectPopUpMenuTree(104);
    rightPress(*w.GroupPrgA(kGlide), { 50, 10 });
    EXPECT_EQ(w.GroupPrgA(kGlide)->get_BankProg(), "U2 05");
    const Bytes after = imageOf(Declaration_Module::EVL_EDIT);
    std::set<std::size_t> glide;
    // Only bytes 14 to 16 make up the glide group. The source must differ in at least two of them,
    // or the copy would show little.
    for (std::size_t k : differing(before, imageOf(slot(1, 4))))
        if (k >= 14 && k <= 16)
            glide.insert(k);
    ASSERT_GE(glide.size(), 2u);
    EXPECT_EQ(differing(before, after), glide);
    for (std::size_t k : range(14, 16))
        EXPECT_EQ(after[k], imageOf(slot(1, 4))[k]) << k;
    EXPECT_EQ(w.Stat_Caption, "Replace glide group  with parameters from  U2 05 " + stored(1, 4));
    EXPECT_EQ(stored(1, 4).size(), 20);

    // Nothing goes out at 199 ms. The 200th ms fires the dump, hides the StatH hint and stops the
    // timer.
    passTime(199);
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_FALSE(w.StatH().isHidden());
    passTime(1);
    ASSERT_EQ(dumpsSent(), std::vector<Bytes> { dumpOf(Declaration_Module::EVL_EDIT) });
    EXPECT_EQ(dumpsSent()[0].size(), 1182u);
    EXPECT_FALSE(sentOtherThanSysex());
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), after);
    for (std::int64_t byte : { 14, 15, 16 })
        EXPECT_EQ(shown(byte), after[static_cast<std::size_t>(byte)]) << byte;
    EXPECT_EQ(DI1_Module::UNDO_PAR.Count, -1);
    EXPECT_TRUE(w.StatH().isHidden());
    EXPECT_FALSE(w.TimerSend().isActive());

    // The hint stays away.
    w.GroupPrgA(kGlide)->SelectItem(2, 0);
    passTime(200);
    EXPECT_TRUE(w.StatH().isHidden());
}

TEST_F(PatchMakerTest, TheSequencerCopiesItsStepsButNotTheLengthAndTheDistortionCopiesNothing)
{
    struct Case {
        int selector;
        std::set<std::size_t> bytes; // where the source's differences may land
        QString text;
    };
    // The sequencer has no group name, and no definition is in group 5.
    const std::vector<Case> cases = {
        { kSequencer, range(128, 319), "Replace  group  with parameters from  U4 31 " },
        { kDistortion, {}, "Replace distort group  with parameters from  U4 31 " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        PatchMakerWindow& w = window();
        const Bytes before = imageOf(Declaration_Module::EVL_EDIT);
        const std::set<std::size_t> source = differing(before, imageOf(slot(3, 30)));
        // Byte 95 must differ in the source, so that leaving it uncopied is really tested.
        ASSERT_EQ(source.count(95), 1u);
        std::set<std::size_t> expected;
        for (std::size_t k : source)
            if (c.bytes.count(k) != 0)
                expected.insert(k);
        // This guards the case: the sequencer must have source differences to land, and the
        // distortion none.
        EXPECT_EQ(expected.empty(), c.bytes.empty());

        w.GroupPrgA(c.selector)->SelectItem(3, 30);
        EXPECT_EQ(differing(before, imageOf(Declaration_Module::EVL_EDIT)), expected);
        EXPECT_EQ(w.Stat_Caption, c.text + stored(3, 30));
        EXPECT_TRUE(w.TimerSend().isActive());
        // The window is discarded and the edit buffer restored, so the next case starts from the
        // same image.
        PatchMakerWindow::discard();
        Declaration_Module::EVL_EDIT.SetData(before);
    }
}

TEST_F(PatchMakerTest, AVoiceTakesAllButNameAndCategorySetsEverySectionToItAndEndsInOneDump)
{
    PatchMakerWindow& w = window();
    const Bytes before = imageOf(Declaration_Module::EVL_EDIT);
    // The voice is copied whole except bytes 106 to 126, which keep the edit buffer's own values.
    Bytes expected = imageOf(slot(2, 7));
    for (std::size_t k = 106; k <= 126; ++k)
        expected[k] = before[k];
    ASSERT_NE(expected, before);

    clock.set(1000);
    w.GroupPrgA(0)->SelectItem(2, 7);
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), expected);
    for (int i = 0; i < PatchMakerWindow::kSelectors; ++i) {
        EXPECT_EQ(w.GroupPrgA(i)->gBank, 2) << i;
        EXPECT_EQ(w.GroupPrgA(i)->gProg, 7) << i;
    }
    EXPECT_EQ(w.Stat_Caption, "Replace with Voice  form: U3 08 " + stored(2, 7));
    // The dump falls due at 1200, which is 200 ms after the clock's 1000.
    EXPECT_EQ(w.TimerSend().dueAt(), std::optional<std::int64_t>(1200));
    EXPECT_TRUE(world->sentBytes().empty());
    passTime(200);
    EXPECT_EQ(dumpsSent(), std::vector<Bytes> { dumpOf(Declaration_Module::EVL_EDIT) });
    EXPECT_FALSE(sentOtherThanSysex());
}

TEST_F(PatchMakerTest, WheelStepsInsideTheDelayCopyAtEveryStepAndOneDumpFollowsTheLast)
{
    PatchMakerWindow& w = window();
    PatchMakerSelector& glide = *w.GroupPrgA(kGlide);
    // Each wheel step copies its program at once and starts the 200 ms delay again. The steps come
    // 20 ms apart.
    for (int step = 1; step <= 8; ++step) {
        wheel(glide, { 50, 10 }, 1);
        EXPECT_EQ(glide.gProg, step);
        for (std::size_t k : range(14, 16))
            EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT)[k], imageOf(slot(0, step))[k]) << step;
        passTime(20);
    }
    // The last step came at 140 ms: its 200 ms run to 340.
    passTime(179);
    EXPECT_TRUE(world->sentBytes().empty());
    passTime(1);
    EXPECT_EQ(dumpsSent().size(), 1u);
    passTime(1000);
    EXPECT_EQ(dumpsSent().size(), 1u);
}

TEST_F(PatchMakerTest, AddToLibraryBeforeTheSendTakesTheChangedProgramAndWriteOpensTheWriteDialog)
{
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
    PatchMakerWindow& w = window();
    w.GroupPrgA(0)->SelectItem(4, 50);
    const Bytes changed = imageOf(Declaration_Module::EVL_EDIT);
    const std::int64_t category = changed[106];
    const std::int64_t held = NewLibrary_Module::PLIB->getCatSize(category);
    // The library receives the changed edit buffer before any dump is sent.
    click(*w.ButF(PatchMakerWindow::kAddToLibrary), { 5, 5 });
    ASSERT_EQ(NewLibrary_Module::PLIB->getCatSize(category), held + 1);
    EXPECT_EQ(NewLibrary_Module::PLIB->getItem(held, category), changed);
    EXPECT_TRUE(world->sentBytes().empty());

    int writes = 0;
    ModPop::namedCommandActions.add("Write", [&writes] { ++writes; });
    click(*w.ButF(PatchMakerWindow::kWrite), { 5, 5 });
    EXPECT_EQ(writes, 1);
    // Write leaves the pending send armed.
    EXPECT_TRUE(w.TimerSend().isActive());
    NewLibrary_Module::PLIB.reset();
}

TEST_F(PatchMakerTest, ClosingSendsAPendingChangeFirstAndTheNextAccessBuildsAFreshWindow)
{
    // The window is closed two ways: by its CLOSE button and by a plain close call.
    const std::vector<std::pair<const char*, std::function<void(PatchMakerWindow&)>>> roads = {
        { "CLOSE",
            [](PatchMakerWindow& w) {
                click(*w.ButF(PatchMakerWindow::kClose), { 5, 5 });
            } },
        { "close box", [](PatchMakerWindow& w) { w.close(); } },
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.first);
        clearSent();
        PatchMakerWindow& w = window();
        w.show();
        w.GroupPrgA(kGlide)->SelectItem(5, 20);
        // The layer is set to B so the fresh window can be seen to start again on A.
        w.GroupPrgA(kGlide)->gLayer = 1;
        w.ARPX_L().setON(true);
        w.Stat(QStringLiteral("something"));
        road.second(w);
        EXPECT_EQ(dumpsSent(), std::vector<Bytes> { dumpOf(Declaration_Module::EVL_EDIT) });
        EXPECT_FALSE(PatchMakerWindow::exists());
        // Nothing is left to fire.
        passTime(1000);
        EXPECT_EQ(dumpsSent().size(), 1u);

        PatchMakerWindow& fresh = window();
        for (int i = 0; i < PatchMakerWindow::kSelectors; ++i) {
            EXPECT_EQ(fresh.GroupPrgA(i)->get_BankProg(), "U1 01") << i;
            EXPECT_EQ(fresh.GroupPrgA(i)->get_LayerName(), "A") << i;
        }
        for (PM_lock_Class* lock : { &fresh.VOLX_L(), &fresh.ARPX_L(), &fresh.BPMX_L() })
            EXPECT_FALSE(lock->ON());
        EXPECT_FALSE(fresh.StatH().isHidden());
        EXPECT_EQ(fresh.Stat_Caption, "");
        EXPECT_FALSE(fresh.TimerSend().isActive());
        // Closing with nothing pending sends nothing.
        clearSent();
        fresh.close();
        EXPECT_TRUE(world->sentBytes().empty());
        // Pending deferred deletes are delivered so that the closed window is gone before the next
        // round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PatchMakerTest, LocksPutTheirValuesFromBeforeTheReplacementBackAfterTheDump)
{
    struct Case {
        const char* name;
        // A pointer to the accessor for the case's lock.
        PM_lock_Class& (PatchMakerWindow::*lock)() const;
        std::size_t byte;
        int nrpn;
        std::uint8_t editBuffer;
        std::uint8_t source;
    };
    const std::vector<Case> cases = {
        { "arpeggiator", &PatchMakerWindow::ARPX_L, 91, 160, 0, 1 },
        { "volume", &PatchMakerWindow::VOLX_L, 27, 62, 40, 110 },
        { "tempo", &PatchMakerWindow::BPMX_L, 87, 167, 200, 90 },
    };
    for (const Case& c : cases) {
        for (const bool on : { true, false }) {
            SCOPED_TRACE(std::string(c.name) + (on ? " locked" : " unlocked"));
            Declaration_Module::EVL_EDIT.image()[c.byte] = c.editBuffer;
            Declaration_Module::EVL_EDIT.Display_Sound();
            // The source slot's byte is made different from the edit buffer's, so the lock's
            // effect can be seen.
            slot(6, 6).image()[c.byte] = c.source;
            PatchMakerWindow& w = window();
            (w.*c.lock)().setON(on);
            clearSent();
            w.GroupPrgA(0)->SelectItem(6, 6);
            // The image right after the replacement, which the dump must carry.
            TZ_program replaced;
            replaced.SetData(imageOf(Declaration_Module::EVL_EDIT));
            EXPECT_EQ(replaced.image()[c.byte], c.source);
            passTime(200);

            // The dump carries the replaced value; the lock's change follows it.
            EXPECT_EQ(dumpsSent(), std::vector<Bytes> { dumpOf(replaced) });
            // A locked control gets back the edit buffer's value from before the replacement and
            // sends it as one NRPN after the dump. An unlocked one keeps the source's value and
            // sends nothing.
            const std::uint8_t kept = on ? c.editBuffer : c.source;
            EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT)[c.byte], kept);
            EXPECT_EQ(shown(static_cast<std::int64_t>(c.byte)), kept);
            const std::vector<Nrpn> after = nrpnsAfterLastDump();
            if (on)
                EXPECT_EQ(after, (std::vector<Nrpn> { { c.nrpn, c.editBuffer } }));
            else
                EXPECT_TRUE(after.empty());
            PatchMakerWindow::discard();
        }
    }
}

TEST_F(PatchMakerTest, HoverTextsNameTheSourceAndLeavingEmptiesTheStrip)
{
    PatchMakerWindow& w = window();
    w.GroupPrgA(kGlide)->SelectItem(1, 4);
    // Layer 1 makes the hover text name voice B.
    w.GroupPrgA(kGlide)->gLayer = 1;
    const auto enter = [](QWidget& widget) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&widget, &event);
    };
    const auto leave = [](QWidget& widget) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&widget, &event);
    };
    enter(*w.GroupPrgA(kGlide));
    EXPECT_EQ(w.Stat_Caption, "Replace glide group with paramers from voice B U2 05 " + stored(1, 4));
    leave(*w.GroupPrgA(kGlide));
    // Leaving empties the caption and returns StatPic to the bare background.
    EXPECT_EQ(w.Stat_Caption, "");
    EXPECT_EQ(w.StatPic.convertToFormat(QImage::Format_ARGB32_Premultiplied), stripBackground());
    enter(*w.GroupPrgA(0));
    EXPECT_EQ(w.Stat_Caption, "Replace current Voice with the Voice form: U1 01 " + stored(0, 0));

    // The text is drawn in E5E5E5 from x 2, resting on baseline 10, and the
    // window shows the strip at (110, 92).
    const QImage strip = w.StatPic.convertToFormat(QImage::Format_RGB32);
    int left = strip.width();
    int bottom = -1;
    int brightest = 0;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb p = strip.pixel(x, y) & 0xFFFFFF;
            brightest = std::max(brightest, static_cast<int>(p));
            // Only the first 12 columns, with grey above 110, are searched for the first letter's
            // left column and lowest row.
            if (x < 12 && qGray(p) > 110) {
                left = std::min(left, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(brightest, 0xE5E5E5);
    // The first letter's side bearing may leave column 2 clear.
    EXPECT_GE(left, 2);
    EXPECT_LE(left, 3);
    // Row 9 is the last row above baseline 10.
    EXPECT_EQ(bottom, 9);
    w.show();
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = shot.copy(PatchMakerWindow::kStrip);
    // The strip runs past the window's right edge.
    const int inside = PatchMakerWindow::kWidth - PatchMakerWindow::kStrip.x();
    EXPECT_EQ(shown.copy(0, 0, inside, strip.height()), strip.copy(0, 0, inside, strip.height()));
}

TEST_F(PatchMakerTest, ASourceSlotWithoutAWholeProgramChangesNothingArmsNothingAndKeepsTheStrip)
{
    struct Case {
        const char* name;
        std::shared_ptr<TZ_program> program;
    };
    auto noImage = std::make_shared<TZ_program>();
    auto shortImage = std::make_shared<TZ_program>();
    // A 500-entry image, short of a whole program.
    shortImage->Data = TZ_program::Image(500, 7);
    const std::vector<Case> cases = { { "no program", nullptr }, { "no image", noImage }, { "short", shortImage } };
    for (const Case& c : cases) {
        for (const int selector : { kGlide, 0 }) {
            SCOPED_TRACE(std::string(c.name) + " on selector " + std::to_string(selector));
            // Both the glide selector and the voice selector are tried on each bad source.
            Declaration_Module::QVM_PROG[1][4] = c.program;
            PatchMakerWindow& w = window();
            w.Stat(QStringLiteral("as it was"));
            const Bytes before = imageOf(Declaration_Module::EVL_EDIT);
            w.GroupPrgA(selector)->SelectItem(1, 4);
            EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), before);
            EXPECT_FALSE(w.TimerSend().isActive());
            EXPECT_EQ(w.Stat_Caption, "as it was");
            // The sequencer selector still stands at bank 0, so even a voice choice left the other
            // selectors alone.
            EXPECT_EQ(w.GroupPrgA(kSequencer)->gBank, 0);
            PatchMakerWindow::discard();
        }
    }
}

TEST_F(PatchMakerTest, ThePickerDeliversToItsSelectorAndAnAddressOutsideTheBanksIsIgnored)
{
    PatchMakerSetup::connect();
    ASSERT_FALSE(PatchMakerWindow::exists());
    // The first pick makes the window, sets the glide selector to bank 1, program 4, copies the
    // group and arms the send.
    ProgramPickTargets::patchMakerSource(kGlide, 1, 4);
    ASSERT_TRUE(PatchMakerWindow::exists());
    PatchMakerWindow& w = window();
    EXPECT_EQ(w.GroupPrgA(kGlide)->get_BankProg(), "U2 05");
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT)[15], imageOf(slot(1, 4))[15]);
    EXPECT_TRUE(w.TimerSend().isActive());
    passTime(200);

    const Bytes before = imageOf(Declaration_Module::EVL_EDIT);
    for (const auto& [bank, program] :
        std::vector<std::pair<int, int>> { { 10, 0 }, { 0, 99 }, { -1, 5 }, { 3, -1 } }) {
        ProgramPickTargets::patchMakerSource(kGlide, bank, program);
        EXPECT_EQ(w.GroupPrgA(kGlide)->get_BankProg(), "U2 05") << bank << " " << program;
    }
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), before);
    EXPECT_FALSE(w.TimerSend().isActive());
    // A selector index with no selector behind it throws MissingObjectError.
    EXPECT_THROW(ProgramPickTargets::patchMakerSource(20, 1, 4), MissingObjectError);
    ProgramPickTargets::patchMakerSource = nullptr;
}

TEST_F(PatchMakerTest, TypedKeysGoToTheNotePlayerAndAreReportedNotHandled)
{
    PatchMakerWindow& w = window();
    std::vector<std::string> keys;
    NotePlayerHooks::playNoteOn = [&keys](const std::string& key) {
        keys.push_back(key);
        return true;
    };
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(&w, &key);
    EXPECT_EQ(keys, std::vector<std::string> { "z" });
    EXPECT_FALSE(key.isAccepted());
    NotePlayerHooks::playNoteOn = nullptr;
}

TEST_F(PatchMakerTest, TheMenuItemShowsTheOneWindowNotModalExceptWhileTheSplashShows)
{
    PatchMakerSetup::connect();
    EditXWindow& main = EditX();
    main.ON_Intro = false;
    main.refreshMenuItems();
    QAction* item = main.menuItem(u"SoundGeneratorsPatchMaker");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Alt+P")));

    // While ON_Intro is set, triggering the item makes no window.
    main.ON_Intro = true;
    item->trigger();
    EXPECT_FALSE(PatchMakerWindow::exists());
    main.ON_Intro = false;
    item->trigger();
    ASSERT_TRUE(PatchMakerWindow::exists());
    PatchMakerWindow& w = window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(main.menuHandlers().lastResult(u"SoundGeneratorsPatchMaker"), std::optional<bool>(true));
    // A second trigger keeps the same window and sends nothing.
    item->trigger();
    EXPECT_EQ(&window(), &w);
    EXPECT_TRUE(world->sentBytes().empty());
    PatchMakerWindow::discard();
    EditXWindow::discard();
}

// How the window looks is its stored render; here what the render alone
// would not say: the closed padlock is told from the open ones.
TEST_F(PatchMakerTest, AClosedPadlockLooksOtherThanTheOpenOnes)
{
    PatchMakerWindow& w = window();
    Vozavor_DI1_Module::ParV[91]->xValue = 1;
    w.Event_Activate();
    w.GroupPrgA(0)->SelectItem(4, 50);
    // Only the arpeggiator is locked while the volume lock stays open, so the two lock areas of
    // the grab must differ.
    w.ARPX_L().setON(true);
    w.show();
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(719, 491));
    EXPECT_NE(shot.copy(w.ARPX_L().geometry()), shot.copy(w.VOLX_L().geometry()));
}

} // namespace
