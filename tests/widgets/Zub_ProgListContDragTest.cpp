/*
 * Tests dragging program rows between bank lists. SetUp fills a 10 x 99 program table with
 * programs named after their bank and slot, and records each program write through the
 * Bank_Module::writeProgram hook. makeList builds a list whose RunDrag hook stands in for the real
 * drag: it captures the drag's picture and payload, then calls whileDragging, so a test can run
 * DragOver and DropObject on a target list mid-drag. The tests cover a slot swap, which modifiers
 * start a drag, the source recorded by a plain release, and drops that must not swap.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ProgramListRows.h"
#include "widgets/Zub_ProgListCont.h"

#include <QDrag>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace GridTestSupport;
using namespace WidgetTestSupport;

namespace {

// One recorded program write: the trimmed name and the bank and slot it went to. The defaulted ==
// lets vectors of writes be compared whole.
struct Write {
    std::string name;
    std::int64_t bank;
    std::int64_t number;
    bool operator==(const Write&) const = default;
};

std::string nameAt(std::int64_t bank, std::int64_t program)
{
    // Reads the name in the shared table at this moment, so it shows the table after a swap.
    return Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)]->trimName();
}

// Bank lists as the bank page has them (a control array indexed by bank,
// each filled with its bank), the program writes recorded, and every drag
// run through a hook, since a real drag cannot run offscreen.
class SlotDragTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (std::int64_t b = 0; b < 10; ++b) {
            for (std::int64_t p = 0; p < 99; ++p) {
                // Names such as B0P40 show afterwards which slot's program ended up where.
                const std::string name = 'B' + std::to_string(b) + "P" + std::to_string(p);
                Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)]
                    = program(name.c_str(), 1);
            }
        }
        // The lambda captures the fixture, and the final flag is ignored.
        Bank_Module::writeProgram = [this](const TZ_program& program, std::int64_t bank, std::int64_t number, bool) {
            writes.push_back({ program.trimName(), bank, number });
        };
    }
    // Clears the hook so no later write reaches this fixture's destroyed vector.
    void TearDown() override { Bank_Module::writeProgram = nullptr; }

    std::unique_ptr<Zub_ProgListCont> makeList(std::int64_t index, std::int64_t bank)
    {
        auto list = std::make_unique<Zub_ProgListCont>();
        list->setGeometry(0, 0, 230, 399);
        // Index is the list's place in a control array, with -1 meaning outside one. It must be
        // set before open().
        list->Index = index;
        list->open();
        // Bank and program per row come from the list's own BN and PR vectors; at() throws on a
        // row outside them.
        list->get_Bank = [l = list.get()](int row) { return l->BN.at(static_cast<std::size_t>(row)); };
        list->get_Prog = [l = list.get()](int row) { return l->PR.at(static_cast<std::size_t>(row)); };
        list->Populate_Bank(bank);
        list->RunDrag = [this](QDrag& drag) {
            pictures.push_back(drag.pixmap().toImage());
            payloads.push_back(drag.mimeData()->data(ProgramDragData::kMimeType));
            // While the drag runs, Bank_Module::DPR must point at it.
            EXPECT_TRUE(Bank_Module::DPR == &drag);
            if (whileDragging)
                whileDragging(drag);
        };
        return list;
    }

    void rowDrag(Zub_ProgListCont& list, QPoint at, Qt::KeyboardModifiers modifiers)
    {
        clock.apart();
        press(list, at, Qt::LeftButton, modifiers);
        // A small move, then a larger one, while the button and modifiers are held, then a release
        // where the drag ended.
        drag(list, at + QPoint(5, 8));
        drag(list, at + QPoint(30, 40));
        release(list, at + QPoint(30, 40));
    }

    PressClock clock;
    std::vector<Write> writes;
    std::vector<QImage> pictures;
    std::vector<QByteArray> payloads;
    std::function<void(QDrag&)> whileDragging;
};

} // namespace

TEST_F(SlotDragTest, ARowDraggedWithAModifierOntoAnotherBankListSwapsTheSlots)
{
    auto bank0 = makeList(0, 0);
    auto bank9 = makeList(9, 9);
    // Rows are 48 px tall here, so y 2 * 48 + 10 at position 38 is row 40.
    bank0->SetPosition(38); // row 40 is the third row shown
    QImage unselectedRow;
    whileDragging = [&](QDrag& drag) {
        // Captured mid-drag to compare with the drag picture, which shows row 40 as unselected
        // even though the press selected it.
        unselectedRow = bank0->f_drawRow(40);
        bank9->DragOver(drag.mimeData(), true, 30, 2 * 48 + 10);
        EXPECT_EQ(Bank_Module::Exch_Bn_A, 0);
        EXPECT_EQ(Bank_Module::Exch_Pr_A, 40);
        EXPECT_EQ(Bank_Module::Exch_Bn_B, 9);
        EXPECT_EQ(Bank_Module::Exch_Pr_B, 2);
        bank9->DropObject(drag.mimeData(), true);
    };
    rowDrag(*bank0, { 40, 2 * 48 + 10 }, Qt::ControlModifier);

    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(payloads[0], QByteArray("Obj_Bank"));
    EXPECT_EQ(pictures[0].size(), QSize(210, 48));
    EXPECT_EQ(bank0->Row, 40);
    EXPECT_EQ(firstDifference(pictures[0].convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  unselectedRow.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
        "")
        << "the unselected row";
    EXPECT_NE(pictures[0].pixel(150, 10), qRgb(0, 120, 215));

    // The swap writes the source's program to bank 9 slot 2 first, then bank 9's program back to
    // bank 0 slot 40, and DPR is cleared once the drag ends.
    EXPECT_EQ(writes, std::vector<Write>({ { "B0P40", 9, 2 }, { "B9P2", 0, 40 } })) << "the target written first";
    EXPECT_EQ(nameAt(0, 40), "B9P2");
    EXPECT_EQ(nameAt(9, 2), "B0P40");
    EXPECT_TRUE(Bank_Module::DPR.isNull());
}

TEST_F(SlotDragTest, OptionShiftOrCommandArmsTheDragAPlainOrMetaPressNever)
{
    const struct {
        Qt::KeyboardModifiers modifiers;
        std::size_t drags;
    } cases[] = { { Qt::NoModifier, 0 }, { Qt::AltModifier, 1 }, { Qt::ShiftModifier, 1 }, { Qt::ControlModifier, 1 },
        { Qt::MetaModifier, 0 } };
    for (const auto& c : cases) {
        auto list = makeList(3, 3);
        pictures.clear();
        rowDrag(*list, { 40, 60 }, c.modifiers);
        // Alt, Shift and Control start a drag, while no modifier or Meta does not. The press
        // selects row 1 either way, and with no drop nothing is written.
        EXPECT_EQ(pictures.size(), c.drags) << c.modifiers.toInt();
        EXPECT_EQ(list->Row, 1);
    }
    EXPECT_TRUE(writes.empty());
}

TEST_F(SlotDragTest, AReleaseWithoutADragRecordsTheSource)
{
    auto list = makeList(4, 4);
    clock.apart();
    press(*list, { 40, 3 * 48 + 5 });
    release(*list, { 40, 3 * 48 + 5 });
    // A plain release records this list's Index and the pressed row (3 * 48 + 5 is row 3) as the
    // exchange source.
    EXPECT_EQ(Bank_Module::Exch_Bn_A, 4);
    EXPECT_EQ(Bank_Module::Exch_Pr_A, 3);
}

TEST_F(SlotDragTest, DropsThatMustNotSwap)
{
    auto bank2 = makeList(2, 2);
    auto browser = makeList(-1, 5); // outside a control array
    const struct {
        const char* what;
        std::function<void(QDrag&)> during;
    } cases[] = {
        { "on its own slot",
            [&](QDrag& d) {
                // The drag starts on slot 0 of this same list, so hovering at y 10 targets the
                // source slot itself.
                bank2->DragOver(d.mimeData(), true, 30, 10);
                bank2->DropObject(d.mimeData(), true);
            } },
        { "onto a list outside an array",
            [&](QDrag& d) {
                browser->DragOver(d.mimeData(), true, 30, 60);
                browser->DropObject(d.mimeData(), true);
            } },
        { "data from another application",
            [&](QDrag& d) {
                bank2->DragOver(d.mimeData(), false, 30, 100);
                bank2->DropObject(d.mimeData(), false);
            } },
    };
    for (const auto& c : cases) {
        whileDragging = c.during;
        rowDrag(*bank2, { 40, 10 }, Qt::ShiftModifier);
        EXPECT_TRUE(writes.empty()) << c.what;
        EXPECT_EQ(nameAt(2, 0), "B2P0") << c.what;
    }

    // A text dragged in from another application changes nothing.
    std::unique_ptr<QMimeData> text(new QMimeData);
    text->setText("Obj_Bank");
    // A source is set first, so only the foreign text keeps DragOver from naming a target, and
    // Exch_Bn_B stays -1.
    Bank_Module::Exchange_SetSource_A(5, 5);
    bank2->DragOver(text.get(), false, 30, 100);
    bank2->DropObject(text.get(), false);
    EXPECT_EQ(Bank_Module::Exch_Bn_B, -1);
    EXPECT_TRUE(writes.empty());
}
