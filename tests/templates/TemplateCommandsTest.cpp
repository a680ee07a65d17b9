/*
 * Tests the template window of each family through TemplateWindowFixture. It covers the LOAD FROM
 * and EDIT menus, loading from banks or files, the edit commands, saving, sending a template's
 * section and auto-send. Templates live in Seq_Module's collections. The window's grid shows them,
 * with Row as the selection and Rows as the count. Declaration_Module holds the program banks in
 * QVM_PROG, the edit buffer EVL_EDIT and the section clipboards. The prompts object answers
 * dialogs and pop-up menus in the order queued, and sentTraffic lists the outgoing messages as
 * text lines such as "nrpn 49=5".
 */
#include "TemplateWindowFixture.h"

#include "base/DOZ_FileTypes.h"
#include "model/Declaration_Module.h"
#include "model/EditMenuSections.h"
#include "model/ParameterTable.h"
#include "model/SectionClipboards.h"
#include "sysex/Seq_Module.h"
#include "templates/TemplateGridCont.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using Declaration_Module::EVL_EDIT;

namespace {

using Family = TemplateFamilyTable::Family;

// Menu_Item is read from index 1 through MenuItemsCount, so index 0 is not part of the returned
// list.
QStringList menuOf(const ZubBut& button)
{
    QStringList items;
    for (int i = 1; i <= button.MenuItemsCount; ++i)
        items << button.Menu_Item[static_cast<std::size_t>(i)];
    return items;
}

// Every bank slot a program of its own: bank b, slot p named "B<b> P<p>",
// the arpeggiator on only where `arpOn` says.
void fillBanks(const std::function<bool(int, int)>& arpOn)
{
    // Ten banks of 99 slots. The seed bank * 100 + slot + 1 gives each slot a distinct image; for
    // example, bank 2 slot 40 gets seed 241.
    for (int bank = 0; bank < 10; ++bank) {
        for (int slot = 0; slot < 99; ++slot) {
            auto program = std::make_shared<TZ_program>();
            program->SetData(TemplateWindowTest::templateImage(static_cast<unsigned>(bank * 100 + slot + 1), "x"));
            program->SetNameA('B' + std::to_string(bank) + " P" + std::to_string(slot));
            program->image()[91] = arpOn(bank, slot) ? 2 : 0;
            Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)] = program;
        }
    }
}

std::vector<std::string> namesIn(Family family)
{
    std::vector<std::string> names;
    // Uses a declaration as the loop condition, so the walk stops at the first null from
    // templateAt.
    for (std::int64_t k = 0; const auto t = Seq_Module::templateAt(family, k); ++k)
        names.push_back(t->trimName());
    return names;
}

} // namespace

// LOAD FROM items are numbered from 0: From File is 0 and the separator is 1. User Banks 1 to 5
// are 2 to 6 and Factory Banks 1 to 5 are 7 to 11. The arpeggiator adds a separator at 12 and
// Active Arp at 13, and the sequencer adds only the separator at 12.
TEST_F(TemplateWindowTest, TheMenusListFileBanksAndTheFamilysExtras)
{
    QStringList banks;
    for (const char* kind : { "User", "Factory" }) {
        for (int n = 1; n <= 5; ++n)
            banks << QStringLiteral("From %1 Bank %2").arg(QLatin1String(kind)).arg(n);
    }
    const QStringList common = QStringList { "From File...", "-" } + banks;
    EXPECT_EQ(menuOf(*window(Family::Filter).ButLoad()), common);
    const QStringList arpExtras { "-", "Active Arp from All Banks" };
    const QStringList sequencerExtras { "-" };
    EXPECT_EQ(menuOf(*window(Family::Arpeggiator).ButLoad()), common + arpExtras);
    EXPECT_EQ(menuOf(*window(Family::Sequencer).ButLoad()), common + sequencerExtras);
    for (Family family : { Family::Filter, Family::Arpeggiator, Family::Sequencer }) {
        TemplateWindow& w = window(family);
        EXPECT_EQ(menuOf(*w.ButEdit()), (QStringList { "Copy", "Paste", "-", "Delete", "-", "Clear All" }));
        EXPECT_EQ(w.ButLoad()->Caption, "LOAD FROM...");
        EXPECT_EQ(w.ButEdit()->Caption, "EDIT");
        EXPECT_EQ(w.ButAdd()->Caption, "ADD");
        EXPECT_EQ(w.ButSave()->Caption, "SAVE");
        EXPECT_EQ(w.ButSend()->Caption, "SEND");
    }

    // The menu pops on the press and its choice runs the command.
    fillBanks([](int, int) { return true; });
    // The press on LOAD pops the menu, and the chosen item loads all 99 slots of bank 0 as filter
    // templates, slot 0 first.
    prompts->expectPopUpMenuTree(3); // the third item: "From User Bank 1"
    TemplateWindow& w = window(Family::Filter);
    w.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), w.ButLoad()->mapToGlobal(QPointF(10, 10)),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.ButLoad(), &press);
    EXPECT_EQ(Seq_Module::FLT_COL_count, 99);
    EXPECT_EQ(namesIn(Family::Filter).front(), "B0 P0");
}

