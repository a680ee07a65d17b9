/*
 * Builds the main window's menu rows once and hands out the same table afterwards. Small helpers
 * fill in the kind and level for each shape of row, and addFamily appends a run of indexed items
 * that share one name. The order of the add and addFamily calls is the order the entries appear
 * in. keySequence turns the table's shortcut notation into a Qt key sequence, mapping modifier
 * names per platform.
 */
#include "widgets/MenuTable.h"

#include <QString>
#include <QStringList>

namespace MenuTable {

namespace {

// Menus sit on the bar and carry no shortcut.
Row menu(const char* name, const char* caption)
{
    return { Kind::Menu, Level::Bar, name, caption, {} };
}

// Every submenu built here sits at menu level, so this table has no nested submenus.
Row submenu(const char* name, const char* caption)
{
    return { Kind::Submenu, Level::Menu, name, caption, {} };
}

// Separators default to menu level; those inside a bank submenu pass Level::Submenu.
Row separator(const char* name, Level level = Level::Menu)
{
    return { Kind::Separator, level, name, "-", {} };
}

// Items carry kNoIndex, so they are found by name alone.
Row item(const char* name, const char* caption, const char* shortcut = "", Role role = Role::Plain,
    Level level = Level::Menu)
{
    return { Kind::Item, level, name, caption, shortcut, kNoIndex, role };
}

Row subItem(const char* name, const char* caption)
{
    return item(name, caption, "", Role::Plain, Level::Submenu);
}

// Family items first..last of a submenu.
void addFamily(std::vector<Row>& rows, const char* family, std::int64_t first, std::int64_t last)
{
    for (std::int64_t index = first; index <= last; ++index)
        rows.push_back({ Kind::Item, Level::Submenu, family, familyCaption(index), {}, index });
}

std::vector<Row> buildRows()
{
    std::vector<Row> rows;
    auto add = [&rows](std::initializer_list<Row> more) { rows.insert(rows.end(), more); };

    add({
        menu("FileMenu", "&File"),
        item("FileLoadAllVov2Data", "Load All Data"),
        item("FileSaveAllVov2Data", "Save All Data"),
        separator("UntitledSeparator5"),
        item("FileLoadSysexFile", "Load SysEx File"),
        item("FileSaveAllDataasSysexfile", "Save All Data as SysEx file"),
        separator("UntitledSeparator8"),
        submenu("FileLoadProgramBankTo", "Load Program Bank To"),
    });
    // The load submenu takes the whole family in one run, with no separators.
    addFamily(rows, kLoadBankFamily, 0, kFamilySize - 1);
    add({ submenu("FileSaveProgramBank", "Save Program Bank") });
    addFamily(rows, kSaveBankFamily, 0, kFamilySize - 1);
    add({
        separator("UntitledSeparator"),
        item("ProgramLoadSingleProgram", "Load Single Program", "Cmd+0"),
        item("ProgramSaveSingleProgram", "Save Single Program", "Cmd+S"),
        separator("UntitledSeparator3"),
        item("FileProgramBanks", "Program Banks", "Cmd+B"),
        item("FileVov208BankManagerLibrarian", "Bank Manager/Librarian", "Cmd+L"),
        item("FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L"),
        separator("UntitledSeparator12"),
        item("FilePreferences", "Preferences", "Cmd+'", Role::Preferences),
        separator("UntitledSeparator4"),
        item("FileQuit", "Quit", "Cmd+Q", Role::Quit),

        menu("EditMenu", "&Edit"),
        item("EditPasteProgram", "Paste Program", "Cmd+V"),
        item("EditCopyProgram", "Copy Program", "Cmd+C"),
        item("EditWriteProgram", "Write Program", "Cmd+W"),
        separator("UntitledSeparator6"),
        item("EditUndo", "Undo", "Cmd+Z"),
        item("EditRedo", "Redo", "Cmd+Y"),
        separator("UntitledSeparator14"),
        item("EditCopyArp", "Copy Arp"),
        item("EditPasteArp", "Paste Arp"),
        separator("UntitledSeparator10"),
        item("EditCopySequencer", "Copy Sequencer"),
        item("EditPasteSequencer", "Paste Sequencer"),
        separator("UntitledSeparator7"),
        item("EditRenameProgram", "Rename Program", "Cmd+N"),
        item("EditInitializeProgram", "Initialize Program", "Cmd+I"),
        item("UntitledMenu6", ""),

        menu("MIDImnu", "MIDI"),
        item("meuMIDISet", "MIDI Setup", "Cmd+M"),
        separator("UntitledMenu14"),
        item("MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R"),
        item("MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T"),
        separator("UntitledMenu13"),
        submenu("MIDIReceiveBank", "Receive Bank"),
    });
    // Receive splits the family around the all-banks entry: the user banks first, then a
    // separator, the all-banks item and another separator, then the factory banks, all in one
    // submenu.
    addFamily(rows, kReceiveBankFamily, 0, kFirstFactoryBank - 1);
    add({
        separator("UntitledSeparator0", Level::Submenu),
        subItem("ReceiveBankAllBanks", "All User Banks"),
        separator("UntitledSeparator9", Level::Submenu),
    });
    addFamily(rows, kReceiveBankFamily, kFirstFactoryBank, kFamilySize - 1);
    add({ submenu("MIDITransmitBank", "Transmit Bank") });
    addFamily(rows, kTransmitBankFamily, 0, kFirstFactoryBank - 1);
    add({
        separator("UntitledSeparator1", Level::Submenu),
        subItem("TransmitBankAllBanks", "All User Banks"),
        separator("UntitledSeparator13", Level::Submenu),
    });
    addFamily(rows, kTransmitBankFamily, kFirstFactoryBank, kFamilySize - 1);
    add({
        menu("ParametersMenu", "Parameters"),
        item("ParametersProgramBanks", "Program Banks", "Control+B"),
        item("ParametersOscillators", "Voices", "Control+O"),
        item("ParametersSequencer", "Sequencer", "Control+S"),
        item("mueMainSet", "Global", "Cmd+G"),

        menu("SnapShotMenu", "Snap Shots"),
        item("SnapShotAddSnapshot", "Add Snapshot", "Cmd+A"),
        item("SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A"),

        menu("TemplatesMenu", "Templates"),
        item("FileSequencerTemplates", "Sequencer Templates"),
        item("FileArpTemplates", "Arp Templates"),
        item("FileFilterTemplates", "Filter Templates"),

        menu("SoundGeneratorsMenu", "Sound Generators"),
        item("OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G"),
        item("OptionsMorpher", "Morpher", "Cmd+Shift+M"),
        separator("UntitledSeparator11"),
        item("SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+Shift+Control+P"),

        menu("OptionMenu", "Options"),
        item("DisplayFullScreen", "Full Screen (Esc Key to exit)"),
        separator("UntitledSeparator2"),
        item("OptionsVPiano", "Virtual Piano", "Cmd+P"),
        item("OptionsXYPad", "X-Y Pad", "Cmd+Shift+P"),

        menu("HelpMenu", "Help"),
        item("HelpAbout", "About", "", Role::About),
        item("HelpHelpOnLine", "Help On Line"),
    });
    return rows;
}

} // namespace

const std::vector<Row>& rows()
{
    // The static is initialised on the first call only, and every call returns that same vector.
    static const std::vector<Row> table = buildRows();
    return table;
}

std::string familyCaption(std::int64_t index)
{
    return "Program Bank " + Vozavor_DI1_Module::Get_Bank_Name(index);
}

QKeySequence keySequence(std::string_view notation)
{
    if (notation.empty())
        return {};
    const QStringList parts = QString::fromLatin1(notation.data(), static_cast<qsizetype>(notation.size())).split('+');
    Qt::KeyboardModifiers modifiers;
    // Every part but the last is a modifier; modifier names it does not know are ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString& part = parts[i];
        // Cmd maps to Qt's Control modifier, which Qt shows as the Command key on macOS.
        if (part == QLatin1String("Cmd"))
            modifiers |= Qt::ControlModifier;
        else if (part == QLatin1String("Option"))
            modifiers |= Qt::AltModifier;
        else if (part == QLatin1String("Shift"))
            modifiers |= Qt::ShiftModifier;
        else if (part == QLatin1String("Control"))
#ifdef Q_OS_MACOS
            modifiers |= Qt::MetaModifier;
#else
            // Outside macOS, Control becomes Ctrl+Alt so it stays apart from Cmd: Control+B gives
            // Ctrl+Alt+B while Cmd+B gives Ctrl+B.
            modifiers |= Qt::ControlModifier | Qt::AltModifier;
#endif
    }
    // The last part names the key; "Cmd+Shift+Option+L" leaves L here.
    const QKeySequence key = QKeySequence::fromString(parts.last(), QKeySequence::PortableText);
    // A key name that does not parse drops the whole shortcut, modifiers included.
    if (key.isEmpty())
        return {};
    // Only the first key of the parsed sequence is kept, combined with the collected modifiers.
    return QKeySequence(QKeyCombination(modifiers, key[0].key()));
}

} // namespace MenuTable
