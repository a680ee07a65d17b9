/*
 * Describes the "Phantom Banks" menu bar as a flat, ordered table of rows and binds each item name
 * to a command. rows() and handlers() each build their table once, on first call. bar() joins the
 * two into a single MenuEdit, also made on first use. setBankCaptions and showPhantomItems reach
 * items by name through bar(), so calling either one makes the bar if it does not exist yet. Most
 * commands run against the shared collection in FileH::PhC and then refresh the window's lists.
 */
#include "phantom/PhantomMenus.h"

#include "base/FileH.h"
#include "library/core/BankNames.h"
#include "phantom/PhanSnd.h"
#include "phantom/PhantomClass.h"
#include "shell/MenuHandlers.h"
#include "sysex/PendingEditBufferActions.h"
#include "widgets/MenuEdit.h"

#include <QAction>

namespace PhantomMenus {

namespace {

using MenuTable::Kind;
using MenuTable::Level;
using MenuTable::Row;

// Top-level menus sit at bar level with no shortcut.
Row menu(const char* name, const char* caption)
{
    return { Kind::Menu, Level::Bar, name, caption, {} };
}

Row submenu(const char* name, const char* caption, Level level = Level::Menu)
{
    return { Kind::Submenu, level, name, caption, {} };
}

// A separator still carries a name, so that kPhantomOnly can hide it by that name.
Row separator(const char* name, Level level = Level::Menu)
{
    return { Kind::Separator, level, name, "-", {} };
}

Row item(const char* name, const char* caption, const char* shortcut = "", Level level = Level::Menu)
{
    return { Kind::Item, level, name, caption, shortcut };
}

// The text after "Bank " comes from the library's short bank name for the same index the item
// carries.
std::string bankCaption(std::int64_t bank)
{
    return "Bank " + NewLibrary_Module::Bank_Name_Short(bank);
}

// Pushes kFirstFactoryBank items that all share one family name and differ only by their index,
// which is later handed to the family's handler. With first = 0 the indexes run from 0 to
// kFirstFactoryBank − 1; with first = kFirstFactoryBank they carry on from there, so the user and
// factory items of one family have one unbroken index range.
void addFamily(std::vector<Row>& rows, const char* family, std::int64_t first, Level level)
{
    for (std::int64_t index = first; index < first + MenuTable::kFirstFactoryBank; ++index)
        rows.push_back({ Kind::Item, level, family, bankCaption(index), {}, index });
}

// Rows go in display order. Each family's items follow directly after the submenu row they appear
// under, one level deeper than it.
std::vector<Row> buildRows()
{
    std::vector<Row> rows;
    // Appends a batch of rows at the end, in the order given.
    const auto add = [&rows](std::initializer_list<Row> more) { rows.insert(rows.end(), more); };
    // Index at which each family's user items start; factory items start at kFirstFactoryBank.
    constexpr std::int64_t user = 0;
    constexpr std::int64_t factory = MenuTable::kFirstFactoryBank;
    add({ menu("FileMenu", "&File"), item("EditNewCollection", "New Collection"),
        item("FileLoadBankCollectionFile", "Load Bank Collection File", "Cmd+L"),
        item("FileSaveBankCollectionFile", "Save Bank Collection File As", "Cmd+S"), separator("sepMenu0"),
        submenu("FileLoadBankFrom", "Load Banks From"),
        item("LoadBankFromFromFile", "From File...", "", Level::Submenu),
        separator("UntitledSeparator0", Level::Submenu), submenu("LoadFromProgramBank", "User Bank", Level::Submenu) });
    addFamily(rows, kLoadBankFamily, user, Level::Nested);
    add({ submenu("LoadBanksFromFactoryBank", "Factory Bank", Level::Submenu) });
    addFamily(rows, kLoadBankFamily, factory, Level::Nested);
    add({ separator("UntitledMenu1", Level::Submenu),
        item("LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Cmd+G", Level::Submenu),
        submenu("FileExportBankasSysExFile", "Export Bank as SysEx File "),
        submenu("ExportBankasSysExFileUserBank", "User Bank", Level::Submenu) });
    addFamily(rows, kExportFamily, user, Level::Nested);
    add({ submenu("ExportBankasSysExFileFactoryBank", "Factory Bank", Level::Submenu) });
    addFamily(rows, kExportFamily, factory, Level::Nested);
    // "Close" keeps Ctrl+W; "Write Program" has no shortcut, since one key
    // on two items would reach neither.
    add({ separator("UntitledSeparator"), item("FileClose", "Close", "Cmd+W"), menu("EditMenu", "&Edit"),
        item("EditCopyX", "Copy Program", "Cmd+C"), item("EditPaste", "Paste Program", "Cmd+V"),
        item("EditAddCurrentProgram", "Add Current Program", "Cmd+A"), item("EditInitialize", "Initialize", "Cmd+I"),
        separator("UntitledSeparator1"), item("EditWriteProgram", "Write Program"), separator("sepMenu1"),
        item("EditClearBank", "Remove Bank"), item("EditAddIntializedbank", "Add Initialized bank"),
        menu("MIDIMenu", "MIDI"), submenu("MIDIDumptoUser", "Dump to User") });
    // The dump submenus hang straight off the MIDI menu, so their items sit at Submenu level
    // rather than Nested.
    addFamily(rows, kDumpFamily, user, Level::Submenu);
    add({ submenu("MIDIDumptoFactory", "Dump to Factory") });
    addFamily(rows, kDumpFamily, factory, Level::Submenu);
    return rows;
}

// Runs a command of the collection and shows what it changed.
MenuHandlers::Handler onCollection(void (*command)(PhantomClass&, std::int64_t))
{
    return [command](std::int64_t index) {
        if (PhantomClass* phantom = FileH::PhC.get())
            command(*phantom, index);
        PhanSndWindow::refreshLists();
        return true;
    };
}

// The one bar, null until bar() first runs; barMade() reads it without creating the bar.
MenuEdit* made = nullptr;

} // namespace

const std::vector<MenuTable::Row>& rows()
{
    static const std::vector<Row> table = buildRows();
    return table;
}

MenuHandlers& handlers()
{
    // Each family is registered once under its family name, and its handler receives the clicked
    // item's index as the bank.
    static MenuHandlers table = [] {
        MenuHandlers h;
        h.add(u"EditNewCollection", onCollection([](PhantomClass& p, std::int64_t) { p.menu_EditNewCollection(); }));
        h.add(u"FileLoadBankCollectionFile",
            onCollection([](PhantomClass& p, std::int64_t) { p.menu_FileLoadBankCollectionFile(); }));
        h.add(u"FileSaveBankCollectionFile",
            onCollection([](PhantomClass& p, std::int64_t) { p.menu_FileSaveBankCollectionFile(); }));
        h.add(u"LoadBankFromFromFile",
            onCollection([](PhantomClass& p, std::int64_t) { p.menu_LoadBankFromFromFile(); }));
        h.add(QString::fromLatin1(kLoadBankFamily),
            onCollection([](PhantomClass& p, std::int64_t i) { p.menu_LoadFromProgramBank(i); }));
        h.add(u"LoadFromGeneticsTopOffSpring",
            onCollection([](PhantomClass& p, std::int64_t) { p.menu_LoadFromGeneticsTopOffSpring(); }));
        h.add(QString::fromLatin1(kExportFamily),
            onCollection([](PhantomClass& p, std::int64_t i) { p.menu_ExportBank(i); }));
        // Close only hides the window; it needs no collection and refreshes nothing.
        h.add(u"FileClose", [](std::int64_t) {
            PhanSndWindow::hideWindow();
            return true;
        });
        h.add(u"EditCopyX", onCollection([](PhantomClass& p, std::int64_t) { p.menu_EditCopyX(); }));
        h.add(u"EditPaste", onCollection([](PhantomClass& p, std::int64_t) { p.menu_EditPaste(); }));
        h.add(u"EditAddCurrentProgram",
            onCollection([](PhantomClass& p, std::int64_t) { p.menu_EditAddCurrentProgram(); }));
        h.add(u"EditInitialize", onCollection([](PhantomClass& p, std::int64_t) { p.menu_EditInitialize(); }));
        // Goes straight to the MIDI request, without a collection check and without a list
        // refresh.
        h.add(u"EditWriteProgram", [](std::int64_t) {
            RUD_MIDI_Module::req_DUMP_toWRITE();
            return true;
        });
        h.add(u"EditClearBank", onCollection([](PhantomClass& p, std::int64_t) { p.menu_EditClearBank(); }));
        h.add(u"EditAddIntializedbank",
            onCollection([](PhantomClass& p, std::int64_t) { p.menu_EditAddIntializedbank(); }));
        h.add(QString::fromLatin1(kDumpFamily),
            onCollection([](PhantomClass& p, std::int64_t i) { p.menu_MIDIDumpBanktoBank(i); }));
        return h;
    }();
    return table;
}

MenuEdit& bar()
{
    if (made == nullptr) {
        // Made with no parent. The colours are set before the handlers are attached.
        made = new MenuEdit(rows(), nullptr);
        made->useEditorColours();
        made->serve(handlers());
    }
    return *made;
}

bool barMade()
{
    return made != nullptr;
}

void setBankCaptions()
{
    MenuEdit& menus = bar();
    // Rebuilds captions from the current bank names for every index below kFamilySize in all three
    // families. Items that are not found are skipped.
    for (std::int64_t bank = 0; bank < MenuTable::kFamilySize; ++bank) {
        for (const char* family : { kLoadBankFamily, kDumpFamily, kExportFamily }) {
            if (QAction* action = menus.item(QString::fromLatin1(family), bank))
                action->setText(QString::fromStdString(bankCaption(bank)));
        }
    }
}

void showPhantomItems(bool shown)
{
    MenuEdit& menus = bar();
    // A name that matches no item is skipped.
    for (const char* name : kPhantomOnly) {
        if (QAction* action = menus.item(QString::fromLatin1(name)))
            action->setVisible(shown);
    }
}

} // namespace PhantomMenus