// Factory Bank 3 is bank 7. Slot 5 holds a 500-byte image and is skipped, so 98 templates arrive
// and names[5] is "B7 P6".
TEST_F(TemplateWindowTest, LoadFromABankAppendsItsProgramsInSlotOrderAndActiveArpOnlyThoseThatArpeggiate)
{
    fillBanks([](int bank, int slot) { return (bank == 2 && slot == 40) || (bank == 8 && slot < 2); });
    // A slot without a whole program is passed over.
    Declaration_Module::QVM_PROG[7][5]->SetData(TZ_program::Image(500, 0));
    TemplateWindow& arp = window(Family::Arpeggiator);
    arp.LoadFrom(9); // "From Factory Bank 3"
    std::vector<std::string> names = namesIn(Family::Arpeggiator);
    ASSERT_EQ(names.size(), 98u);
    EXPECT_EQ(names[0], "B7 P0");
    EXPECT_EQ(names[5], "B7 P6");
    EXPECT_EQ(names[97], "B7 P98");
    EXPECT_TRUE(arp.Grid()->isVisibleTo(&arp));
    EXPECT_EQ(arp.Grid()->model().Rows, 98);

    Seq_Module::clearTemplates(Family::Arpeggiator);
    // Active Arp scans all ten banks in bank then slot order and takes only the three slots marked
    // on.
    arp.LoadFrom(13);
    EXPECT_EQ(namesIn(Family::Arpeggiator), (std::vector<std::string> { "B2 P40", "B8 P0", "B8 P1" }));
    arp.LoadFrom(13); // duplicates are welcome
    EXPECT_EQ(Seq_Module::ARP_COL_count, 6);
    // Items 1 and 12 are separators and 14 and -1 are outside the menu, so none of these calls
    // adds anything.
    for (int separator : { 1, 12, 14, -1 })
        arp.LoadFrom(separator);
    EXPECT_EQ(Seq_Module::ARP_COL_count, 6);

    // The filter window has no "Active Arp" item.
    window(Family::Filter).LoadFrom(13);
    EXPECT_EQ(Seq_Module::FLT_COL_count, 0);

    // With every arpeggiator off, Active Arp finds nothing and the grid stays hidden.
    fillBanks([](int, int) { return false; });
    Seq_Module::clearTemplates(Family::Arpeggiator);
    arp.LoadFrom(13);
    EXPECT_EQ(Seq_Module::ARP_COL_count, 0);
    EXPECT_FALSE(arp.Grid()->isVisibleTo(&arp));
}

