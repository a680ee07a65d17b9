// The main window's menu bar and its commands.

#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declaration_Module.h"
#include "model/EditMenuSections.h"
#include "model/InstrumentHooks.h"
#include "model/InstrumentNumbers.h"
#include "model/ProgramPlaceTexts.h"
#include "model/SectionClipboards.h"
#include "model/SynthName.h"
#include "model/UndoClass.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/UrlOpener.h"
#include "shell/HelpPage.h"
#include "shell/ModPop.h"
#include "shell/PageRegistry.h"
#include "sysex/File_Manager.h"
#include "sysex/Files_Module.h"
#include "widgets/ArtPalette.h"
#include "widgets/MenuEdit.h"

#include <QAction>
#include <QPalette>

namespace {

using namespace DI1_FunctionsModule;

// File type codes of the file front end.
constexpr std::int64_t kAllBanksFile = FileTypeCode::kAllData;
constexpr std::int64_t kRawSysexFile = FileTypeCode::kRawSysex;

// The halves of the layer clipboard.
constexpr std::int64_t kLayerA = 0;
constexpr std::int64_t kLayerB = 1;

// The highest bank index a family item can pass. Save_ProgramBank_Action acts only for
// 0..kLastBank; any other index saves nothing but still answers true.
constexpr std::int64_t kLastBank = MenuTable::kFamilySize - 1;

constexpr QRgb kMenuBarText = ArtPalette::kMenuBarText;

// The suggested name of a bank file: "Vovaze AS-1 Bank U1" .. "Bank F5".
std::string bankFileName(std::int64_t bank)
{
    // The suggested name is built fresh for each save. std::erase drops every hyphen in the place
    // name, not just the first, before it is joined to the synth name and " Bank ".
    std::string place = Vozavor_DI1_Module::Get_Bank_Name(bank);
    std::erase(place, '-');
    return std::string(NewLibrary_Module::SYNTH_NAME) + " Bank " + place;
}

} // namespace

// Order matters here: the bar must be the window's menu widget before AddMenuHandlers runs, and
// the frame must be set so that commands from other folders also go through command() and stay
// blocked during the splash.
void EditXWindow::buildMenuBar()
{
    auto* bar = new MenuEdit(this);
    // The bar takes the window's dark background; its captions need a light
    // text to be read on it. The menus that open are windows of their own
    // and keep the desktop's colours.
    QPalette colours = bar->palette();
    // Only these three roles are recoloured. The bar's background is left as it is, so it keeps
    // the window's ground behind the light captions.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        colours.setColor(role, QColor(kMenuBarText));
    bar->setPalette(colours);
    // Windows and commands that arrive after the window was made show up as
    // soon as a menu opens.
    bar->serve(menuHandlers_);
    // After this call menuWidget() returns the bar, so menuEdit(), menuItem() and
    // refreshMenuItems() find it. Before it they see no bar and return null or do nothing.
    setMenuBar(bar);
    // A command registered by another folder is blocked with the window's
    // own while the splash shows.
    menuHandlers_.setFrame([this](const std::function<bool()>& run) { return command(run); });
    // Runs after serve(), so the bar already watches this handler table and each entry added here
    // reaches its item.
    AddMenuHandlers();
}

MenuEdit* EditXWindow::menuEdit() const
{
    // qobject_cast yields null both when the window has no menu widget and when that widget is not
    // a MenuEdit. Every menu lookup below relies on that null.
    return qobject_cast<MenuEdit*>(menuWidget());
}

QAction* EditXWindow::menuItem(QStringView name) const
{
    const MenuEdit* bar = menuEdit();
    // Without a bar the lookup answers null instead of failing, so callers such as EditUndo() must
    // check the result.
    return bar ? bar->item(name) : nullptr;
}

QAction* EditXWindow::menuItem(QStringView name, std::int64_t index) const
{
    const MenuEdit* bar = menuEdit();
    return bar ? bar->item(name, index) : nullptr;
}

QAction* EditXWindow::EditUndo() const
{
    return menuItem(u"EditUndo");
}

QAction* EditXWindow::EditRedo() const
{
    return menuItem(u"EditRedo");
}

