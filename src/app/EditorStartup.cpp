#include "app/EditorStartup.h"

#include "app/AfterFirstPaint.h"
#include "app/App.h"
#include "app/ApplicationQuitFilter.h"
#include "app/IntroCon.h"
#include "app/MenuBarApp.h"
#include "app/PrefWin.h"
#include "app/RealQuitSaves.h"
#include "app/RealStartupSteps.h"
#include "app/Splach_Support.h"
#include "app/StartupWiring.h"
#include "base/DOZ_FileTypes.h"
#include "base/FileH.h"
#include "base/Migration_Module.h"
#include "base/Pref_Module.h"
#include "base/Prefer_Module.h"
#include "controls/ParameterControls.h"
#include "diagnostics/DiagnosticsSetup.h"
#include "editor/EditXWindow.h"
#include "firmware/FirmwareSetup.h"
#include "generators/engine/controls/GeneratorEngineSetup.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/MorpherPageSetup.h"
#include "generators/windows/PatchMakerSetup.h"
#include "globals/GlobalsSetup.h"
#include "librarian/LibrarianSetup.h"
#include "library/BankPageSetup.h"
#include "library/ProgramLibrarySetup.h"
#include "library/ProgramPickersSetup.h"
#include "midi/MIDI_Module.h"
#include "midi/windows/MidiWindowsSetup.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/Key_Piano_Module.h"
#include "performance/PerformanceSetup.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomWindowSetup.h"
#include "platform/PreferencesFolder.h"
#include "platform/core/OwnStores.h"
#include "platform/widgets/KeyState.h"
#include "sequencer/SequencerPageSetup.h"
#include "shell/MenuHandlers.h"
#include "sysex/DetectionSetup.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/InstrumentHooksSetup.h"
#include "sysex/RUD_Format.h"
#include "templates/TemplateWindows.h"
#include "transfer/RenameDialog.h"
#include "transfer/TransferSetup.h"
#include "undo/SnapshotHooks.h"
#include "undo/UndoSetup.h"
#include "widgets/ValueMenusSetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace EditorStartup {

namespace {

// The stores the editor writes atomically into its folder: each joined the
// list where it is kept.
QStringList ownStores()
{
    QStringList stores;
    for (const std::string& name : OwnStores::names())
        stores.append(QString::fromStdString(name));
    return stores;
}

using StartupWiring::Step;

constexpr bool kGuarded = true;
constexpr std::size_t kWheelEntry = 0;
constexpr std::int64_t kWheelDownIncreases = 1;
constexpr std::int64_t kNoBankReceive = -1;

bool midiWaiting = false;

// A row of the open event's stage, guarded.
Step openEvent(std::string name, std::vector<std::string> after, std::function<void()> run)
{
    return { std::move(name), std::move(after), std::move(run), kGuarded, App::kOpenEventStage };
}

// A row of the second half's stage, guarded.
Step startMeUp(std::string name, std::vector<std::string> after, std::function<void()> run)
{
    return { std::move(name), std::move(after), std::move(run), kGuarded, App::kStartMeUpStage };
}

// The shell's own panels, shown from the main window's Help and File menus.
void registerMenuCommands()
{
    MenuHandlers& commands = MenuHandlers::registered();
    commands.add(u"HelpAbout", [](std::int64_t) {
        Splach_Support::ShowAbout();
        return true;
    });
    commands.add(u"FilePreferences", [](std::int64_t) {
        PrefWinWindow::showWindow();
        return true;
    });
}

} // namespace

EditXWindow& startEditor()
{
    // MIDI starts from it once the main window is painted, after this returns.
    static RealStartupSteps steps;
    return startEditor(steps);
}

EditXWindow& startEditor(StartupSteps& steps)
{
    StartupWiring::run(wiring(steps));
    return EditX();
}

bool midiStartWaiting()
{
    return midiWaiting;
}