// EDIT items are numbered from 0: Copy 0, Paste 1, Delete 3, Clear All 5; 2 and 4 are separators.
TEST_F(TemplateWindowTest, EditCommandsDeleteCopyPasteAndClear)
{
    TemplateWindow& w = window(Family::Filter);
    const Image a = templateImage(1, "A"), b = templateImage(2, "B"), c = templateImage(3, "C");
    for (const Image& image : { a, b, c })
        Seq_Module::FltTemp_Add(image);
    w.Grid()->setVisible();
    // Selects B.
    w.Grid()->ListIndex(1);

    // FLT_COPY is still null, so Paste changes nothing.
    w.EditChoice(1); // Paste before any copy
    EXPECT_EQ(imagesIn(Family::Filter), (std::vector<Image> { a, b, c }));

    w.EditChoice(0); // Copy
    w.EditChoice(3); // Delete
    EXPECT_EQ(imagesIn(Family::Filter), (std::vector<Image> { a, c }));
    // After B is deleted, the selection stays at row 1, which now shows C.
    EXPECT_EQ(w.Grid()->model().Row, 1);
    EXPECT_EQ(w.Grid()->model().Rows, 2);
    // Paste appends the clipboard at the end rather than at the selection.
    w.EditChoice(1); // Paste: back at the end
    w.EditChoice(1); // and again: the clipboard keeps its program
    EXPECT_EQ(imagesIn(Family::Filter), (std::vector<Image> { a, c, b, b }));
    ASSERT_NE(Declaration_Module::FLT_COPY, nullptr);
    EXPECT_EQ(*Declaration_Module::FLT_COPY->Data, b);
    EXPECT_EQ(Declaration_Module::ARP_COPY, nullptr);

    // Deleting the last row leaves the selection at the count: no row, and
    // SEND does nothing until an ADD fills that place again.
    w.Grid()->ListIndex(3);
    w.EditChoice(3);
    EXPECT_EQ(w.Grid()->model().Row, 3);
    w.Send();
    EXPECT_TRUE(sentTraffic().empty());
    w.EditChoice(0); // Copy with no template selected
    EXPECT_EQ(*Declaration_Module::FLT_COPY->Data, b);
    EVL_EDIT.SetNameA("Renamed Edit");
    // Add appends the edit buffer, with its current name, at index 3. This is where the selection
    // already points, so the following Send has a template.
    w.Add();
    EXPECT_EQ(Seq_Module::templateAt(Family::Filter, 3)->trimName(), "Renamed Edit");
    EXPECT_EQ(*Seq_Module::templateAt(Family::Filter, 3)->Data, *EVL_EDIT.Data);
    w.Send();
    EXPECT_FALSE(sentTraffic().empty());

    // Clear All asks nothing, hides the list and resets selection and scroll.
    for (int k = 0; k < 10; ++k)
        w.Add();
    // The geometry and scroll position are set first, so that Clear All's reset of TopIndex and
    // Value is observable.
    w.Grid()->setGeometry(6, 32, 321, 244);
    w.Grid()->model().SetPosition(5);
    w.EditChoice(5);
    EXPECT_EQ(Seq_Module::FLT_COL_count, 0);
    EXPECT_TRUE(w.Grid()->isHidden());
    EXPECT_EQ(w.Grid()->model().Row, -1);
    EXPECT_EQ(w.Grid()->model().TopIndex, 0);
    EXPECT_EQ(w.Grid()->model().Value, 0);
    // The first Add after Clear All shows the grid again, still with no row selected.
    w.Add();
    EXPECT_FALSE(w.Grid()->isHidden());
    EXPECT_EQ(w.Grid()->model().Row, -1);
    EXPECT_EQ(w.Grid()->model().Rows, 1);
}

// EditMenuSections and the sequencer window use the same clipboard. A copy made from the edit menu
// can be pasted as a template, and a template copied in the window can be pasted into the edit
// buffer.
TEST_F(TemplateWindowTest, TheSequencerClipboardIsSharedWithTheEditMenu)
{
    TemplateWindow& w = window(Family::Sequencer);
    EVL_EDIT.SetNameA("Edit Sequence");
    EditMenuSections::CopySequencer();
    w.EditChoice(1);
    ASSERT_EQ(Seq_Module::SEQ_COL_count, 1);
    EXPECT_EQ(*Seq_Module::templateAt(Family::Sequencer, 0)->Data, *EVL_EDIT.Data);

    Image steps = templateImage(9, "Steps");
    Seq_Module::SeqTemp_Add(steps);
    w.Grid()->setVisible();
    w.Grid()->ListIndex(1);
    w.EditChoice(0);
    EditMenuSections::PasteSequencer();
    // Only bytes 128 to 319 come from the template; the edit buffer keeps its own name.
    for (std::size_t k = 128; k < 320; ++k)
        ASSERT_EQ(EVL_EDIT.Data->at(k), steps[k]) << k;
    EXPECT_EQ(EVL_EDIT.trimName(), "Edit Sequence");
}

// Save shows no dialog for an empty list. A cancelled dialog writes nothing, and a chosen path
// receives the family's container of the templates.
TEST_F(TemplateWindowTest, SaveOffersTheFamilysFileOnlyWhenThereAreTemplates)
{
    DOZ_FileTypes::_Initialize();
    QTemporaryDir dir;
    TemplateWindow& w = window(Family::Filter);
    w.Save(); // nothing to save: no dialog
    EXPECT_TRUE(prompts->shown().empty());

    const Image a = templateImage(1, "A");
    Seq_Module::FltTemp_Add(a);
    prompts->expectSaveFile(std::nullopt);
    w.Save();
    ASSERT_EQ(prompts->shown().size(), 1u);
    EXPECT_EQ(prompts->shown()[0].title, "Save Vovaze AS  Filter Templates As");
    // The cancelled save left the fresh temporary directory empty.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString path = dir.filePath("mine.qvm5_filter");
    prompts->expectSaveFile(path);
    w.Save();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), container(Family::Filter, { a }));
}

