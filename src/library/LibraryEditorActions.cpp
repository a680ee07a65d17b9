/*
 * Implements LibraryActionsLink for the editor by handing each request to an editor module:
 * prompts, the category pop-up, the file hooks' dialogs, the preferences folder and the program
 * sends. It keeps no state. The store's read, stamp, save and set-aside all address the one
 * kStoreName file in the preferences folder. Each folder write result is turned into the link's
 * WriteResult, carrying success and the error text.
 */
#include "library/LibraryEditorActions.h"

#include "library/BankCommands.h"
#include "library/LibraryHooks.h"
#include "library/ProgramSelection.h"

#include "base/DOZ_FileTypes.h"

#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/GeneratorArrays.h"
#include "model/MenuContents.h"
#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/OwnStores.h"
#include "sysex/FileHooks.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/QSnapShots.h"
#include "sysex/ZZZZZ.h"
#include "widgets/MenuPopUp.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Start-up removes what a killed save of the library store left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(LibraryEditorActions::kStoreName);

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

LibraryActionsLink::WriteResult converted(const FileWriteResult& result)
{
    // Success is the result's bool value; the error text is passed along whether or not the write
    // succeeded.
    return { static_cast<bool>(result), result.error.toStdString() };
}

} // namespace

void LibraryEditorActions::message(const std::string& value)
{
    prompts().message(text(value));
}

bool LibraryEditorActions::askYesNo(const std::string& value)
{
    return prompts().askYesNo(text(value));
}

std::int64_t LibraryEditorActions::popUpCategories()
{
    // Shows the category menu at the mouse with offset 0 and returns whatever MenuPopUp::show
    // returns for the pick.
    return MenuPopUp::show(Declaration_Module::categoryMenu(), MenuPopUp::atMouseLessOffset(0));
}

bool LibraryEditorActions::saveLibraryFile(
    const ContentWriter& content, const std::string& title, const std::string& suggested)
{
    return FileHooks::saveLibraryFileAs(content, title, suggested);
}

std::string LibraryEditorActions::loadLibraryFile(const std::string& title)
{
    return FileHooks::loadLibraryFileAs(title);
}

std::unique_ptr<ByteSource> LibraryEditorActions::readStore()
{
    // Read piece by piece: a large library is never held twice.
    return WholeFile::openSource(PreferencesFolder::filePath(QLatin1String(kStoreName)));
}

std::string LibraryEditorActions::storeStamp()
{
    // Uses the same preferences-folder path that readStore opens and writeStore saves.
    return WholeFile::stamp(PreferencesFolder::filePath(QLatin1String(kStoreName))).toStdString();
}

LibraryActionsLink::WriteResult LibraryEditorActions::writeStore(const ContentWriter& content)
{
    return converted(PreferencesFolder::save(QLatin1String(kStoreName), content));
}

LibraryActionsLink::WriteResult LibraryEditorActions::keepStoreAside()
{
    return converted(PreferencesFolder::keepAsideAsBad(QLatin1String(kStoreName)));
}

LibraryActionsLink::WriteResult LibraryEditorActions::writeBesideStore(
    const ContentWriter& content, std::string& savedAs)
{
    // completeBaseName drops only the last extension, so the base is the store name without
    // ".ini", followed by " saved".
    const QString base = QFileInfo(QLatin1String(kStoreName)).completeBaseName() + QLatin1String(" saved");
    QString name = base + QLatin1String(DOZ_FileTypes::kLibraryExtension);
    // Tries the plain name first, then numbers from 2 upward until no file of that name exists in
    // the preferences folder. Example: with "saved" and "saved 2" files already present, the name
    // gets " 3".
    for (int n = 2; QFileInfo::exists(PreferencesFolder::filePath(name)); ++n)
        name = base + QLatin1Char(' ') + QString::number(n) + QLatin1String(DOZ_FileTypes::kLibraryExtension);
    // savedAs receives the bare file name, without the folder, and is set before the write, so it
    // holds the name even when the save fails.
    savedAs = name.toStdString();
    return converted(PreferencesFolder::save(name, content));
}

std::string LibraryEditorActions::storeFolder()
{
    return QDir::toNativeSeparators(PreferencesFolder::path()).toStdString();
}

void LibraryEditorActions::sendEditProgram(const TZ_program& program)
{
    // Sends the program to the target named by Declaration_Module::LIVEEDIT.
    ZZZZZ::Send_Edit_Program(program, Declaration_Module::LIVEEDIT);
}

bool LibraryEditorActions::sendWriteProgram(const TZ_program& program, std::int64_t bank, std::int64_t slot)
{
    return ZZZZZ::Send_Write_Program(program, bank, slot, true);
}

void LibraryEditorActions::requestEditBufferToClipboard()
{
    RUD_MIDI_Module::req_DUMP_toCOPY();
}

void LibraryEditorActions::pasteToProgramBank(
    std::int64_t bank, std::int64_t first, std::int64_t last, const std::string& title, const std::string& question)
{
    // The argument order differs from this method's: EXE_PasteToProgramBank takes the bank last.
    NewLibrary_Module::EXE_PasteToProgramBank(first, last, title, question, bank);
}

void LibraryEditorActions::updateProgramBanks(std::int64_t bank)
{
    NewLibrary_Module::UpdateProgramBanks(bank);
}

void LibraryEditorActions::addToTopOffspring(const TZ_program& program)
{
    Declaration_Module::StoreTopKid(program);
}

void LibraryEditorActions::addSnapshot(const TZ_program& program)
{
    QSnapShots::AddSnapShot(program);
}

std::optional<TZ_program> LibraryEditorActions::snapshot(std::int64_t row)
{
    // The row must be below both SnapPrgCount and the vector's size, so a count larger than the
    // stored vector never indexes past its end.
    if (row < 0 || row >= QSnapShots::SnapPrgCount || static_cast<std::size_t>(row) >= QSnapShots::SnapPrg.size()) {
        return std::nullopt;
    }
    const auto& program = QSnapShots::SnapPrg[static_cast<std::size_t>(row)];
    // A row in range whose entry is empty also gives none.
    if (!program) {
        return std::nullopt;
    }
    // Returns the program by value, apart from the stored entry.
    return *program;
}

std::optional<TZ_program> LibraryEditorActions::loaderProgram(std::int64_t bank, std::int64_t row)
{
    return LibraryHooks::loaderProgram(bank, row);
}
