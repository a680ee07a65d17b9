/*
 * Checks the editor window's menu bar against its table: the order, captions and shortcuts of
 * every entry, lookups by name and bank index, which items are enabled with or without their
 * registrations, and what each command answers when chosen. Most tests use MenuWindowTest, whose
 * window, bar, item, captions, activate, registerCommand and runs helpers they call. expectedBar
 * and walk turn the expected list and the live menus into one text line per entry, so one string
 * comparison shows any difference. MenuBarAlone builds a bare MenuEdit, and MenuBarWithoutPages
 * opens the window with no pages registered.
 */
#include "MenuWindowTest.h"
#include "base/WindowState.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/ModuleNewCommands.h"
#include "librarian/LibrarianSetup.h"
#include "librarian/P_BANK.h"
#include "model/Declaration_Module.h"
#include "model/PageInFront.h"
#include "model/SectionClipboards.h"
#include "performance/MousePadWindow.h"
#include "performance/PerformanceSetup.h"
#include "performance/VPianoWindow.h"
#include "shell/ModPop.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"
#include "undo/UndoSetup.h"
#include "widgets/MenuTable.h"

#include "RecordingUrlOpener.h"

#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace DI1_FunctionsModule;

// One expected entry: depth 0 is a top menu, 1 an entry of it, and 2 an entry of a submenu.
struct Line {
    int depth;
    QString name;
    QString caption;
    // Expected in the notation of this platform; empty: none.
    QString shortcut;
};

// Indents two spaces per depth and passes the shortcut through QKeySequence, so both sides print
// it in portable notation and an empty one prints as nothing. { 1, "FileQuit", "Quit", "Ctrl+Q" }
// gives "  FileQuit | Quit | Ctrl+Q".
QString describe(const Line& line)
{
    return QString(line.depth * 2, ' ') + line.name + " | " + line.caption + " | "
        + QKeySequence::fromString(line.shortcut).toString(QKeySequence::PortableText);
}

void addFamily(std::vector<Line>& lines, const QString& family, std::int64_t first, std::int64_t last)
{
    for (std::int64_t index = first; index <= last; ++index) {
        // Indexes 0 to 4 are U-1 to U-5 and 5 to 9 are F-1 to F-5, so index 8 gives "Program Bank
        // F-4" under the name family#8.
        const QString bank = index < 5 ? QString("U-%1").arg(index + 1) : QString("F-%1").arg(index - 4);
        lines.push_back({ 2, family + "#" + QString::number(index), "Program Bank " + bank, {} });
    }
}

