// The window's menu bar Menu_Bank: one table gives every menu, separator and
// item with its command, and the bar and the window's commands are both
// made from it. The four commands that decide here (New Bank, Initialize,
// Rename, Edit Program From Lib) follow the table.
#include "librarian/P_BANK.h"

#include "controls/PanelHooks.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "library/BankCommands.h"
#include "library/ProgSearch.h"
#include "library/ProgramSelection.h"
#include "library/core/Library_Class.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/InstrumentNumbers.h"
#include "model/PageInFront.h"
#include "model/SynthName.h"
#include "platform/widgets/UrlOpener.h"
#include "shell/HelpPage.h"
#include "shell/MainWindowHooks.h"
#include "shell/ModPop.h"
#include "shell/PageRegistry.h"
#include "sysex/Files_Module.h"
#include "sysex/MOKBox.h"
#include "transfer/ProgramMenus.h"
#include "transfer/ProgramSlotWrite.h"
#include "widgets/MenuEdit.h"

#include <QAction>

namespace {

using MenuTable::Kind;
using MenuTable::Level;

// The view modes of every program list: 48-, 20- and 32-pixel rows.
constexpr std::int64_t kExpanded = 0;
constexpr std::int64_t kNameOnly = 1;
constexpr std::int64_t kNamesAndCategory = 2;

// The main window's command whose work the librarian's About item does.
constexpr const char16_t* kMainAbout = u"HelpAbout";

using Run = bool (*)(P_BANKWindow&);
using Available = bool (*)();

// How an item's command is found: the window's own, or the one another
// folder registers under the item's name (disabled until it does).
enum class Served { Here, Registered };

struct Entry {
    Kind kind;
    const char* name;
    const char* text;
    const char* shortcut = "";
    Run run = nullptr;
    // None: always available.
    Available available = nullptr;
    Served served = Served::Here;
    MenuTable::Role role = MenuTable::Role::Plain;
};

Entry menu(const char* name, const char* text)
{
    return { Kind::Menu, name, text };
}

Entry separator(const char* name)
{
    return { Kind::Separator, name, "-" };
}

Entry item(const char* name, const char* text, const char* shortcut, Run run, Available available = nullptr)
{
    return { Kind::Item, name, text, shortcut, run, available };
}

// The platform shows it in the application menu where there is one.
Entry applicationItem(Entry e)
{
    e.role = MenuTable::Role::About;
    return e;
}

// An item whose command another folder registers under the item's name.
Entry registeredItem(const char* name, const char* text)
{
    return { Kind::Item, name, text, "", nullptr, nullptr, Served::Registered };
}

// The main window's page test: the page is there to switch to.
template <std::int64_t page> bool pageHosted()
{
    return PageRegistry::hosted(page) != nullptr;
}

template <std::int64_t code> bool windowOpener()
{
    return ModPop::windowOpeners.has(code);
}

bool pianoThere()
{
    return ModPop::namedCommandActions.has(ModPop::kPianoCommand);
}

bool padThere()
{
    return ModPop::namedCommandActions.has(ModPop::kPadCommand);
}

bool aboutThere()
{
    return MenuHandlers::registered().isAvailable(kMainAbout);
}

std::int64_t bank()
{
    return Program_Module::Cur_SBn;
}

Library_Class* library()
{
    return NewLibrary_Module::PLIB.get();
}

// Every entry of the bar in order. Unless noted otherwise, a command
// reports its item handled.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table {
        menu("UntitledMenu8", "&File"),
        item("File_LoadAll", "Load All Data", "Cmd+O",
            [](P_BANKWindow&) {
                NewLibrary_Module::ProgLib_Load_ALL_Data();
                return true;
            }),
        item("File_SaveAll", "Save All Data", "Cmd+S",
            [](P_BANKWindow&) {
                NewLibrary_Module::ProgLib_Save_All_Data();
                return true;
            }),
        separator("UntitledSeparator0"),
        item("File_LoadSysexFile", "Load Sysex File", "",
            [](P_BANKWindow&) {
                Files_Module::F_LOAD(FileTypeCode::kRawSysex, {}, Files_Module::kToBanks);
                return true;
            }),
        item("File_SaveAllBanksasSysexFile", "Save All Banks as Sysex File", "",
            [](P_BANKWindow&) {
                Files_Module::F_SAVE(FileTypeCode::kRawSysex);
                return true;
            }),
        separator("UntitledSeparator1"),
        item("File_LoadFactoryPresets", "Load Factory Presets ", "",
            [](P_BANKWindow&) {
                NewLibrary_Module::ProgLib_Load_Factory_Presets();
                return true;
            }),
        separator("UntitledSeparator2"),
        item(
            "File_ProgramBanks", "Program Banks", "Cmd+B",
            [](P_BANKWindow&) {
                // The main window stays where it is.
                PanelHooks::OrganizeEdit(DI1_FunctionsModule::kBanksPage);
                return true;
            },
            &pageHosted<DI1_FunctionsModule::kBanksPage>),
        item(
            "File_PhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L",
            [](P_BANKWindow&) {
                ModPop::AccessPRO(ModPop::kPhantomBanksWindow, 0, 0);
                return true;
            },
            &windowOpener<ModPop::kPhantomBanksWindow>),
        separator("UntitledSeparator3"),
        item("File_Quit", "Quit", "",
            [](P_BANKWindow& w) {
                // The close request hides the window; the application runs on.
                w.close();
                return true;
            }),

