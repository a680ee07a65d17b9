/*
 * Performs each save of a real quit for QuitSavesLink. Each one pairs a display name for the file
 * with the FileWriteResult of the owning module's write. A save whose object was never created
 * this run reports a failure with a message. A save whose window or MIDI start never happened
 * reports success without touching the file. The caller decides the order in which these run.
 */
#include "app/RealQuitSaves.h"

#include "app/EditorStartup.h"
#include "app/MainSettingsFile.h"
#include "base/FileH.h"
#include "base/Preferences_Module.h"
#include "editor/EditXWindow.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/MorpherPageSetup.h"
#include "library/LibraryEditorActions.h"
#include "library/core/Library_Class.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiSettingsFile.h"
#include "model/BankCopyFileNames.h"
#include "model/Declarations.h"
#include "performance/MousePadWindow.h"
#include "phantom/PhantomClass.h"
#include "sysex/RUD_FileL_Module.h"

QuitSavesLink::Outcome RealQuitSaves::stopMidi()
{
    const QString name = QString::fromLatin1(MidiSettingsFile::kFileName);
    // Nothing was read, opened or started: the user's port choice stays as
    // it is on disk.
    if (EditorStartup::midiStartWaiting())
        return { name, FileWriteResult::success() };
    // Declarations::MACX picks the same back end that start-up chose, so the module that was
    // started is the one shut down.
    if (!Declarations::MACX)
        return { name, MIDI_PC_Module::KillMIDI_PC() };
    return { name, MIDI_OSX_Module::KillMIDI_OSX() };
}

QuitSavesLink::Outcome RealQuitSaves::writeLibrary()
{
    const QString name = QString::fromLatin1(LibraryEditorActions::kStoreName);
    if (!NewLibrary_Module::PLIB)
        return { name, FileWriteResult::failure(QStringLiteral("The program library was not created this run.")) };
    // PreSave_Lib reports ok or an error text, and that text becomes the failure message.
    const LibraryActionsLink::WriteResult written = NewLibrary_Module::PLIB->PreSave_Lib();
    return { name,
        written.ok ? FileWriteResult::success() : FileWriteResult::failure(QString::fromStdString(written.error)) };
}

QuitSavesLink::Outcome RealQuitSaves::writeUserBanks()
{
    return { QString::fromStdString(Declaration_Module::Data_User_File_Name()), RUD_FileL_Module::PreSave_App() };
}

QuitSavesLink::Outcome RealQuitSaves::writeFactoryBanks()
{
    return { QString::fromStdString(Declaration_Module::Data_Factory_File_Name()),
        RUD_FileL_Module::PreSave_Factory() };
}

QuitSavesLink::Outcome RealQuitSaves::writeMainSettings()
{
    // "W" writes the settings file; start-up reads the same file with "R".
    return { QString::fromLatin1(MainSettingsFile::kFileName), Declaration_Module::ReadWriteIni("W") };
}

void RealQuitSaves::takeWindowRectangle()
{
    // Asking the accessor would create a window only to measure it.
    if (!EditXWindow::exists())
        return;
    // Only an existing main window is measured; a run without one leaves the stored rectangle
    // untouched.
    EditX().storeRectangle();
}

QuitSavesLink::Outcome RealQuitSaves::writePreferences()
{
    // false selects writing; start-up reads the same file with true.
    return { Preferences_Module::PREF_File_Name(), Preferences_Module::ReadWrite_PREF(false) };
}

QuitSavesLink::Outcome RealQuitSaves::writePhantomBanks()
{
    const QString name = QString::fromLatin1(PhantomStore::kStoreName);
    if (!FileH::PhC)
        return { name, FileWriteResult::failure(QStringLiteral("The phantom banks were not created this run.")) };
    // PhC is the shared phantom store made at start-up; without it there is nothing to save.
    return { name, FileH::PhC->saveStore() };
}

QuitSavesLink::Outcome RealQuitSaves::writeGeneticsSettings()
{
    // The genetics and morpher pages build their whole outcome themselves, the file name included.
    return GeneticsPageSetup::saveSettings();
}

QuitSavesLink::Outcome RealQuitSaves::writeMorpherSettings()
{
    return MorpherPageSetup::saveSettings();
}

QuitSavesLink::Outcome RealQuitSaves::writePadFile()
{
    // A run that never opened the window leaves the file as it was; asking
    // the accessor would create the window.
    const QString name = QString::fromLatin1(MousePadWindow::kPadFileName);
    if (!MousePadWindow::exists())
        return { name, FileWriteResult::success() };
    return { name, MousePad().File_Save_Pad() };
}
