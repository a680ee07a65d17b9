#include "ShellTestFixture.h"
#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "controls/PanelHooks.h"
#include "editor/NotePlayerLink.h"
#include "generators/engine/controls/ProgSelectCallPoint.h"
#include "globals/QuickProgramSlot.h"
#include "library/LibraryCallPoints.h"
#include "library/ProgramPickTargets.h"
#include "midi/DetectionCallPoints.h"
#include "midi/Key_Play_Module.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/MidiInputCallPoints.h"
#include "model/Bank_Module.h"
#include "model/EditBufferWaits.h"
#include "model/InstrumentLink.h"
#include "model/On_line_module.h"
#include "model/ParameterTable.h"
#include "model/UndoClass.h"
#include "sysex/EditBufferActionCallPoints.h"
#include "sysex/FileCallPoints.h"
#include "sysex/SysexCallPoints.h"
#include "sysex/ValueMenus.h"
#include "undo/SnapshotCallPoints.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One hook that start-up should leave connected. `waitsFor` names the
// subsystem that will connect it while that subsystem is not built yet; it
// is empty for every hook that start-up connects today.
struct Hook {
    const char* name;
    std::function<bool()> isSet;
    const char* waitsFor = "";
};

template <typename F> std::function<bool()> setOf(const F& hook)
{
    return [&hook] { return static_cast<bool>(hook); };
}