// The bar as a user sees it, menu by menu: every entry with its name, caption
// and shortcut, families numbered.
std::vector<Line> expectedBar()
{
    std::vector<Line> lines = {
        { 0, "FileMenu", "&File", {} },
        { 1, "FileLoadAllVov2Data", "Load All Data", {} },
        { 1, "FileSaveAllVov2Data", "Save All Data", {} },
        { 1, "UntitledSeparator5", "-", {} },
        { 1, "FileLoadSysexFile", "Load SysEx File", {} },
        { 1, "FileSaveAllDataasSysexfile", "Save All Data as SysEx file", {} },
        { 1, "UntitledSeparator8", "-", {} },
        { 1, "FileLoadProgramBankTo", "Load Program Bank To", {} },
    };
    // Both File bank submenus list all ten banks in one run, with no separator.
    addFamily(lines, "Load_ProgramBank", 0, 9);
    lines.push_back({ 1, "FileSaveProgramBank", "Save Program Bank", {} });
    addFamily(lines, "Save_ProgramBank", 0, 9);
    lines.insert(lines.end(),
        {
            { 1, "UntitledSeparator", "-", {} },
            { 1, "ProgramLoadSingleProgram", "Load Single Program", "Ctrl+0" },
            { 1, "ProgramSaveSingleProgram", "Save Single Program", "Ctrl+S" },
            { 1, "UntitledSeparator3", "-", {} },
            { 1, "FileProgramBanks", "Program Banks", "Ctrl+B" },
            { 1, "FileVov208BankManagerLibrarian", "Bank Manager/Librarian", "Ctrl+L" },
            { 1, "FilePhantomBanks", "Phantom Program Banks", "Ctrl+Shift+Alt+L" },
            { 1, "UntitledSeparator12", "-", {} },
            { 1, "FilePreferences", "Preferences", "Ctrl+'" },
            { 1, "UntitledSeparator4", "-", {} },
            { 1, "FileQuit", "Quit", "Ctrl+Q" },
            { 0, "EditMenu", "&Edit", {} },
            { 1, "EditPasteProgram", "Paste Program", "Ctrl+V" },
            { 1, "EditCopyProgram", "Copy Program", "Ctrl+C" },
            { 1, "EditWriteProgram", "Write Program", "Ctrl+W" },
            { 1, "UntitledSeparator6", "-", {} },
            // Entering the voice page as the window opened emptied its stack.
            { 1, "EditUndo", "Can't Undo ", "Ctrl+Z" },
            { 1, "EditRedo", "Can't Redo ", "Ctrl+Y" },
            { 1, "UntitledSeparator14", "-", {} },
            { 1, "EditCopyArp", "Copy Arp", {} },
            { 1, "EditPasteArp", "Paste Arp", {} },
            { 1, "UntitledSeparator10", "-", {} },
            { 1, "EditCopySequencer", "Copy Sequencer", {} },
            { 1, "EditPasteSequencer", "Paste Sequencer", {} },
            { 1, "UntitledSeparator7", "-", {} },
            { 1, "EditRenameProgram", "Rename Program", "Ctrl+N" },
            { 1, "EditInitializeProgram", "Initialize Program", "Ctrl+I" },
            { 1, "UntitledMenu6", "", {} },
            { 0, "MIDImnu", "MIDI", {} },
            { 1, "meuMIDISet", "MIDI Setup", "Ctrl+M" },
            { 1, "UntitledMenu14", "-", {} },
            { 1, "MIDIReceiveCurrentProgram", "Receive Current Program", "Ctrl+R" },
            { 1, "MIDITransmitCurrentProgram", "Transmit Current Program", "Ctrl+T" },
            { 1, "UntitledMenu13", "-", {} },
            { 1, "MIDIReceiveBank", "Receive Bank", {} },
        });
    // Receive Bank splits its banks: 0 to 4, then All User Banks between two separators, then 5 to
    // 9.
    addFamily(lines, "Receive_ProgramBank", 0, 4);
    lines.insert(lines.end(),
        {
            { 2, "UntitledSeparator0", "-", {} },
            { 2, "ReceiveBankAllBanks", "All User Banks", {} },
            { 2, "UntitledSeparator9", "-", {} },
        });
    addFamily(lines, "Receive_ProgramBank", 5, 9);
    lines.push_back({ 1, "MIDITransmitBank", "Transmit Bank", {} });
    // Transmit Bank has the same split as Receive Bank.
    addFamily(lines, "Transmit_ProgramBank", 0, 4);
    lines.insert(lines.end(),
        {
            { 2, "UntitledSeparator1", "-", {} },
            { 2, "TransmitBankAllBanks", "All User Banks", {} },
            { 2, "UntitledSeparator13", "-", {} },
        });
    addFamily(lines, "Transmit_ProgramBank", 5, 9);
    lines.insert(lines.end(),
        {
            { 0, "ParametersMenu", "Parameters", {} },
            { 1, "ParametersProgramBanks", "Program Banks", "Ctrl+Alt+B" },
            { 1, "ParametersOscillators", "Voices", "Ctrl+Alt+O" },
            { 1, "ParametersSequencer", "Sequencer", "Ctrl+Alt+S" },
            { 1, "mueMainSet", "Global", "Ctrl+G" },
            { 0, "SnapShotMenu", "Snap Shots", {} },
            { 1, "SnapShotAddSnapshot", "Add Snapshot", "Ctrl+A" },
            { 1, "SnapShotViewSnapShots", "View Snap Shots", "Ctrl+Shift+Alt+A" },
            { 0, "TemplatesMenu", "Templates", {} },
            { 1, "FileSequencerTemplates", "Sequencer Templates", {} },
            { 1, "FileArpTemplates", "Arp Templates", {} },
            { 1, "FileFilterTemplates", "Filter Templates", {} },
            { 0, "SoundGeneratorsMenu", "Sound Generators", {} },
            { 1, "OptionsProgramGenetics", "Program Genetics", "Ctrl+Shift+G" },
            { 1, "OptionsMorpher", "Morpher", "Ctrl+Shift+M" },
            { 1, "UntitledSeparator11", "-", {} },
            { 1, "SoundGeneratorsPatchMaker", "Patch Maker", "Ctrl+Shift+Alt+P" },
            { 0, "OptionMenu", "Options", {} },
            { 1, "DisplayFullScreen", "Full Screen (Esc Key to exit)", {} },
            { 1, "UntitledSeparator2", "-", {} },
            { 1, "OptionsVPiano", "Virtual Piano", "Ctrl+P" },
            { 1, "OptionsXYPad", "X-Y Pad", "Ctrl+Shift+P" },
            { 0, "HelpMenu", "Help", {} },
            { 1, "HelpAbout", "About", {} },
            { 1, "HelpHelpOnLine", "Help On Line", {} },
        });
    return lines;
}

// Walks the widgets themselves, not the bar's own list, so an entry the list
// knows but no menu shows (or the other way round) is seen.
void walk(const MenuEdit& bar, const QList<QAction*>& actions, int depth, QStringList& lines)
{
    // Maps each action to its family index, so only family entries gain a #index suffix; an action
    // missing from items() prints under its object name alone.
    std::map<const QAction*, std::int64_t> indexes;
    for (const MenuEdit::Item& entry : bar.items())
        indexes[entry.action] = entry.index;
    for (QAction* action : actions) {
        QString name = action->objectName();
        if (indexes.count(action) && indexes[action] != MenuTable::kNoIndex)
            name += "#" + QString::number(indexes[action]);
        // Separators print as "-" whatever their text, matching the expected list.
        const QString caption = action->isSeparator() ? QString("-") : action->text();
        lines.append(describe({ depth, name, caption, action->shortcut().toString(QKeySequence::PortableText) }));
        // Recursing into each submenu at the next depth gives the depth-first order a user sees
        // when opening menus in turn.
        if (action->menu())
            walk(bar, action->menu()->actions(), depth + 1, lines);
    }
}