std::vector<StartupWiring::Step> wiring(StartupSteps& steps)
{
    return {
        { "document file types", {},
            [] {
                if (!DOZ_FileTypes::TRZ_SingleProgram())
                    DOZ_FileTypes::_Initialize();
                QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
                QGuiApplication::setApplicationDisplayName(QLatin1String(kApplicationName));
                QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
            } },
        { "default menu bar", {}, [] { App::MenuBarApp(); } },
        { "shell panels", {}, &registerMenuCommands },
        { "template windows", {}, &TemplateWindows::registerMenuCommands },
        { "sequencer page", {}, &SequencerPageSetup::registerPage },
        { "banks page", {}, &BankPageSetup::registerPage },
        { "instrument link", {}, &InstrumentHooksSetup::connect },
        // Its library file dialogs filter by the document file types.
        { "file front end", { "document file types" }, &FileFrontEndSetup::connect },
        { "global settings", {}, &GlobalsSetup::connect },
        { "value menus", {}, &ValueMenusSetup::connect },
        { "detection", {}, &DetectionSetup::connect },
        { "MIDI windows", {}, &MidiWindowsSetup::connect },
        { "undo", {}, &UndoSetup::connect },
        { "transfer windows", {}, &TransferSetup::connect },
        // The snapshots window renames through the program rename dialog,
        // which lies above it.
        { "snapshot rename", {},
            [] {
                SnapshotHooks::renameSnapshot
                    = [](TZ_program& snapshot, std::int64_t index) { renwin().Set_Rename(snapshot, 0, index, "SN"); };
            } },
        { "generator engine", {}, &GeneratorEngineSetup::connect },
        { "performance", {}, &PerformanceSetup::connect },
        { "morpher page", {}, &MorpherPageSetup::registerPage },
        { "program pickers", {}, &ProgramPickersSetup::connect },
        { "librarian", {}, &LibrarianSetup::connect },
        { "phantom window", {}, &PhantomWindowSetup::connect },
        { "developer windows", {}, &DiagnosticsSetup::connect },
        { "firmware updater", {}, &FirmwareSetup::connect },
        { "genetics page", {}, &GeneticsPageSetup::registerPage },
        { "patch maker", {}, &PatchMakerSetup::connect },
        { "key state", {}, &KeyState::track },
        { "quit", {},
            [] {
                ApplicationQuitFilter::install();
                static RealQuitSaves quitSaves;
                Migration_Module::quitSavesSlot.install(&quitSaves);
            } },
        // A save killed between its write and its rename leaves its temporary
        // file; nothing will ever finish it. The stores are read once nothing
        // of the kind is left beside them.
        { "leftover temporaries", {}, [] { PreferencesFolder::removeLeftoverTemporaries(ownStores()); }, kGuarded },

        // The start-up sequence: the shared state, before the main window.
        openEvent("background pictures", {}, [&steps] { steps.buildBackgrounds(); }),
        // The library reads its store through its actions.
        { "library actions", {}, &ProgramLibrarySetup::installActions },
        openEvent(
            "program library", { "leftover temporaries", "library actions" }, [&steps] { steps.createLibrary(); }),
        { "library wiring", { "program library" }, &ProgramLibrarySetup::connect },
        openEvent("button style", {}, [] { Prefer_Module::ButStyle_app = App::kButtonStyle; }),
        openEvent("undo stacks", {}, [&steps] { steps.createUndoStacks(); }),
        // Every element of the parameter table is made a drawn control; the
        // controls register the artwork the knob film strip is drawn from.
        { "parameter controls", {}, &ParameterControls::connect },
        // The global parameters are defined among the parameters.
        openEvent(
            "parameter definitions", { "parameter controls", "global settings" }, [&steps] { steps.loadParameters(); }),
        openEvent("mouse-wheel default", {}, [] { Pref_Module::Pref_Control[kWheelEntry] = kWheelDownIncreases; }),
        openEvent("MIDI back end", {}, [] { Declarations::MACX = true; }),
        openEvent("bank receive", {}, [] { MIDI_Module::Receive_TYPE = kNoBankReceive; }),
        startMeUp("keyboard defaults", {},
            [] {
                Key_Piano_Module::MIDIVolume = App::kStartVelocity;
                Key_Piano_Module::octave = App::kStartOctave;
            }),
        // The files replace the defaults.
        startMeUp(
            "main settings", { "leftover temporaries", "keyboard defaults" }, [&steps] { steps.readMainSettings(); }),
        startMeUp(
            "preferences", { "leftover temporaries", "mouse-wheel default" }, [&steps] { steps.readPreferences(); }),
        startMeUp("live edit", {}, [] { Declaration_Module::LIVEEDIT = true; }),
        startMeUp("knob film strip", { "parameter controls" }, [&steps] { steps.buildKnobFilmStrip(); }),
        openEvent("edit buffer", { "parameter definitions" }, [&steps] { steps.createEditBuffer(); }),
        openEvent("SysEx header", {}, [] { Declarations::BuildHeader(); }),
        openEvent("bank queue", {}, [] { RUD_Format::Q_BANK_SYX.emplace(); }),
        openEvent("phantom banks", { "leftover temporaries", "SysEx header", "bank queue" },
            [&steps] { steps.createPhantomBanks(); }),
        { "phantom link", { "phantom banks" }, [] { PhantomLink::slot.install(FileH::PhC.get()); } },
        { "bank copies", { "leftover temporaries" }, [&steps] { steps.loadBankCopies(); }, kGuarded },
        { "deferred artwork", { "background pictures", "knob film strip" }, [&steps] { steps.makeDeferredArtwork(); } },
        // The window hosts every page registered so far, its global settings
        // page makes the quick program tiles, its bank page shows the bank
        // copies, and it draws with the deferred artwork and shows the state
        // the sequence built.
        { "main window",
            { "bank copies", "deferred artwork", "banks page", "sequencer page", "morpher page", "genetics page",
                "global settings", "program pickers", "button style", "preferences", "live edit", "edit buffer",
                "program library", "library wiring", "phantom link" },
            [] { EditX(); } },
        // From MIDI's start on the auto-detect polls, the MIDI Setup window
        // shows what it finds, received SysEx is routed on the chosen back
        // end and channel, and received values record their undo and reach
        // the edit buffer, the global settings and the on-screen keyboard.
        // Listing the ports of a sound server takes long: the main window is
        // painted first, and a message of the start shows over it.
        { "MIDI start",
            { "leftover temporaries", "instrument link", "global settings", "detection", "MIDI windows", "undo",
                "performance", "MIDI back end", "bank receive", "main settings", "SysEx header", "undo stacks",
                "edit buffer", "main window" },
            [&steps] {
                midiWaiting = true;
                AfterFirstPaint::arm(EditX(), "start-up step \"MIDI start\"", [&steps] {
                    midiWaiting = false;
                    steps.startMidi();
                });
            },
            kGuarded },
        // The splash and About panel joins the window before its start timer,
        // armed as the window opened, shows the splash.
        { "splash", { "main window" },
            [] {
                EditXWindow& window = EditX();
                if (!window.Intro_Panel())
                    IntroCon::hostIn(window);
            } },
    };
}

} // namespace EditorStartup