void EditXWindow::AddMenuHandlers()
{
    using Availability = MenuHandlers::Availability;
    // Each helper returns a check that runs at every refresh, not at registration. An item guarded
    // by pageHosted(kBanks) turns on as soon as a banks page is hosted later.
    const auto pageHosted
        = [this](std::int64_t number) -> Availability { return [this, number] { return page(number) != nullptr; }; };
    // Items that open a window another folder registers an opener for.
    const auto windowOpener
        = [](std::int64_t code) -> Availability { return [code] { return ModPop::windowOpeners.has(code); }; };
    // Handlers always receive an index. plain drops it for commands without a bank, while indexed
    // passes it on unchanged, for example 3 to Save_ProgramBank_Action(3).
    const auto plain
        = [this](bool (EditXWindow::*action)()) { return [this, action](std::int64_t) { return (this->*action)(); }; };
    const auto indexed = [this](bool (EditXWindow::*action)(std::int64_t)) {
        return [this, action](std::int64_t index) { return (this->*action)(index); };
    };
    MenuHandlers& handlers = menuHandlers_;
    // addWaiting: the command comes from the folder that owns its window,
    // loader or transfer, which registers it at start-up
    // (MenuHandlers::registered()); until then its item stays disabled.

    handlers.addWaiting(u"FileLoadAllvov2Data");
    // The item is named "...vov2Data" and the command is registered under that same spelling, so
    // the bar can match it to its item.
    handlers.add(u"FileSaveAllvov2Data", plain(&EditXWindow::FileSaveAllvov2Data_Action));
    handlers.addWaiting(u"FileLoadSysexFile");
    handlers.add(u"FileSaveAllDataasSysexfile", plain(&EditXWindow::FileSaveAllDataasSysexfile_Action));
    handlers.addWaiting(u"Load_ProgramBank");
    handlers.add(u"Save_ProgramBank", indexed(&EditXWindow::Save_ProgramBank_Action));
    handlers.addWaiting(u"ProgramLoadSingleProgram");
    handlers.addWaiting(u"ProgramSaveSingleProgram");
    // Registered with a condition: the item stays disabled while the banks slot holds no page,
    // even though the command itself never looks at the page.
    handlers.add(u"FileProgramBanks", plain(&EditXWindow::FileProgramBanks_Action), pageHosted(kBanks));
    // The librarian item is enabled only once some folder has put an opener for kLibrarianWindow
    // into ModPop::windowOpeners.
    handlers.add(u"FileVov208BankManagerLibrarian", plain(&EditXWindow::FileVov208BankManagerLibrarian_Action),
        windowOpener(ModPop::kLibrarianWindow));
    handlers.addWaiting(u"FilePhantomBanks", windowOpener(ModPop::kPhantomBanksWindow));
    handlers.addWaiting(u"FilePreferences");
    handlers.add(u"FileQuit", plain(&EditXWindow::FileQuit_Action));

    handlers.addWaiting(u"EditPasteProgram");
    handlers.addWaiting(u"EditCopyProgram");
    handlers.addWaiting(u"EditWriteProgram");
    handlers.add(u"EditUndo", plain(&EditXWindow::EditUndo_Action));
    handlers.add(u"EditRedo", plain(&EditXWindow::EditRedo_Action));
    handlers.add(u"EditCopyArp", plain(&EditXWindow::EditCopyArp_Action));
    handlers.add(u"EditPasteArp", plain(&EditXWindow::EditPasteArp_Action));
    handlers.add(u"EditCopySequencer", plain(&EditXWindow::EditCopySequencer_Action));
    handlers.add(u"EditPasteSequencer", plain(&EditXWindow::EditPasteSequencer_Action));
    handlers.addWaiting(u"EditRenameProgram");
    handlers.addWaiting(u"EditInitializeProgram");
    handlers.add(u"UntitledMenu6", plain(&EditXWindow::UntitledMenu6_Action));

    handlers.add(u"meuMIDISet", plain(&EditXWindow::meuMIDISet_Action));
    handlers.add(u"MIDIReceiveCurrentProgram", plain(&EditXWindow::MIDIReceiveCurrentProgram_Action));
    handlers.add(u"MIDITransmitCurrentProgram", plain(&EditXWindow::MIDITransmitCurrentProgram_Action));
    handlers.addWaiting(u"Receive_ProgramBank");
    handlers.addWaiting(u"ReceiveBankAllBanks");
    handlers.addWaiting(u"Transmit_ProgramBank");
    handlers.addWaiting(u"TransmitBankAllBanks");

    handlers.add(u"ParametersProgramBanks", plain(&EditXWindow::ParametersProgramBanks_Action), pageHosted(kBanks));
    handlers.add(u"ParametersOscillators", plain(&EditXWindow::ParametersOscillators_Action), pageHosted(kVoice));
    handlers.add(u"ParametersSequencer", plain(&EditXWindow::ParametersSequencer_Action), pageHosted(kSequencer));
    handlers.add(u"mueMainSet", plain(&EditXWindow::mueMainSet_Action), pageHosted(kGlobal));

    handlers.add(u"SnapShotAddSnapshot", plain(&EditXWindow::SnapShotAddSnapshot_Action));
    handlers.addWaiting(u"SnapShotViewSnapShots", windowOpener(ModPop::kSnapshotsWindow));

    handlers.addWaiting(u"FileSequencerTemplates");
    handlers.addWaiting(u"FileArpTemplates");
    handlers.addWaiting(u"FileFilterTemplates");

    handlers.add(u"OptionsProgramGenetics", plain(&EditXWindow::OptionsProgramGenetics_Action), pageHosted(kGenetics));
    handlers.add(u"OptionsMorpher", plain(&EditXWindow::OptionsMorpher_Action), pageHosted(kMorpher));
    handlers.addWaiting(u"SoundGeneratorsPatchMaker");

    handlers.add(u"DisplayFullScreen", plain(&EditXWindow::DisplayFullScreen_Action));
    // This waiting item needs both its own registration and the piano command in
    // ModPop::namedCommandActions before it can be enabled.
    handlers.addWaiting(u"OptionsVPiano", [] { return ModPop::namedCommandActions.has(ModPop::kPianoCommand); });
    handlers.addWaiting(u"OptionsXYPad");

    handlers.addWaiting(u"HelpAbout");
    handlers.add(u"HelpHelpOnLine", plain(&EditXWindow::HelpHelpOnLine_Action));

    // The names from here on are commands that no item on the bar carries. They are still looked
    // up by name, so the spelling must stay as it is.
    handlers.add(u"ToggleControls", plain(&EditXWindow::ToggleControls_Action));
    handlers.add(u"CopyLayerLayerA", plain(&EditXWindow::CopyLayerLayerA_Action));
    handlers.add(u"CopyLayerLayerB", plain(&EditXWindow::CopyLayerLayerB_Action));
    handlers.add(u"PasteArpLayerB", plain(&EditXWindow::PasteArpLayerB_Action));
    handlers.addWaiting(u"Debug_Seq_Data");
    handlers.addWaiting(u"Debug_Window");
}