using MenuBar = MenuWindowTest;

TEST_F(MenuBar, HoldsTheNineMenusAndEveryEntryInOrderWithItsCaptionAndShortcut)
{
    QStringList expected;
    for (const Line& line : expectedBar())
        expected.append(describe(line));
    QStringList shown;
    walk(bar(), bar().actions(), 0, shown);
    // Comparing joined strings puts both full listings in the failure message, so the first
    // differing entry is easy to find.
    EXPECT_EQ(shown.join('\n').toStdString(), expected.join('\n').toStdString());

    // 116 entries under 80 names.
    std::map<MenuTable::Kind, int> kinds;
    int familyItems = 0;
    QSet<QString> names;
    for (const MenuEdit::Item& entry : bar().items()) {
        ++kinds[entry.kind];
        familyItems += entry.index != MenuTable::kNoIndex;
        names.insert(entry.name);
    }
    EXPECT_EQ(bar().items().size(), 116u);
    EXPECT_EQ(kinds[MenuTable::Kind::Menu], 9);
    EXPECT_EQ(kinds[MenuTable::Kind::Submenu], 4);
    EXPECT_EQ(kinds[MenuTable::Kind::Separator], 18);
    EXPECT_EQ(familyItems, 40);
    EXPECT_EQ(kinds[MenuTable::Kind::Item] - familyItems, 45);
    EXPECT_EQ(names.size(), 80);

    // Only File and Edit have an access key.
    QStringList withAccessKey;
    // Only captions holding '&' are kept, so the two top menus with access keys must be the only
    // ones.
    for (const QString& caption : captions()) {
        if (caption.contains('&'))
            withAccessKey.append(caption);
    }
    EXPECT_EQ(withAccessKey, (QStringList { "&File", "&Edit" }));
}

TEST(MenuBarAlone, StartsWithUndoAndRedoAndGivesTheRolesOnlyToAboutPreferencesAndQuit)
{
    // A MenuEdit made on its own, before any window sets the undo captions, holds the plain Undo
    // and Redo.
    MenuEdit bar;
    ASSERT_NE(bar.item(u"EditUndo"), nullptr);
    EXPECT_EQ(bar.item(u"EditUndo")->text(), "Undo");
    EXPECT_EQ(bar.item(u"EditRedo")->text(), "Redo");

    const std::map<QString, QAction::MenuRole> roles = {
        { "HelpAbout", QAction::AboutRole },
        { "FilePreferences", QAction::PreferencesRole },
        { "FileQuit", QAction::QuitRole },
    };
    // Menus, submenus and separators are skipped. Each item must carry its role from the map, and
    // every other item must carry NoRole.
    for (const MenuEdit::Item& entry : bar.items()) {
        if (entry.kind != MenuTable::Kind::Item)
            continue;
        const auto role = roles.find(entry.name);
        EXPECT_EQ(entry.action->menuRole(), role == roles.end() ? QAction::NoRole : role->second)
            << entry.name.toStdString();
        // Nothing is checkable and everything is visible.
        EXPECT_FALSE(entry.action->isCheckable());
        EXPECT_TRUE(entry.action->isVisible());
    }
}