// Send with a selected template changes only that family's section bytes in the edit buffer and
// sends them in a fixed order.
TEST_F(TemplateWindowTest, SendPastesTheSelectedTemplatesSectionIntoTheEditBuffer)
{
    // Filter: fourteen NRPNs, and no other byte of the edit buffer changes.
    const std::vector<std::size_t> filterBytes = { 23, 24, 25, 26, 30, 19, 20, 29, 22, 21, 35, 37, 39, 41 };
    // Paired with filterBytes by position: byte 23 goes out as NRPN 49, byte 24 as 50, and so on;
    // the traffic follows this order.
    const std::vector<int> filterNrpns = { 49, 50, 51, 52, 82, 45, 46, 77, 48, 47, 78, 79, 80, 81 };
    const Image before = *EVL_EDIT.Data;
    Image f = templateImage(5, "Filter");
    // Each filter value one step away from the edit buffer's, within range.
    for (std::size_t k : filterBytes) {
        const ParameterDescriptor& d = *Vozavor_DI1_Module::ParV.at(k);
        // A value at Max wraps to Min, otherwise it goes up by one, so every section byte differs
        // from the edit buffer and the later byte check can tell copied bytes from untouched ones.
        f[k] = static_cast<std::uint8_t>(before[k] < d.Max ? before[k] + 1 : d.Min);
    }
    TemplateWindow& filter = window(Family::Filter);
    Seq_Module::FltTemp_Add(f);
    filter.Grid()->setVisible();
    // No row is selected yet, so nothing is sent.
    filter.Send(); // nothing selected
    EXPECT_TRUE(sentTraffic().empty());
    filter.Grid()->ListIndex(0);
    filter.Send();
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < filterBytes.size(); ++k)
        expected.push_back("nrpn " + std::to_string(filterNrpns[k]) + "=" + std::to_string(f[filterBytes[k]]));
    EXPECT_EQ(sentTraffic(), expected);
    // Across all 1024 bytes, only the fourteen section bytes take the template's values.
    for (std::size_t k = 0; k < 1024; ++k) {
        const bool section = std::find(filterBytes.begin(), filterBytes.end(), k) != filterBytes.end();
        EXPECT_EQ(EVL_EDIT.Data->at(k), section ? f[k] : before[k]) << k;
    }

    // Arpeggiator: the sequencer off first, the on/off value last.
    world->clearRecord();
    TemplateWindow& arp = window(Family::Arpeggiator);
    Image a = templateImage(6, "Arp");
    // Bytes 89, 90, 87, 92 and 91 are sent as NRPNs 161, 162, 167, 163 and 160, in that order,
    // after the first message.
    a[89] = 2;
    a[90] = 1;
    a[87] = 140;
    a[92] = 6;
    a[91] = 1;
    Seq_Module::ArpTemp_Add(a);
    arp.Grid()->setVisible();
    arp.Grid()->ListIndex(0);
    arp.Send();
    const std::vector<std::string> arpTraffic = sentTraffic();
    ASSERT_EQ(arpTraffic.size(), 6u);
    // Only the NRPN number of the first message is checked; its value is not fixed by this
    // template.
    EXPECT_EQ(arpTraffic[0].substr(0, 9), "nrpn 168=");
    EXPECT_EQ(std::vector<std::string>(arpTraffic.begin() + 1, arpTraffic.end()),
        (std::vector<std::string> { "nrpn 161=2", "nrpn 162=1", "nrpn 167=140", "nrpn 163=6", "nrpn 160=1" }));

    // Sequencer: one edit-buffer dump with the template's steps and length,
    // the sequencer on, the edit buffer's own name and sound.
    world->clearRecord();
    TemplateWindow& sequencer = window(Family::Sequencer);
    Image s = templateImage(7, "Steps");
    s[95] = 40; // a sequence length in range
    Seq_Module::SeqTemp_Add(s);
    sequencer.Grid()->setVisible();
    sequencer.Grid()->ListIndex(0);
    const Image edit = *EVL_EDIT.Data;
    sequencer.Send();
    EXPECT_EQ(sentTraffic(), std::vector<std::string> { "sysex 1182" });
    // Expected buffer: bytes 128 to 319 and byte 95 from the template, byte 91 zero, and every
    // other byte as it was.
    for (std::size_t k = 0; k < 1024; ++k) {
        std::uint8_t want = edit[k];
        if ((k >= 128 && k < 320) || k == 95)
            want = s[k];
        if (k == 91)
            want = 0;
        EXPECT_EQ(EVL_EDIT.Data->at(k), want) << k;
    }

    // A template without a whole program is not sent.
    world->clearRecord();
    // A 600-byte template at index 1 is selected but sends nothing.
    Seq_Module::FltTemp_Add(Image(600, 1));
    filter.Grid()->setVisible();
    filter.Grid()->ListIndex(1);
    filter.Send();
    EXPECT_TRUE(sentTraffic().empty());
}