void EditXWindow::refreshMenuItems()
{
    // Without a bar nothing happens. Otherwise enableItems asks each handler's availability
    // afresh, so this must be called again after pages, windows or loaders are registered.
    if (MenuEdit* bar = menuEdit())
        bar->enableItems(menuHandlers_);
}

bool EditXWindow::command(const std::function<bool()>& work) const
{
    // During the splash the work is skipped and the answer is true, so the choice counts as
    // handled and nothing else acts on it.
    if (ON_Intro)
        return true;
    return work();
}

// File menu.

bool EditXWindow::FileSaveAllvov2Data_Action()
{
    return command([] {
        // F_SAVE decides what is written from the file type code. The other save command differs
        // only in passing kRawSysexFile.
        Files_Module::F_SAVE(kAllBanksFile);
        return true;
    });
}

bool EditXWindow::FileSaveAllDataasSysexfile_Action()
{
    return command([] {
        Files_Module::F_SAVE(kRawSysexFile);
        return true;
    });
}

bool EditXWindow::Save_ProgramBank_Action(std::int64_t index)
{
    return command([index] {
        if (index >= 0 && index <= kLastBank)
            File_Manager::Save_Single_Bank_As(index, bankFileName(index));
        return true;
    });
}

bool EditXWindow::FileProgramBanks_Action()
{
    return command([] {
        OrganizeEdit(kBanksPage);
        // Unlike ParametersProgramBanks_Action, which opens the same page, this one answers false,
        // so the choice is reported as not handled.
        return false;
    });
}

bool EditXWindow::FileVov208BankManagerLibrarian_Action()
{
    return command([] {
        ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
        return true;
    });
}

bool EditXWindow::FileQuit_Action()
{
    return command([this] {
        // The page in front finishes its own work before the question.
        PageRegistry::runQuit(Display_Type);
        // The close asks the quit question and shuts down.
        close();
        // close() has already started the quit sequence through closeEvent. The false answer only
        // concerns how the menu choice is reported.
        return false;
    });
}

// Edit menu.

bool EditXWindow::EditUndo_Action()
{
    return command([] {
        DI1_Module::UnDo_Function();
        return true;
    });
}