TEST_F(MenuBar, LooksItemsUpByNameIgnoringCaseAndFamilyItemsByBankIndex)
{
    struct Case {
        QString name;
        std::int64_t index; // kNoIndex: looked up by name alone
        QString caption; // empty: no item
        QString menu; // the caption of the menu that holds it
    };
    // Names match without regard to case. A family item needs an index from 0 to 9, and an index
    // on a plain name finds nothing. An empty menu column skips the parent check, as for the top
    // Edit menu.
    const std::vector<Case> cases = {
        { "fileloadallvov2data", MenuTable::kNoIndex, "Load All Data", "&File" },
        { "FILESAVEALLVOV2DATA", MenuTable::kNoIndex, "Save All Data", "&File" },
        { "ReceiveBankAllBanks", MenuTable::kNoIndex, "All User Banks", "Receive Bank" },
        { "transmitbankallbanks", MenuTable::kNoIndex, "All User Banks", "Transmit Bank" },
        { "EditMenu", MenuTable::kNoIndex, "&Edit", {} },
        { "Load_ProgramBank", 3, "Program Bank U-4", "Load Program Bank To" },
        { "save_programbank", 8, "Program Bank F-4", "Save Program Bank" },
        { "Receive_ProgramBank", 3, "Program Bank U-4", "Receive Bank" },
        { "Transmit_ProgramBank", 8, "Program Bank F-4", "Transmit Bank" },
        { "Transmit_ProgramBank", 0, "Program Bank U-1", "Transmit Bank" },
        { "Transmit_ProgramBank", 9, "Program Bank F-5", "Transmit Bank" },
        // No item: an unknown name, an index outside 0..9, a family without
        // an index, an index on a name that is no family.
        { "EditUndoo", MenuTable::kNoIndex, {}, {} },
        { "Save_ProgramBank", 10, {}, {} },
        { "Save_ProgramBank", -1, {}, {} },
        { "Save_ProgramBank", MenuTable::kNoIndex, {}, {} },
        { "EditUndo", 0, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + std::to_string(c.index));
        // kNoIndex selects the name-only overload, so both lookup forms are exercised rather than
        // one being passed kNoIndex.
        QAction* found = c.index == MenuTable::kNoIndex ? window->menuItem(c.name) : window->menuItem(c.name, c.index);
        if (c.caption.isEmpty()) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), c.caption);
        if (!c.menu.isEmpty()) {
            ASSERT_NE(qobject_cast<QMenu*>(found->parent()), nullptr);
            EXPECT_EQ(qobject_cast<QMenu*>(found->parent())->title(), c.menu);
        }
    }

    // "All User Banks" stands between two separators in both submenus.
    for (const QString& name : { "ReceiveBankAllBanks", "TransmitBankAllBanks" }) {
        // Each submenu holds 5 banks, a separator, All User Banks at position 6, a separator and 5
        // more banks: 13 actions.
        const QList<QAction*> entries = qobject_cast<QMenu*>(item(name).parent())->actions();
        const qsizetype at = entries.indexOf(&item(name));
        ASSERT_EQ(at, 6);
        EXPECT_TRUE(entries[at - 1]->isSeparator());
        EXPECT_TRUE(entries[at + 1]->isSeparator());
        EXPECT_EQ(entries.size(), 13);
    }
}

TEST_F(MenuBar, WithoutAMenuBarLookupsFindNothingAndTheUndoCaptionsChangeNothing)
{
    // With the menu widget removed every lookup gives null. The three caption and refresh calls
    // have no expectation, so they only need to return normally without a bar.
    window->setMenuWidget(nullptr);
    ASSERT_EQ(window->menuEdit(), nullptr);
    EXPECT_EQ(window->menuItem(u"EditUndo"), nullptr);
    EXPECT_EQ(window->EditUndo(), nullptr);
    EXPECT_EQ(window->menuItem(u"Save_ProgramBank", 3), nullptr);
    window->SetMenu_Undo("Undo Cutoff");
    window->SetMenu_Redo("Redo Cutoff");
    window->refreshMenuItems();
}

TEST_F(MenuBar, EveryItemNameHasOneHandlerAndSixMoreNamesAreRegistered)
{
    std::set<QString> itemNames;
    // Names are folded to lower case because handlers are looked up without regard to case. The 49
    // distinct names are the 45 plain items plus the four family names.
    for (const MenuTable::Row& row : MenuTable::rows()) {
        if (row.kind == MenuTable::Kind::Item)
            itemNames.insert(QString::fromStdString(row.name).toLower());
    }
    EXPECT_EQ(itemNames.size(), 49u);
    std::set<QString> expected = itemNames;
    // These six handlers have no menu entry, so the registry holds 49 + 6 = 55 names.
    for (const char* extra :
        { "ToggleControls", "CopyLayerLayerA", "CopyLayerLayerB", "PasteArpLayerB", "Debug_Seq_Data", "Debug_Window" })
        expected.insert(QString(extra).toLower());

    const std::vector<QString> registered = window->menuHandlers().names();
    EXPECT_EQ(std::set<QString>(registered.begin(), registered.end()), expected);
    EXPECT_EQ(registered.size(), 55u);
    // Two spellings that differ only in case both resolve to the same handler.
    EXPECT_TRUE(window->menuHandlers().has(u"FileLoadAllvov2Data"));
    EXPECT_TRUE(window->menuHandlers().has(u"FILESAVEALLVOV2DATA"));

    // The empty last Edit item is visible and enabled like every item, and
    // does nothing.
    QAction& untitled = item("UntitledMenu6");
    EXPECT_EQ(untitled.text(), "");
    EXPECT_TRUE(untitled.isVisible());
    EXPECT_TRUE(untitled.isEnabled());
    // Triggering the empty item records true as handled. It shows no prompt, sends nothing,
    // changes no caption and leaves the page in front as it was.
    const QStringList before = captions();
    const std::int64_t page = Display_Type;
    untitled.trigger();
    EXPECT_EQ(window->menuHandlers().lastResult(u"UntitledMenu6"), std::optional<bool>(true));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(Display_Type, page);
}