// Every callback hook that a higher folder fills at start-up. A hook that
// moves from waiting to connected must be moved here too (the test says
// which), so this list shrinks to only connected hooks as the editor grows.
std::vector<Hook> editorHooks()
{
    return {
        { "Vozavor_DI1_Module::descriptorFactory", setOf(Vozavor_DI1_Module::descriptorFactory) },
        { "Vozavor_DI1_Module::globalParameterConstructor", setOf(Vozavor_DI1_Module::globalParameterConstructor) },
        { "Vozavor_DI1_Module::globalValueTexts", setOf(Vozavor_DI1_Module::globalValueTexts) },
        { "On_line_module::startOnlineStatusTimer", setOf(On_line_module::startOnlineStatusTimer) },
        { "EditBufferWatchdog::start", setOf(EditBufferWatchdog::start) },
        { "InstrumentLink::sendNrpn", setOf(InstrumentLink::sendNrpn) },
        { "InstrumentLink::sendEditProgram", setOf(InstrumentLink::sendEditProgram) },
        { "InstrumentLink::formatProgramWrite", setOf(InstrumentLink::formatProgramWrite) },
        { "InstrumentLink::sendParamChange", setOf(InstrumentLink::sendParamChange) },
        { "Bank_Module::writeProgram", setOf(Bank_Module::writeProgram) },
        { "UndoClass::setUndoCaption", setOf(UndoClass::setUndoCaption) },
        { "UndoClass::setRedoCaption", setOf(UndoClass::setRedoCaption) },
        { "UndoClass::writeProgram", setOf(UndoClass::writeProgram) },
        { "MidiInputCallPoints::routeSysex", setOf(MidiInputCallPoints::routeSysex) },
        { "MidiInputCallPoints::keyboardNoteOn", setOf(MidiInputCallPoints::keyboardNoteOn) },
        { "MidiInputCallPoints::keyboardNoteOff", setOf(MidiInputCallPoints::keyboardNoteOff) },
        { "MidiInputCallPoints::sequencerStartStop", setOf(MidiInputCallPoints::sequencerStartStop), "the sequencer" },
        { "MidiInputCallPoints::recordParameterUndo", setOf(MidiInputCallPoints::recordParameterUndo) },
        { "MidiInputCallPoints::globalParameter", setOf(MidiInputCallPoints::globalParameter) },
        { "MidiInputCallPoints::showQuickProgram", setOf(MidiInputCallPoints::showQuickProgram) },
        { "MidiInputCallPoints::requestEditBuffer", setOf(MidiInputCallPoints::requestEditBuffer) },
        { "DetectionCallPoints::requestGlobalData", setOf(DetectionCallPoints::requestGlobalData) },
        { "PanelHooks::isVoicePageVisible", setOf(PanelHooks::isVoicePageVisible) },
        { "PanelHooks::setVoicePageVisible", setOf(PanelHooks::setVoicePageVisible) },
        { "PanelHooks::arrangeVoicePage", setOf(PanelHooks::arrangeVoicePage) },
        { "PanelHooks::organizeEdit", setOf(PanelHooks::organizeEdit) },
        { "PanelHooks::repaintLeftSidePanel", setOf(PanelHooks::repaintLeftSidePanel) },
        { "PanelHooks::mainWindowSize", setOf(PanelHooks::mainWindowSize) },
        { "PanelHooks::setRename", setOf(PanelHooks::setRename) },
        { "FileCallPoints::importSysexToLibrary", setOf(FileCallPoints::importSysexToLibrary) },
        { "FileCallPoints::saveLibraryFileAs", setOf(FileCallPoints::saveLibraryFileAs) },
        { "FileCallPoints::loadLibraryFileAs", setOf(FileCallPoints::loadLibraryFileAs) },
        { "FileCallPoints::yieldToEventLoop", setOf(FileCallPoints::yieldToEventLoop),
            "the program library's long loads and saves" },
        { "EditBufferActionCallPoints::showWriteDialog", setOf(EditBufferActionCallPoints::showWriteDialog) },
        { "SysexCallPoints::updateProgramBanks", setOf(SysexCallPoints::updateProgramBanks) },
        { "SysexCallPoints::mainDump", setOf(SysexCallPoints::mainDump) },
        { "SysexCallPoints::deviceInquiry", setOf(SysexCallPoints::deviceInquiry) },
        { "SysexCallPoints::showMidiSettingsOnline", setOf(SysexCallPoints::showMidiSettingsOnline) },
        { "SysexCallPoints::runPendingEditBufferActions", setOf(SysexCallPoints::runPendingEditBufferActions) },
        { "LibraryCallPoints::initializeProgramsInBank", setOf(LibraryCallPoints::initializeProgramsInBank) },
        { "LibraryCallPoints::pasteToProgramBank", setOf(LibraryCallPoints::pasteToProgramBank) },
        { "LibraryCallPoints::writeProgramsFromLib", setOf(LibraryCallPoints::writeProgramsFromLib) },
        { "LibraryCallPoints::transmitBank", setOf(LibraryCallPoints::transmitBank) },
        { "LibraryCallPoints::showReceiveWindow", setOf(LibraryCallPoints::showReceiveWindow) },
        { "LibraryCallPoints::programContextMenu", setOf(LibraryCallPoints::programContextMenu) },
        { "MIDI_Module::showGlobalSettingsHelp", setOf(MIDI_Module::showGlobalSettingsHelp) },
        { "NotePlayerLink::playNoteOn", setOf(NotePlayerLink::playNoteOn) },
        { "Key_Play_Module::showStatus", setOf(Key_Play_Module::showStatus) },
        // The program pickers.
        { "QuickProgramSlots::make", setOf(QuickProgramSlots::make) },
        { "ProgSelectCallPoint::ShowMe", setOf(ProgSelectCallPoint::ShowMe) },
        { "ProgramPickTargets::quickProgram", setOf(ProgramPickTargets::quickProgram) },
        { "ProgramPickTargets::patchMakerSource", setOf(ProgramPickTargets::patchMakerSource) },
        // The snapshots window's rename.
        { "SnapshotCallPoints::renameSnapshot", setOf(SnapshotCallPoints::renameSnapshot) },
    };
}

class StartupHooks : public ShellTest {
protected:
    RealStartupSteps realSteps { QStringLiteral(AS1_RESOURCE_DIR) };
};

TEST_F(StartupHooks, EveryHookTheEditorNeedsIsConnectedOnceStartUpHasRun)
{
    for (const Hook& hook : editorHooks())
        ASSERT_FALSE(hook.isSet()) << hook.name << " is set before start-up: this test would not see it missing";

    EditorStartup::startEditor(realSteps);

    for (const Hook& hook : editorHooks()) {
        if (*hook.waitsFor == '\0')
            EXPECT_TRUE(hook.isSet()) << "start-up did not connect " << hook.name;
        else
            EXPECT_FALSE(hook.isSet()) << hook.name << " is connected now: list it as connected instead of waiting for "
                                       << hook.waitsFor;
    }
}

} // namespace
