/*
 * Checks GroupPrgClass, a selector of one program among 10 banks of 99 programs in
 * Declaration_Module::QVM_PROG, with a second layer. It shows a bank and program label and the
 * program's name, steps programs with the wheel, toggles the layer with the wheel at its right
 * edge, opens a picker through ProgSelectHooks::ShowMe on a left press, and offers every program
 * in a context menu. Selections raise the Changed callback, which the fixture counts.
 */
#include "ScriptedPrompts.h"
#include "generators/engine/controls/GroupPrgClass.h"
#include "generators/engine/controls/ProgSelectHooks.h"
#include "model/Declaration_Module.h"
#include "model/TZ_program.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class SourceSelector : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named programs fill all 990 slots, since the label, the menu and the face read names
        // from them.
        for (std::size_t b = 0; b < 10; ++b) {
            for (std::size_t p = 0; p < 99; ++p) {
                auto program = std::make_shared<TZ_program>();
                program->Data = TZ_program::Image(1024, 0);
                program->SetNameA("Prog " + std::to_string(b) + "-" + std::to_string(p));
                Declaration_Module::QVM_PROG[b][p] = program;
            }
        }
        selector.resize(240, 22);
        // Index is what the selector passes to the picker.
        selector.Index = 7;
        selector.Changed = [this] { ++changed; };
        selector.open();
    }
    // Clears the picker hook so a test's capturing lambda does not outlive the test.
    void TearDown() override { ProgSelectHooks::ShowMe = nullptr; }

    void wheel(int x, int angle)
    {
        // Sends a wheel event at height 10 and the given x; a negative angle turns the wheel down.
        QWheelEvent event(QPointF(x, 10), selector.mapToGlobal(QPointF(x, 10)), QPoint(), QPoint(0, angle),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&selector, &event);
    }

    GroupPrgClass selector;
    int changed = 0;
};

TEST_F(SourceSelector, LabelsNameBankAndProgram)
{
    // Banks 0 to 4 read U1 to U5 and 5 to 9 read F1 to F5; programs show one higher in two digits,
    // so bank 8, program 41 gives F4 42.
    const std::tuple<int, int, const char*> labels[] = { { 0, 0, "U1 01" }, { 8, 41, "F4 42" }, { 2, 98, "U3 99" },
        { 4, 98, "U5 99" }, { 5, 0, "F1 01" }, { 6, 8, "F2 09" } };
    for (const auto& [bank, program, label] : labels) {
        selector.SelectItem(bank, program);
        EXPECT_EQ(selector.get_BankProg(), label);
    }
    EXPECT_EQ(selector.get_LayerName(), "A");
}

TEST_F(SourceSelector, WheelStepsOneProgramAcrossBanksWithoutWrapping)
{
    struct Case {
        int bank;
        int program;
        int angle;
        int x;
        int toBank;
        int toProgram;
        int changes;
    };
    // Down steps forward and up steps back, passing between program 98 and the next bank's 0; x
    // 202 is still left of the layer zone. The first and last slots do not wrap and raise nothing.
    const Case cases[] = {
        { 2, 98, -120, 20, 3, 0, 1 },
        { 7, 0, 120, 20, 6, 98, 1 },
        { 4, 98, -120, 20, 5, 0, 1 },
        { 5, 0, 120, 20, 4, 98, 1 },
        { 3, 40, -960, 202, 3, 41, 1 }, // a large turn is still one program
        { 9, 98, -120, 20, 9, 98, 0 },
        { 0, 0, 120, 20, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        selector.gBank = c.bank;
        selector.gProg = c.program;
        changed = 0;
        wheel(c.x, c.angle);
        EXPECT_EQ(selector.gBank, c.toBank) << c.bank << "/" << c.program;
        EXPECT_EQ(selector.gProg, c.toProgram) << c.bank << "/" << c.program;
        EXPECT_EQ(changed, c.changes) << c.bank << "/" << c.program;
    }
}

TEST_F(SourceSelector, WheelOverTheRightEdgeTogglesTheLayer)
{
    selector.SelectItem(3, 3);
    changed = 0;
    // From x 203 on the wheel toggles the layer either way and leaves bank and program as they
    // were.
    wheel(203, -120);
    EXPECT_EQ(selector.gLayer, 1);
    EXPECT_EQ(selector.get_LayerName(), "B");
    EXPECT_EQ(selector.get_BankProg(), "U4 04");
    EXPECT_EQ(changed, 1);
    wheel(239, 120);
    EXPECT_EQ(selector.gLayer, 0);
    EXPECT_EQ(changed, 2);
}

TEST_F(SourceSelector, PressOpensThePickerForItsIndex)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> opened;
    // Records each mode and index the picker is opened with.
    ProgSelectHooks::ShowMe = [&](std::int64_t mode, std::int64_t index) { opened.emplace_back(mode, index); };
    QTest::mouseClick(&selector, Qt::LeftButton, {}, QPoint(10, 10));
    // Even over the layer zone a press only opens the picker, with mode 2 and Index 7, and raises
    // no Changed.
    QTest::mouseClick(&selector, Qt::LeftButton, {}, QPoint(230, 10));
    EXPECT_EQ(opened, (std::vector<std::pair<std::int64_t, std::int64_t>> { { 2, 7 }, { 2, 7 } }));
    EXPECT_EQ(selector.gLayer, 0);
    EXPECT_EQ(changed, 0);
}