TEST_F(MenuBar, ShortcutsFollowThePlatformMappingAndAreAllDistinct)
{
    const std::map<QString, QString> named = {
        { "ProgramLoadSingleProgram", "Ctrl+0" },
        { "FilePreferences", "Ctrl+'" },
        { "FilePhantomBanks", "Ctrl+Shift+Alt+L" },
        { "SnapShotViewSnapShots", "Ctrl+Shift+Alt+A" },
        { "FileProgramBanks", "Ctrl+B" },
        { "ParametersProgramBanks", "Ctrl+Alt+B" },
        { "ProgramSaveSingleProgram", "Ctrl+S" },
        { "ParametersSequencer", "Ctrl+Alt+S" },
        { "OptionsVPiano", "Ctrl+P" },
        { "OptionsXYPad", "Ctrl+Shift+P" },
        { "SoundGeneratorsPatchMaker", "Ctrl+Shift+Alt+P" },
    };
    // Each expected notation goes through QKeySequence::fromString, so both sides compare as key
    // sequences in this platform's mapping.
    for (const auto& [name, keys] : named)
        EXPECT_EQ(item(name).shortcut(), QKeySequence::fromString(keys)) << name.toStdString();
    // The first chord's key is checked directly, so the digit and the apostrophe are known to be
    // those keys and not some other reading.
    EXPECT_EQ(item("ProgramLoadSingleProgram").shortcut()[0].key(), Qt::Key_0);
    EXPECT_EQ(item("FilePreferences").shortcut()[0].key(), Qt::Key_Apostrophe);

    // 28 items carry a shortcut and give 28 distinct portable texts, so no two items share one.
    std::set<QString> shortcuts;
    int withShortcut = 0;
    for (const MenuEdit::Item& entry : bar().items()) {
        if (entry.action->shortcut().isEmpty())
            continue;
        ++withShortcut;
        shortcuts.insert(entry.action->shortcut().toString(QKeySequence::PortableText));
    }
    EXPECT_EQ(withShortcut, 28);
    EXPECT_EQ(shortcuts.size(), 28u);

    // Unknown notation gives no shortcut rather than a wrong one.
    EXPECT_TRUE(MenuTable::keySequence("").isEmpty());
    // In the table's notation "Control+B" reads as Ctrl+Alt+B, which keeps it apart from Program
    // Banks' Ctrl+B.
    EXPECT_EQ(MenuTable::keySequence("Control+B"), QKeySequence::fromString("Ctrl+Alt+B"));
}

TEST_F(MenuBar, EachShortcutRunsItsItemExactlyOnceWhileTheWindowIsActive)
{
    // Shortcuts reach the window only while it is active, and countCommands makes every command
    // add to runs under its lower-case name and index.
    countCommands();
    activate();
    for (const MenuEdit::Item& entry : bar().items()) {
        const QKeySequence keys = entry.action->shortcut();
        if (keys.isEmpty())
            continue;
        // Clearing runs before each press means a second run, or a run of another item, fails that
        // shortcut's check.
        runs.clear();
        QTest::keySequence(window, keys);
        EXPECT_EQ(runs, (std::map<QString, int> { { entry.name.toLower() + " 0", 1 } }))
            << keys.toString().toStdString();
    }
}

TEST_F(MenuBar, ItemsWithoutACommandHereArePresentDisabledAndRunNothing)
{
    // Items whose command this window lacks until someone registers it.
    const QStringList notHere
        = { "FileLoadAllVov2Data", "FileLoadSysexFile", "FileVov208BankManagerLibrarian", "FilePhantomBanks",
              "ReceiveBankAllBanks", "TransmitBankAllBanks", "SnapShotViewSnapShots", "OptionsVPiano", "OptionsXYPad" };
    std::vector<QAction*> disabled;
    for (const QString& name : notHere)
        disabled.push_back(&item(name));
    // The single-program commands wait for the transfer folder's
    // registrations too.
    for (const char* name : { "ProgramLoadSingleProgram", "ProgramSaveSingleProgram", "EditPasteProgram",
             "EditCopyProgram", "EditWriteProgram", "EditRenameProgram", "EditInitializeProgram" })
        disabled.push_back(&item(name));
    // The bank load, receive and transmit items, like the two loads above,
    // wait for the transfer folder's registrations (the Bank Loader's among
    // them), which this window is made without.
    for (const char* family : { "Load_ProgramBank", "Receive_ProgramBank", "Transmit_ProgramBank" }) {
        for (std::int64_t index = 0; index < 10; ++index)
            disabled.push_back(&item(family, index));
    }
    // Without the shell's registrations, About and Preferences wait too, and
    // so do the template windows, which start-up registers.
    disabled.push_back(&item("HelpAbout"));
    disabled.push_back(&item("FilePreferences"));
    for (const char* templates : { "FileSequencerTemplates", "FileArpTemplates", "FileFilterTemplates" })
        disabled.push_back(&item(templates));

    // The window is made active so that each disabled item's shortcut, pressed below, would reach
    // it if the item were enabled.
    activate();
    // Start-up registers the patch maker's item, which is enabled with the rest.
    registerCommand("SoundGeneratorsPatchMaker", [] {});
    // Emitting aboutToShow makes the menu re-check its items, which is how a registration made
    // after opening is picked up.
    emit qobject_cast<QMenu*>(item("SoundGeneratorsPatchMaker").parent())->aboutToShow();
    const std::int64_t page = Display_Type;
    // Each disabled item is triggered and its shortcut pressed if it has one. Neither may run
    // anything: no prompt, message, page switch or recorded result may follow.
    for (QAction* action : disabled) {
        SCOPED_TRACE(action->objectName().toStdString() + " " + action->text().toStdString());
        EXPECT_FALSE(action->isEnabled());
        EXPECT_TRUE(action->isVisible());
        action->trigger();
        if (!action->shortcut().isEmpty())
            QTest::keySequence(window, action->shortcut());
    }
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_EQ(Display_Type, page);
    EXPECT_TRUE(window->isVisible());
    for (const QString& name : window->menuHandlers().names())
        EXPECT_FALSE(window->menuHandlers().lastResult(name).has_value()) << name.toStdString();

    // Everything else is enabled with all pages hosted.
    int enabled = 0;
    for (const MenuEdit::Item& entry : bar().items())
        enabled += entry.kind == MenuTable::Kind::Item && entry.action->isEnabled();
    // There are 85 items in all, 45 plain and 40 in families, so every item not in the disabled
    // list must be enabled.
    EXPECT_EQ(enabled, 85 - static_cast<int>(disabled.size()));

    // A shell command registered later is found when a menu opens.
    registerCommand("HelpAbout", [] {});
    emit qobject_cast<QMenu*>(item("HelpAbout").parent())->aboutToShow();
    EXPECT_TRUE(item("HelpAbout").isEnabled());
}