        menu("FileMenu", "&Bank"),
        item("Bank_Copy", "Copy", "Cmd+C",
            [](P_BANKWindow& w) {
                w.PrgGrid()->EXE_CopyFromBank();
                return true;
            }),
        item("Bank_Paste", "Paste", "Cmd+V",
            [](P_BANKWindow& w) {
                w.PrgGrid()->EXE_PasteToBank();
                return true;
            }),
        item("Bank_Rename", "Rename", "Cmd+N", [](P_BANKWindow& w) { return w.Bank_Rename_Action(); }),
        item("Bank_Initialize", "Initialize", "Cmd+I", [](P_BANKWindow& w) { return w.Bank_Initialize_Action(); }),
        item("Bank_EditProgramFromBank", "Edit Program From Bank", "Cmd+E",
            [](P_BANKWindow&) {
                ModPop::ProgramListMenu(ModPop::kAuditionCurrent, bank(), Program_Module::Cur_SPr);
                return true;
            }),
        separator("UntitledSeparator4"),
        item("Bank_NewBank", "New Bank", "", [](P_BANKWindow& w) { return w.Bank_NewBank_Action(); }),
        separator("UntitledSeparator5"),
        item("Bank_LoadUserBank", "Load User Bank Data", "Cmd+Shift+O",
            [](P_BANKWindow&) {
                NewLibrary_Module::ProgLib_Load_Bank(bank());
                return true;
            }),
        item("Bank_SaveUserBank", "Save User Bank Data As", "Cmd+Shift+S",
            [](P_BANKWindow&) {
                NewLibrary_Module::ProgLib_Save_Bank(bank());
                return true;
            }),
        separator("UntitledSeparator6"),
        item("Bank_Search", "Search", "Cmd+F",
            [](P_BANKWindow&) {
                ProgSearch::ShowModal();
                return true;
            }),

        menu("LibrarianMenu", "&Librarian"),
        item("Librarian_Copy", "Copy", "Cmd+Shift+Option+C",
            [](P_BANKWindow& w) {
                w.LibGrid()->fun_CopyProgramsFromLib();
                return true;
            }),
        item("Librarian_Paste", "Paste", "Cmd+Shift+Option+V",
            [](P_BANKWindow& w) {
                if (const Library_Class* lib = library())
                    w.LibGrid()->fun_Add_FromCopyToLib(lib->Current_Cat);
                return true;
            }),
        item("Librarian_Cut", "Cut", "Cmd+Shift+Option+X",
            [](P_BANKWindow& w) {
                w.LibGrid()->fun_CopyProgramsFromLib();
                w.LibGrid()->fun_DeleteSelected();
                return true;
            }),
        item("Librarian_Delete", "Delete", "Cmd+Shift+Option+D",
            [](P_BANKWindow& w) {
                w.LibGrid()->fun_DeleteSelected();
                return true;
            }),
        item("Librarian_EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E",
            [](P_BANKWindow& w) { return w.Librarian_EditProgramFromLib_Action(); }),
        item("Librarian_Rename", "Rename Program", "Cmd+Shift+Option+N",
            [](P_BANKWindow& w) {
                w.LibGrid()->RenameItem();
                return true;
            }),
        separator("UntitledSeparator7"),
        item("Librarian_New", "New Library", "",
            [](P_BANKWindow& w) {
                w.LibGrid()->fun_New_Library();
                return true;
            }),
        separator("UntitledSeparator8"),
        item("Librarian_ClearCategory", "Clear Category", "",
            [](P_BANKWindow& w) {
                w.LibGrid()->fun_DeleteCurrentCat();
                return true;
            }),
        separator("UntitledSeparator9"),
        item("Librarian_LoadFile", "Load File", "",
            [](P_BANKWindow& w) {
                w.LibGrid()->Load_LibraryPrg_Import_As();
                return true;
            }),
        item("Librarian_Save", "Save Library As", "",
            [](P_BANKWindow&) {
                if (Library_Class* lib = library())
                    lib->file_Save_Library_As(std::string());
                return true;
            }),
        item("Librarian_LoadSingleProgram", "Load Single Program", "",
            [](P_BANKWindow&) {
                ModPop::ProgramListMenu(ModPop::kLoadSingleProgram, bank(), Program_Module::Cur_SPr);
                return true;
            }),
        separator("UntitledSeparator10"),
        item("Librarian_LoadFromUserBank", "Load From User Bank Data", "",
            [](P_BANKWindow& w) {
                w.LibGrid()->fun_Add_BankToLib();
                return true;
            }),
        item("Librarian_AddTopOffspring", "Add From Top Offspring", "",
            [](P_BANKWindow& w) {
                w.CopyFromTopToLib();
                return true;
            }),