TEST_F(SourceSelector, ContextMenuListsEveryProgramByBank)
{
    ScriptedPrompts prompts;
    // 204 is the tag of bank 2's fifth item, so the choice lands on bank 2, program 4.
    prompts.expectPopUpMenuTree(204);
    QTest::mouseClick(&selector, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(selector.gBank, 2);
    EXPECT_EQ(selector.gProg, 4);
    EXPECT_EQ(selector.get_BankProg(), "U3 05");
    EXPECT_EQ(changed, 1);

    ASSERT_TRUE(Declaration_Module::BaseMenu.has_value());
    const MenuEntry& root = *Declaration_Module::BaseMenu;
    ASSERT_EQ(root.entries.size(), 10u);
    // Bank captions carry a trailing space.
    EXPECT_EQ(root.entries[0].text, "Bank U1 ");
    EXPECT_EQ(root.entries[9].text, "Bank F5 ");
    for (const MenuEntry& bank : root.entries)
        EXPECT_EQ(bank.entries.size(), 99u);
    const MenuEntry& fifth = root.entries[2].entries[4];
    // Item text is the bank label, P and the one-based program, two spaces, then the name.
    EXPECT_EQ(fifth.text, "U3 P5  " + Declaration_Module::QVM_PROG[2][4]->Name());
    EXPECT_EQ(fifth.tag, 204);
    EXPECT_EQ(root.entries[6].entries[2].text.substr(0, 7), "F2 P3  ");

    // Names are read at each opening; a dismissed menu changes nothing.
    Declaration_Module::QVM_PROG[2][4]->SetNameA("Renamed");
    prompts.expectPopUpMenuTree(Prompts::kNoChoice);
    QTest::mouseClick(&selector, Qt::RightButton, {}, QPoint(10, 10));
    // The second opening rebuilt the menu, reading the new name padded with spaces.
    EXPECT_EQ(Declaration_Module::BaseMenu->entries[2].entries[4].text, "U3 P5  Renamed             ");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(selector.get_BankProg(), "U3 05");
}

TEST_F(SourceSelector, SelectItemKeepsToTheBanks)
{
    selector.SelectItem(0, 0);
    EXPECT_EQ(changed, 1); // even when nothing changed
    // Out-of-range banks or programs are ignored and raise no Changed.
    const std::pair<int, int> outside[] = { { 10, 0 }, { 3, 99 }, { -1, 5 }, { 2, -1 } };
    for (const auto& [bank, program] : outside)
        selector.SelectItem(bank, program);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(selector.get_BankProg(), "U1 01");
}

TEST_F(SourceSelector, FaceShowsLabelAndName)
{
    selector.SelectItem(8, 41);
    QImage face = selector.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(face.size(), QSize(240, 22));
    // Corners in the border grey, and a black interior at (3,3).
    EXPECT_EQ(face.pixel(0, 0) & 0xFFFFFF, 0xAAAAAAu);
    EXPECT_EQ(face.pixel(239, 21) & 0xFFFFFF, 0xAAAAAAu);
    EXPECT_EQ(face.pixel(3, 3) & 0xFFFFFF, 0x000000u);
    int label = 0;
    int name = 0;
    for (int y = 1; y < 21; ++y) {
        for (int x = 1; x < 239; ++x) {
            const QRgb c = face.pixel(x, y) & 0xFFFFFF;
            // Light-grey label pixels left of x 60 and white name pixels from 60 on show both
            // texts were drawn in their places.
            if (c == 0xCCCCCC && x < 60)
                ++label;
            if (c == 0xFFFFFF && x >= 60)
                ++name;
        }
    }
    EXPECT_GT(label, 10);
    EXPECT_GT(name, 10);
}

} // namespace