// What start-up registers for the Virtual Piano enables its item; the menu
// and its shortcut open the window once and later only show it.
TEST_F(MenuBar, VirtualPianoOpensFromItsItemOnceStartUpRegisteredIt)
{
    // The setup registers the piano command, and the refresh enables its item.
    PerformanceSetup::connect();
    window->refreshMenuItems();
    activate();
    ASSERT_TRUE(item("OptionsVPiano").isEnabled());

    QTest::keySequence(window, item("OptionsVPiano").shortcut());
    ASSERT_TRUE(VPianoWindow::exists());
    VPianoWindow* piano = &VPiano();
    EXPECT_TRUE(piano->isVisible());
    // Opening the piano answers false, so the choice does not count as handled.
    EXPECT_EQ(window->menuHandlers().lastResult(u"OptionsVPiano"), std::optional<bool>(false));

    // After a close and a move, the item shows the same window again at the moved position instead
    // of making a new one.
    piano->close();
    piano->move(25, 35);
    item("OptionsVPiano").trigger();
    EXPECT_EQ(&VPiano(), piano);
    EXPECT_TRUE(piano->isVisible());
    EXPECT_EQ(piano->pos(), QPoint(25, 35));
    EXPECT_TRUE(prompts.shown().empty());
}

// The librarian registered as start-up registers it enables its item; the
// item and its shortcut open the one window and later bring it back.
TEST_F(MenuBar, LibrarianOpensFromItsItemOnceStartUpRegisteredIt)
{
    LibrarianSetup::connect();
    window->refreshMenuItems();
    activate();
    ASSERT_TRUE(item("FileVov208BankManagerLibrarian").isEnabled());

    QTest::keySequence(window, item("FileVov208BankManagerLibrarian").shortcut());
    ASSERT_TRUE(P_BANKExists());
    P_BANKWindow* librarian = &P_BANK();
    EXPECT_TRUE(librarian->isVisible());
    // Opening the librarian answers true, unlike the piano.
    EXPECT_EQ(window->menuHandlers().lastResult(u"FileVov208BankManagerLibrarian"), std::optional<bool>(true));

    librarian->close();
    EXPECT_FALSE(librarian->isVisible());
    item("FileVov208BankManagerLibrarian").trigger();
    EXPECT_EQ(&P_BANK(), librarian);
    EXPECT_TRUE(librarian->isVisible());
    EXPECT_TRUE(prompts.shown().empty());
}

// What start-up registers for the snapshots enables "View Snap Shots": the
// item, its shortcut and window code 506 make and fill the window once and
// later only show it; "Add Snapshot", "Snap" and code 800 each add one row.
TEST_F(MenuBar, SnapshotsOpenFromTheirItemOnceStartUpRegisteredThem)
{
    UndoSetup::connect();
    window->refreshMenuItems();
    activate();
    ASSERT_TRUE(item("SnapShotViewSnapShots").isEnabled());
    // One snapshot exists before the window first opens, so its grid starts with one row.
    QSnapShots::AddSnapShot(Declaration_Module::EVL_EDIT);

    QTest::keySequence(window, item("SnapShotViewSnapShots").shortcut());
    ASSERT_TRUE(SNAPWindow::exists());
    SNAPWindow* snapshots = &SNAP();
    EXPECT_TRUE(snapshots->isVisible());
    EXPECT_EQ(snapshots->SnGrid().rowCount(), 1);
    EXPECT_EQ(window->menuHandlers().lastResult(u"SnapShotViewSnapShots"), std::optional<bool>(false));

    snapshots->close();
    activate();
    // Four adds follow: the Add Snapshot shortcut, "Snap" in the editors list, AccessPRO and
    // SendCommandMessage. With the first snapshot that makes 5 snapshots and 5 rows.
    QTest::keySequence(window, item("SnapShotAddSnapshot").shortcut());
    ModPop::EditorsListMenu("Snap");
    ModPop::AccessPRO(ModPop::kAddSnapshot, 0, 0);
    ModuleNew::SendCommandMessage(0, ModPop::kAddSnapshot, 0, 0);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 5);
    ModPop::AccessPRO(ModPop::kSnapshotsWindow, 0, 0);
    EXPECT_EQ(&SNAP(), snapshots);
    EXPECT_TRUE(snapshots->isVisible());
    EXPECT_EQ(snapshots->SnGrid().rowCount(), 5);
    EXPECT_TRUE(prompts.shown().empty());
}

