/*
 * Runs the quit sequence and holds the file helpers used by drag and save code. QuitApp asks once,
 * then runs the installed QuitSavesLink saves and the saves added by addQuitSave in a fixed order.
 * Each save goes through runSave, which turns every reported or thrown failure into one line of a
 * single closing message. quitSavesSlot is read at the start of each of the two groups of built-in
 * saves, and the added saves run between those groups.
 */
#include "base/Migration_Module.h"

#include "base/AddedQuitSaves.h"
#include "base/QuitSavesLink.h"
#include "model/MissingObjectError.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

namespace Migration_Module {

Slot<QuitSavesLink, Slots::EmptyIsNull> quitSavesSlot { "Migration_Module::quitSavesSlot", Hooks::setAtStartUp,
    Slots::emptyIsNull };

namespace {

struct AddedSave {
    QByteArray step;
    std::function<QuitSavesLink::Outcome()> save;
};
// Saves added by addQuitSave, in the order they were added; they run after the preferences save
// and before the phantom banks.
std::vector<AddedSave> addedSaves;

const FileItem& existing(const std::optional<FileItem>& item)
{
    if (!item)
        throw MissingObjectError("no file item");
    return *item;
}

QString notSaved(const QString& what, const QString& reason)
{
    return QStringLiteral("\"%1\" could not be saved: %2").arg(what, reason);
}

// Runs one save; a failure, reported or raised, is added to the list and
// never stops the saves after it.
void runSave(const char* step, const std::function<QuitSavesLink::Outcome()>& save, QStringList& failures)
{
    try {
        const QuitSavesLink::Outcome outcome = save();
        if (!outcome.result)
            failures << notSaved(outcome.fileName, outcome.result.error);
    } catch (const std::exception& e) {
        // The raw exception text is also reported, and the step name stands in for the file name
        // in the message.
        HandlerGuard::report(step, e.what());
        failures << notSaved(QString::fromLatin1(step), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        HandlerGuard::report(step, "unknown exception");
        failures << notSaved(QString::fromLatin1(step), QStringLiteral("unknown failure"));
    }
}

} // namespace

QString GetFolderPath(const std::optional<FileItem>& item)
{
    const FileItem& file = existing(item);
    // An item with an empty path gives an empty text, which Check_Path reads as no dropped file.
    if (file.filePath().isEmpty())
        return {};
    return QDir::toNativeSeparators(file.absoluteFilePath());
}

bool Check_Path(const std::optional<FileItem>& item)
{
    return !GetFolderPath(item).isEmpty();
}

FileWriteResult Save_File(const QString& path, const QByteArray& content)
{
    if (path.isEmpty())
        return FileWriteResult::failure(QStringLiteral("No file was named."));
    return WholeFile::write(path, content);
}

FileWriteResult Save_File(const QString& path, const ContentWriter& content)
{
    if (path.isEmpty())
        return FileWriteResult::failure(QStringLiteral("No file was named."));
    return WholeFile::write(path, content);
}

bool QuitApp()
{
    // After a confirmed quit, every later call returns false at once, so the close goes ahead
    // without asking again.
    if (QUITED)
        return false;
    if (!prompts().askYesNo(QString::fromLatin1(kQuitQuestion)))
        return true;
    // Set before the saves run, so a call made while they run also passes without asking.
    QUITED = true;

    QStringList failures;
    if (QuitSavesLink* saves = quitSavesSlot.current()) {
        runSave(
            "stop MIDI", [saves] { return saves->stopMidi(); }, failures);
        runSave(
            "library", [saves] { return saves->writeLibrary(); }, failures);
        runSave(
            "user banks", [saves] { return saves->writeUserBanks(); }, failures);
        runSave(
            "factory banks", [saves] { return saves->writeFactoryBanks(); }, failures);
        runSave(
            "main settings", [saves] { return saves->writeMainSettings(); }, failures);
        runSave(
            "window rectangle",
            [saves] {
                // The rectangle is taken before the preferences save so that the preferences file
                // holds it; this step writes nothing and always succeeds.
                saves->takeWindowRectangle();
                return QuitSavesLink::Outcome { {}, FileWriteResult::success() };
            },
            failures);
        runSave(
            "preferences", [saves] { return saves->writePreferences(); }, failures);
    }
    for (const AddedSave& added : addedSaves)
        runSave(added.step.constData(), added.save, failures);
    if (QuitSavesLink* saves = quitSavesSlot.current()) {
        runSave(
            "phantom banks", [saves] { return saves->writePhantomBanks(); }, failures);
        runSave(
            "genetics settings", [saves] { return saves->writeGeneticsSettings(); }, failures);
        runSave(
            "morpher settings", [saves] { return saves->writeMorpherSettings(); }, failures);
        runSave(
            "X-Y pad", [saves] { return saves->writePadFile(); }, failures);
    }
    if (!failures.isEmpty())
        prompts().message(failures.join(QLatin1Char('\n')));
    // Failed saves never cancel the quit.
    return false;
}

void addQuitSave(const QString& step, std::function<QuitSavesLink::Outcome()> save)
{
    // The step is kept as bytes so that runSave can be handed a char pointer that stays valid
    // while the entry lives.
    addedSaves.push_back({ step.toUtf8(), std::move(save) });
}

} // namespace Migration_Module