bool EditXWindow::EditRedo_Action()
{
    return command([] {
        DI1_Module::ReDo_Function();
        return true;
    });
}

bool EditXWindow::EditCopyArp_Action()
{
    return command([] {
        EditMenuSections::CopyArp();
        return true;
    });
}

bool EditXWindow::EditPasteArp_Action()
{
    return command([] {
        EditMenuSections::PasteArp();
        return true;
    });
}

bool EditXWindow::EditCopySequencer_Action()
{
    return command([] {
        EditMenuSections::CopySequencer();
        return true;
    });
}

bool EditXWindow::EditPasteSequencer_Action()
{
    return command([] {
        // With no sequencer copy held, nothing is pasted and the choice is reported as not
        // handled. The arp paste has no such guard.
        if (!Declaration_Module::SEQ_COPY)
            return false;
        EditMenuSections::PasteSequencer();
        return true;
    });
}

bool EditXWindow::UntitledMenu6_Action()
{
    // The Edit menu's last item has no caption and nothing to do, but it is
    // enabled like every other item.
    return command([] { return true; });
}

// MIDI menu.

bool EditXWindow::meuMIDISet_Action()
{
    return command([] {
        MIDI_Module::Show_MIDI_Setup();
        return false;
    });
}

bool EditXWindow::MIDIReceiveCurrentProgram_Action()
{
    return command([] {
        // The three list-menu commands differ only in the string they pass: "Receive", "Send" and
        // "Global".
        ModPop::EditorsListMenu("Receive");
        return false;
    });
}

bool EditXWindow::MIDITransmitCurrentProgram_Action()
{
    return command([] {
        ModPop::EditorsListMenu("Send");
        return false;
    });
}

// Parameters menu.

bool EditXWindow::ParametersProgramBanks_Action()
{
    return command([] {
        OrganizeEdit(kBanksPage);
        return true;
    });
}

bool EditXWindow::ParametersOscillators_Action()
{
    return command([] {
        OrganizeEdit(kVoicePage);
        return true;
    });
}

bool EditXWindow::ParametersSequencer_Action()
{
    return command([] {
        OrganizeEdit(kSequencerPage);
        return true;
    });
}

bool EditXWindow::mueMainSet_Action()
{
    return command([] {
        ModPop::EditorsListMenu("Global");
        return false;
    });
}

// Snap Shots and Sound Generators menus.

bool EditXWindow::SnapShotAddSnapshot_Action()
{
    return command([] {
        ModPop::AccessPRO(ModPop::kAddSnapshot, 0, 0);
        return false;
    });
}

bool EditXWindow::OptionsProgramGenetics_Action()
{
    return command([] {
        ModPop::AccessPRO(ModPop::kGeneticsPage, 0, 0);
        return false;
    });
}

bool EditXWindow::OptionsMorpher_Action()
{
    return command([] {
        ModPop::AccessPRO(ModPop::kMorpherPage, 0, 0);
        return false;
    });
}

// Options and Help menus.

bool EditXWindow::DisplayFullScreen_Action()
{
    return command([this] {
        // Toggles between full screen and normal, whichever the window is not in now.
        if (isFullScreen())
            showNormal();
        else
            showFullScreen();
        // isFullScreen() is read after the switch, so the bar is hidden in full screen and shown
        // again on return. A window without a menu widget skips this step.
        if (QWidget* bar = menuWidget())
            bar->setVisible(!isFullScreen());
        return true;
    });
}

bool EditXWindow::HelpHelpOnLine_Action()
{
    return command([] {
        // A desktop that cannot open the page leaves nothing to report.
        urlOpener().open(HelpPage::address());
        return false;
    });
}

// Commands that no item carries.

bool EditXWindow::ToggleControls_Action()
{
    return command([] { return true; });
}

bool EditXWindow::CopyLayerLayerA_Action()
{
    return command([] {
        // The argument picks the half of the layer clipboard that is used: kLayerA is 0, kLayerB
        // is 1.
        Declaration_Module::EVL_EDIT.CopyLayer(kLayerA);
        return true;
    });
}

bool EditXWindow::CopyLayerLayerB_Action()
{
    return command([] {
        Declaration_Module::EVL_EDIT.CopyLayer(kLayerB);
        return true;
    });
}

bool EditXWindow::PasteArpLayerB_Action()
{
    return command([] {
        // Runs the same EditMenuSections::PasteArp() as EditPasteArp_Action. No layer is chosen
        // here.
        EditMenuSections::PasteArp();
        return true;
    });
}