// The X-Y pad the same way, and not while the splash shows.
TEST_F(MenuBar, XYPadOpensFromItsShortcutOnlyOnceTheSplashHasClosed)
{
    PerformanceSetup::connect();
    window->refreshMenuItems();
    activate();
    ASSERT_TRUE(item("OptionsXYPad").isEnabled());

    // While ON_Intro is set the shortcut opens no pad and leaves MousePad_ON false.
    window->ON_Intro = true;
    QTest::keySequence(window, item("OptionsXYPad").shortcut());
    EXPECT_FALSE(MousePadWindow::exists());
    EXPECT_FALSE(Declaration_Module::MousePad_ON);

    window->ON_Intro = false;
    QTest::keySequence(window, item("OptionsXYPad").shortcut());
    ASSERT_TRUE(MousePadWindow::exists());
    EXPECT_TRUE(MousePad().isVisible());
    EXPECT_EQ(window->menuHandlers().lastResult(u"OptionsXYPad"), std::optional<bool>(true));
    EXPECT_TRUE(prompts.shown().empty());
}

// The base fixture without hostPlainPanels, so the window opens with no page registered.
class MenuBarWithoutPages : public EditorWindowTest { };

TEST_F(MenuBarWithoutPages, PageCommandsWaitForTheirPagesAndVoicesIsAlwaysThere)
{
    EditXWindow& window = openWindow();
    const QStringList waiting = { "FileProgramBanks", "ParametersProgramBanks", "ParametersSequencer", "mueMainSet",
        "OptionsProgramGenetics", "OptionsMorpher" };
    for (const QString& name : waiting)
        EXPECT_FALSE(window.menuItem(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(window.menuItem(u"ParametersOscillators")->isEnabled());

    // A page registered after the window opened enables its command with no refresh call, while
    // the banks command still waits.
    PageRegistry::add(EditXWindow::kSequencer, { .panel = [] { return new QWidget; } });
    EXPECT_TRUE(window.menuItem(u"ParametersSequencer")->isEnabled());
    EXPECT_FALSE(window.menuItem(u"ParametersProgramBanks")->isEnabled());
}

TEST_F(MenuBar, WhileTheSplashShowsEveryCommandDoesNothingAndReportsHandled)
{
    RecordingUrlOpener opener;
    int shellPanels = 0;
    registerCommand("HelpAbout", [&] { ++shellPanels; });
    registerCommand("FilePreferences", [&] { ++shellPanels; });
    window->refreshMenuItems();
    // The state noted here is compared after the splash-time commands, to show none of them
    // changed it.
    Declaration_Module::SEQ_COPY.reset();
    const std::int64_t snapshots = QSnapShots::SnapPrgCount;
    const auto image = Declaration_Module::EVL_EDIT.GetData();
    DI1_FunctionsModule::OrganizeEdit(kBanksPage);
    const QStringList texts = captions();

    window->ON_Intro = true;
    // A name runs if it does not wait for a registration, or if its registration exists. Each
    // running name must answer true at indexes 0, 3 and 9 while the splash shows, and each other
    // name answers nullopt.
    const std::vector<QString> waiting = window->menuHandlers().waitingNames();
    for (const QString& name : window->menuHandlers().names()) {
        // A command waiting for a registration that never came has nothing
        // to run.
        const bool runs
            = std::find(waiting.begin(), waiting.end(), name) == waiting.end() || MenuHandlers::registered().has(name);
        for (std::int64_t index : { 0, 3, 9 })
            EXPECT_EQ(window->menuHandlers().invoke(name, index), runs ? std::optional<bool>(true) : std::nullopt)
                << name.toStdString();
    }
    // Shortcuts and mouse take the same road.
    activate();
    QTest::keySequence(window, QKeySequence::fromString("Ctrl+Q"));
    QTest::keySequence(window, QKeySequence::fromString("Ctrl+Alt+O"));
    item("HelpHelpOnLine").trigger();

    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(shellPanels, 0);
    EXPECT_EQ(Display_Type, kBanksPage);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(QSnapShots::SnapPrgCount, snapshots);
    EXPECT_EQ(Declaration_Module::SEQ_COPY, nullptr);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), image);
    EXPECT_EQ(captions(), texts);

    // From the splash's close on they act.
    window->ON_Intro = false;
    QTest::keySequence(window, QKeySequence::fromString("Ctrl+Alt+O"));
    EXPECT_EQ(Display_Type, kVoicePage);
    item("HelpAbout").trigger();
    EXPECT_EQ(shellPanels, 1);
}