        menu("MIDIMenu", "&MIDI"),
        item("MIDI_MidiSetup", "MIDI Setup", "Cmd+M",
            [](P_BANKWindow&) {
                MIDI_Module::Show_MIDI_Setup();
                return true;
            }),
        item(
            "MIDI_GlobalSettings", "Global Settings", "Cmd+G",
            [](P_BANKWindow&) {
                PanelHooks::OrganizeEdit(DI1_FunctionsModule::kGlobalSettingsPage);
                return true;
            },
            &pageHosted<DI1_FunctionsModule::kGlobalSettingsPage>),
        separator("UntitledSeparator11"),
        item("MIDI_ReceiveUserBank", "Receive User Bank", "Cmd+R",
            [](P_BANKWindow&) {
                NewLibrary_Module::ProgLib_Receive_Bank(bank());
                return true;
            }),
        item("MIDI_TransmitUserBank", "Transmit User Bank", "Cmd+T",
            [](P_BANKWindow&) {
                NewLibrary_Module::ProgLib_Transmit_Bank(bank());
                return true;
            }),

        menu("SoundGeneratorsMenu", "Sound &Generators"),
        item(
            "Generator_Genetics", "Program Genetics", "Cmd+Shift+G",
            [](P_BANKWindow&) {
                ModPop::AccessPRO(ModPop::kGeneticsPage, 0, 0);
                return true;
            },
            &pageHosted<DI1_FunctionsModule::kGeneticsPage>),
        item(
            "Generator_Morpher", "Morpher", "Cmd+Shift+M",
            [](P_BANKWindow&) {
                PanelHooks::OrganizeEdit(DI1_FunctionsModule::kMorpherPage);
                return true;
            },
            &pageHosted<DI1_FunctionsModule::kMorpherPage>),

        menu("Options", "&Options"),
        item(
            "Options_Piano", "Virtual Piano", "Cmd+P",
            [](P_BANKWindow&) {
                ModPop::EditorsListMenu(ModPop::kPianoCommand);
                return true;
            },
            &pianoThere),
        // The named command opens the X-Y pad, as the main window's item does.
        item(
            "Options_XYPad", "X-Y Pad", "Cmd+Shift+P",
            [](P_BANKWindow&) {
                ModPop::EditorsListMenu(ModPop::kPadCommand);
                return true;
            },
            &padThere),

        menu("ViewMenu", "&View"),
        item("ViewExpanded", "Expanded", "",
            [](P_BANKWindow&) {
                NewLibrary_Module::Change_List_View_Mode(kExpanded);
                return true;
            }),
        item("ViewNameOnly", "Name Only", "",
            [](P_BANKWindow&) {
                NewLibrary_Module::Change_List_View_Mode(kNameOnly);
                return true;
            }),
        item("ViewNamesandCategory", "Names and Category", "",
            [](P_BANKWindow&) {
                NewLibrary_Module::Change_List_View_Mode(kNamesAndCategory);
                return true;
            }),

        menu("HelpMenu", "&Help"),
        // The main window's About, without its splash test.
        applicationItem(item(
            "Help_About", "About", "",
            [](P_BANKWindow&) { return MenuHandlers::registered().invoke(kMainAbout).value_or(true); }, &aboutThere)),
        item("Help_HelpOnLine", "On-Line  Help", "",
            [](P_BANKWindow&) {
                // The main window's help page; a desktop that cannot open it
                // leaves nothing to report.
                urlOpener().open(HelpPage::address());
                return true;
            }),
        // The firmware updater registers it; it reports the item not handled.
        registeredItem("Help_OSUpdate", "OS Updater"),
    };
    return table;
}