// Turning auto-send on hides SEND. Every selection change then sends the filter section's fourteen
// NRPNs, and turning it off stops that.
TEST_F(TemplateWindowTest, AutoSendHidesSendAndSendsEverySelectionByMouseOrKey)
{
    TemplateWindow& w = window(Family::Filter);
    w.show();
    for (unsigned k = 1; k <= 3; ++k)
        Seq_Module::FltTemp_Add(templateImage(k, "F"));
    w.Grid()->setVisible();
    EXPECT_TRUE(w.ButSend()->isVisible());

    w.CheckAuto()->click();
    EXPECT_TRUE(w.AutoSend);
    EXPECT_TRUE(w.CheckAuto()->isChecked());
    EXPECT_FALSE(w.ButSend()->isVisible());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 60), w.Grid()->mapToGlobal(QPointF(50, 60)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    // The press at (50, 60) lands on row 1, as the next check shows, and sends 14 messages.
    QApplication::sendEvent(w.Grid(), &press);
    EXPECT_EQ(w.Grid()->model().Row, 1);
    EXPECT_EQ(sentTraffic().size(), 14u);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Moving down to row 2 sends 14 more, for 28.
    QApplication::sendEvent(w.Grid(), &down);
    EXPECT_EQ(w.Grid()->model().Row, 2);
    EXPECT_EQ(sentTraffic().size(), 28u);

    w.CheckAuto()->click();
    EXPECT_FALSE(w.AutoSend);
    EXPECT_TRUE(w.ButSend()->isVisible());
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w.Grid(), &up);
    // With auto-send off, the key still moves the selection but the total stays at 28.
    EXPECT_EQ(sentTraffic().size(), 28u);
}

// From File adds templates only from a whole container of the window's own family. A cancel adds
// nothing, as do a file holding only part of the start marker, another family's container and a
// file without markers.
TEST_F(TemplateWindowTest, FromFileAppendsOnlyTheFamilysTemplatesFromAWholeFile)
{
    DOZ_FileTypes::_Initialize();
    QTemporaryDir dir;
    const Image a = templateImage(1, "A"), b = templateImage(2, "B");
    // The QFile is destroyed when the lambda returns, closing the file before LoadFrom reads it.
    const auto put = [&dir](const char* name, const QByteArray& content) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return dir.filePath(QLatin1String(name));
    };
    struct Case {
        std::optional<QString> chosen;
        int added;
    };
    const Case cases[] = {
        { std::nullopt, 0 },
        { put("short.qvm5_filter", "Vov2FltTe"), 0 },
        { put("arp.qvm5_arp", container(Family::Arpeggiator, { a })), 0 },
        { put("plain.qvm5_filter", QByteArray(3000, 'x')), 0 },
        { put("two.qvm5_filter", container(Family::Filter, { a, b })), 2 },
    };
    TemplateWindow& w = window(Family::Filter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("cancelled").toStdString());
        // Clearing before each case makes each count that case's own, and the grid is hidden
        // exactly when nothing was added.
        Seq_Module::clearTemplates(Family::Filter);
        prompts->expectOpenFile(c.chosen);
        w.LoadFrom(0);
        EXPECT_EQ(Seq_Module::FLT_COL_count, c.added);
        EXPECT_EQ(w.Grid()->isHidden(), c.added == 0);
        EXPECT_TRUE(prompts->allShown());
    }
    // Only the last case's two templates remain, in file order.
    EXPECT_EQ(imagesIn(Family::Filter), (std::vector<Image> { a, b }));
}