TEST_F(MenuBar, AFailingCommandEndsOnlyItselfAndTheCaptionsStay)
{
    // The throwing handler records no result and leaves the captions unchanged. The next choice
    // then sends the edit buffer request and nothing else.
    window->menuHandlers().add(u"EditCopyArp", [](std::int64_t) -> bool { throw std::runtime_error("broken"); });
    const QStringList before = captions();
    item("EditCopyArp").trigger();
    EXPECT_EQ(captions(), before);
    EXPECT_FALSE(window->menuHandlers().lastResult(u"EditCopyArp").has_value());

    // The next choice runs as usual.
    item("MIDIReceiveCurrentProgram").trigger();
    EXPECT_EQ(sentMessages(), std::vector<Bytes> { editBufferRequest() });
}

TEST_F(MenuBar, EveryCommandAnswersWhetherItsChoiceCountsAsHandled)
{
    RecordingUrlOpener opener;
    registerCommand("HelpAbout", [] {});
    registerCommand("FilePreferences", [] {});

    // EditPasteSequencer appears twice: with SEQ_COPY reset it answers false, and after
    // EditCopySequencer it answers true. Cases whose prompt is set up by prepare must show it.
    struct Case {
        QString name;
        bool handled;
        std::function<void()> prepare = {};
    };
    // The window's own commands, and two it waits for once they are
    // registered.
    const std::vector<Case> cases = {
        { "FileSaveAllvov2Data", true, [this] { prompts.expectSaveFile(std::nullopt); } },
        { "FileSaveAllDataasSysexfile", true, [this] { prompts.expectSaveFile(std::nullopt); } },
        { "Save_ProgramBank", true, [this] { prompts.expectSaveFile(std::nullopt); } },
        { "FileProgramBanks", false },
        { "FileVov208BankManagerLibrarian", true },
        { "FilePreferences", true },
        { "FileQuit", false, [this] { prompts.expectYesNo(false, "Are you sure you want to exit?"); } },
        { "EditUndo", true },
        { "EditRedo", true },
        { "EditCopyArp", true },
        { "EditPasteArp", true },
        { "EditPasteSequencer", false, [] { Declaration_Module::SEQ_COPY.reset(); } },
        { "EditCopySequencer", true },
        { "EditPasteSequencer", true },
        { "UntitledMenu6", true },
        { "meuMIDISet", false },
        { "MIDIReceiveCurrentProgram", false },
        { "MIDITransmitCurrentProgram", false },
        { "ParametersProgramBanks", true },
        { "ParametersOscillators", true },
        { "ParametersSequencer", true },
        { "mueMainSet", false },
        { "SnapShotAddSnapshot", false },
        { "OptionsProgramGenetics", false },
        { "OptionsMorpher", false },
        { "DisplayFullScreen", true },
        { "HelpAbout", true },
        { "HelpHelpOnLine", false },
        { "ToggleControls", true },
        { "CopyLayerLayerA", true },
        { "CopyLayerLayerB", true },
        { "PasteArpLayerB", true },
    };
    std::set<QString> covered;
    for (const Case& c : cases) {
        if (c.prepare)
            c.prepare();
        EXPECT_EQ(window->menuHandlers().invoke(c.name, 0), std::optional<bool>(c.handled)) << c.name.toStdString();
        EXPECT_EQ(window->menuHandlers().lastResult(c.name), std::optional<bool>(c.handled));
        // Every prompt set up in prepare must have been shown by the command.
        EXPECT_TRUE(prompts.allShown()) << c.name.toStdString();
        covered.insert(c.name.toLower());
    }
    const std::vector<QString> waiting = window->menuHandlers().waitingNames();
    // HelpAbout and FilePreferences are waiting names registered here. Covered less those two must
    // equal the names that do not wait, so every such command has a case.
    EXPECT_EQ(covered.size() - 2, window->menuHandlers().names().size() - waiting.size());
    // A command the window waits for and nobody registered runs nothing.
    EXPECT_EQ(window->menuHandlers().invoke(u"FileLoadAllvov2Data", 0), std::nullopt);
    EXPECT_EQ(window->menuHandlers().lastResult(u"FileLoadAllvov2Data"), std::nullopt);

    // A choice by mouse records its answer too.
    item("DisplayFullScreen").trigger();
    EXPECT_EQ(window->menuHandlers().lastResult(u"displayfullscreen"), std::optional<bool>(true));
    item("MIDIReceiveCurrentProgram").trigger();
    EXPECT_EQ(window->menuHandlers().lastResult(u"MIDIReceiveCurrentProgram"), std::optional<bool>(false));
}

} // namespace