std::vector<MenuTable::Row> buildRows()
{
    std::vector<MenuTable::Row> rows;
    for (const Entry& e : entries()) {
        rows.push_back({ e.kind, e.kind == Kind::Menu ? Level::Bar : Level::Menu, e.name, e.text, e.shortcut,
            MenuTable::kNoIndex, e.role });
    }
    return rows;
}

} // namespace

const std::vector<MenuTable::Row>& P_BANKWindow::menuRows()
{
    static const std::vector<MenuTable::Row> rows = buildRows();
    return rows;
}

void P_BANKWindow::BuildMenuBar()
{
    for (const Entry& e : entries()) {
        if (e.kind != Kind::Item)
            continue;
        const QString name = QString::fromLatin1(e.name);
        if (e.served == Served::Registered) {
            // Nothing to do until the folder that owns the command registers it.
            menuHandlers_.addWaiting(name);
            continue;
        }
        const Run run = e.run;
        MenuHandlers::Availability available;
        if (e.available)
            available = e.available;
        menuHandlers_.add(
            name, [this, run](std::int64_t) { return run(*this); }, std::move(available));
    }

    menuBar_ = new MenuEdit(menuRows(), this);
    menuBar_->setObjectName(QStringLiteral("Menu_Bank"));
    menuBar_->useEditorColours(kBackground);
    menuBar_->serve(menuHandlers_);

    for (const MenuEdit::Item& entry : menuBar_->items()) {
        if (entry.kind != Kind::Item)
            continue;
        bindMenuItem(entry.name.toStdString(), entry.action);
        // The shortcuts belong to this window: they work while it is the
        // active window, whether or not the bar is drawn inside it.
        addAction(entry.action);
    }
    refreshMenuItems();
}

void P_BANKWindow::placeMenuBar()
{
    // Where the platform shows a window's bar on its own (the screen's menu
    // bar), nothing of it stands in the window. Elsewhere the bar takes a
    // strip at the top and the content, laid out in code from its own top
    // edge, moves down below it; the lists' heights follow the window's.
    if (menuBar_->isNativeMenuBar())
        return;
    contentTop_ = menuBar_->sizeHint().height();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != menuBar_)
            child->move(child->x(), child->y() + contentTop_);
    }
    menuBar_->setGeometry(0, 0, width(), contentTop_);
    menuBar_->show();
    setMinimumHeight(minimumHeight() + contentTop_);
    resize(width(), height() + contentTop_);
}

QAction* P_BANKWindow::menuItem(QStringView name) const
{
    return menuBar_ ? menuBar_->item(name) : nullptr;
}

void P_BANKWindow::refreshMenuItems()
{
    if (menuBar_)
        menuBar_->enableItems(menuHandlers_);
}

bool P_BANKWindow::Bank_NewBank_Action()
{
    ZZZZZ::MOKBox("Would you like to save changes to the  " + std::string(NewLibrary_Module::SYNTH_NAME) + "  Bank?",
        true, true, true);
    // Cancel, or a save that did not write the bank, keeps it.
    if (!Bank_Warning())
        return true;
    // The editor's copy only: nothing goes to the instrument, no undo.
    const std::int64_t b = bank();
    for (std::int64_t p = 0; p < InstrumentNumbers::kProgramsPerBank; ++p) {
        auto& held = Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)];
        if (!held)
            held = std::make_shared<TZ_program>();
        held->INITIALIZE();
    }
    DISPLAY_BANK();
    return true;
}

bool P_BANKWindow::Bank_Initialize_Action()
{
    const std::int64_t b = bank();
    const std::int64_t p = Program_Module::Cur_SPr;
    if (!InstrumentNumbers::isInstrumentSlot(b, p))
        return true;
    // At once, without a question or an undo record: the slot's program is
    // gone. The write stores the default program into the slot only once it
    // went out, so with no instrument to hear it the slot stays as it was.
    TZ_program fresh;
    fresh.INITIALIZE();
    ProgramSlotWrite::writeOrSay(fresh, b, p);
    return true;
}

bool P_BANKWindow::Bank_Rename_Action()
{
    if (prgGrid_->Assert())
        ModPop::ProgramListMenu(ModPop::kRenameSlot, bank(), Program_Module::Cur_SPr);
    return true;
}

bool P_BANKWindow::Librarian_EditProgramFromLib_Action()
{
    const int row = libGrid_->ListIndex();
    if (libGrid_->notAsserted(row))
        return true;
    libGrid_->SEND(row);
    hide();
    // Brought forward on the page it shows.
    MainWindowHooks::bringToFront();
    return true;
}
