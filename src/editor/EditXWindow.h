#pragma once

#include "controls/EditorPanelsSurface.h"
#include "model/Hook.h"
#include "shell/MenuHandlers.h"
#include "shell/OneShotTimer.h"
#include "widgets/ArtPalette.h"

#include <QMainWindow>
#include <QPointer>
#include <QRgb>
#include <QSize>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HeaderCont;
class MenuEdit;
class QAction;
class ScrolledContent;
class TopFrame;
class Wood_Class;

// The editor's main window, one for the whole run, reached through EditX().
// It hosts every editor page in the area between its top strip and its two
// side panels, blocks its commands and its edit-buffer request until the
// splash has closed, asks the instrument for its edit buffer after every
// activation, watches the requests that wait for an action, and sends every
// close through the quit sequence first.
//
// The window carries the editor's menu bar (MenuEdit); its commands are the
// *_Action methods, registered by item name when the window is created.
//
// The top strip, the side panels and the voice page are the window's own
// from its creation. The pages of other subsystems are hosted from
// PageRegistry as they are registered: a slot that holds nothing is skipped
// by the page switch and the layout.
class EditXWindow : public QMainWindow {
public:
    static constexpr const char* kTitleSuffix = " PatchDesk";
    // The content area's size at creation; the window is taller by the menu
    // bar where the bar stands inside it.
    static constexpr QSize kCreationSize { 1048, 746 };
    static constexpr QSize kMinimumSize { 380, 64 };
    static constexpr QSize kMaximumSize { 3000, 1050 };
    static constexpr QRgb kBackground = ArtPalette::kMainGround;
    static constexpr int kPrgReqMs = 100;
    static constexpr int kIntrMs = 200;
    // Where the header strip sits, wholly above the window's top edge.
    static constexpr int kHeaderLeft = 261;
    static constexpr int kHeaderTop = -93;
    static constexpr int kHeaderWidth = 90;
    static constexpr int kHeaderHeight = 58;

    // The splash and About panel, which closes itself through hideMe. The
    // window shows it with showIntro(width, height) and closes it with
    // hideMe when a resize ends it.
    struct IntroPanel {
        QWidget* panel = nullptr;
        std::function<void(int width, int height)> showIntro;
        std::function<void()> hideMe;
    };

    // Whether the window has been created (asking EditX() would create it).
    static bool exists();

    // Deletes the window, so that the next EditX() creates a new one, and
    // takes back what it installed. For the end of main(), for tests and for
    // the start-up benchmark.
    static void discard();

    ~EditXWindow() override;

    // True from creation until the splash closes: menu commands do nothing
    // and activation requests nothing.
    bool ON_Intro = true;
    // True while the About panel shows: activation requests nothing.
    bool ON_About = false;

    // The embedded panels; a page is null while its subsystem provides none.
    QWidget* EdP() const { return page(kVoice); }
    TopFrame& DSPL() const { return *topFrame_; }
    QWidget* PRBK() const { return page(kBanks); }
    QWidget* SndMut() const { return page(kGenetics); }
    QWidget* Morpher() const { return page(kMorpher); }
    Wood_Class& WoodL() const { return *woodL_; }
    Wood_Class& WoodR() const { return *woodR_; }
    QWidget* SeqE() const { return page(kSequencer); }
    QWidget* GlbC() const { return page(kGlobal); }
    HeaderCont& HeaderC() const { return *header_; }
    QWidget* Intro_Panel() const { return intro_.panel; }
    OneShotTimer& TimerPrgReq() { return timerPrgReq_; }
    OneShotTimer& TimerIntr() { return timerIntr_; }
    OneShotTimer& TimerED() { return timerED_; }

    // The content area: the window without its menu bar. Pages, the top
    // strip and the side panels are its children and are placed in its
    // coordinates; the layout's window width and height are its size.
    QWidget& surface() const { return *surface_; }

    // Page numbers of the page switch.
    static constexpr std::int64_t kBanks = 1;
    static constexpr std::int64_t kVoice = 2;
    static constexpr std::int64_t kMorpher = 3;
    static constexpr std::int64_t kGenetics = 4;
    static constexpr std::int64_t kSequencer = 5;
    static constexpr std::int64_t kGlobal = 6;

    // The container of page 1..6, or null.
    QWidget* page(std::int64_t number) const;
    // Hosts the page registered for the number (PageRegistry), hidden until
    // the page switch shows it, in place of the panel the slot held. A
    // registered voice page replaces the window's own.
    void hostRegisteredPage(std::int64_t number);
    // The voice page arranges itself for the display index; nothing without
    // a voice page.
    void arrangeVoicePage(std::int64_t displayIndex);

    // The surface through which the program reaches the window's panels.
    EditorPanelsSurface& panelsSurface() { return panelsSurface_; }

    // Hosts the splash and About panel.
    void setIntroPanel(IntroPanel intro);
    // Closes a visible splash or About panel.
    void hideIntroPanel();

    // The right side panel opens: it is the one at the right edge.
    void WoodR_Open();

    // Timer actions.
    void TimerPrgReq_Action();
    void TimerIntr_Action();
    void TimerED_Action();

    // Events.
    void Event_Open();
    void Event_Activate();
    // The key as text; true when it was handled.
    bool Event_KeyDown(const QString& key);
    void Event_Resized();
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();

    void setBounds(int left, int top, int width, int height);
    void setSize(int width, int height);
    // The captions of the Edit menu's Undo and Redo items; nothing without
    // a menu bar.
    void SetMenu_Undo(const std::string& text);
    void SetMenu_Redo(const std::string& text);

    // The window's menu bar, or null when it has none.
    MenuEdit* menuEdit() const;
    // An entry of the menu bar by name, letter case ignored, and a family's
    // item by name and bank index 0..9; null without a menu bar, for an
    // unknown name or an index outside 0..9.
    QAction* menuItem(QStringView name) const;
    QAction* menuItem(QStringView name, std::int64_t index) const;
    QAction* EditUndo() const;
    QAction* EditRedo() const;

    // The menu commands by item name.
    MenuHandlers& menuHandlers() { return menuHandlers_; }
    // Registers every command under its item name (the two all-data items as
    // "FileLoadAllvov2Data" and "FileSaveAllvov2Data"), and six commands no
    // item carries. Those whose work lives in another folder wait for that
    // folder's registration (MenuHandlers::registered()).
    void AddMenuHandlers();
    // Enables the items whose command can run now and disables the others:
    // a command whose page, window or file loader has not been registered
    // stays disabled.
    void refreshMenuItems();

    // The menu commands. While ON_Intro each does nothing and answers true;
    // otherwise the answer tells the platform whether the choice counts as
    // handled. The four bank families take the bank 0..9.
    bool FileSaveAllvov2Data_Action();
    bool FileSaveAllDataasSysexfile_Action();
    bool Save_ProgramBank_Action(std::int64_t index);
    bool FileProgramBanks_Action();
    bool FileVov208BankManagerLibrarian_Action();
    bool FileQuit_Action();
    bool EditUndo_Action();
    bool EditRedo_Action();
    bool EditCopyArp_Action();
    bool EditPasteArp_Action();
    bool EditCopySequencer_Action();
    bool EditPasteSequencer_Action();
    bool UntitledMenu6_Action();
    bool meuMIDISet_Action();
    bool MIDIReceiveCurrentProgram_Action();
    bool MIDITransmitCurrentProgram_Action();
    bool ParametersProgramBanks_Action();
    bool ParametersOscillators_Action();
    bool ParametersSequencer_Action();
    bool mueMainSet_Action();
    bool SnapShotAddSnapshot_Action();
    bool OptionsProgramGenetics_Action();
    bool OptionsMorpher_Action();
    bool DisplayFullScreen_Action();
    bool HelpHelpOnLine_Action();
    // Registered under names no item carries.
    bool ToggleControls_Action();
    bool CopyLayerLayerA_Action();
    bool CopyLayerLayerB_Action();
    bool PasteArpLayerB_Action();

    // The window's left, top, width and height into the preference values.
    void storeRectangle() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    EditXWindow();
    friend EditXWindow& EditX();

    void host(QWidget* panel);
    // Puts a container panel in the slot of page 1..6. The voice page also
    // needs its arrangement (display index).
    void setPage(std::int64_t number, QWidget* panel);
    void setVoicePage(QWidget* panel, std::function<void(std::int64_t displayIndex)> arrange);
    // The height the menu bar takes at the top of the window: 0 where the
    // platform shows it at the top of the screen.
    int menuBarStrip() const;
    void installHooks();
    void installVoicePageHooks();
    // What the closed splash leaves: the window unblocked and the edit buffer
    // requested 100 ms later.
    void endIntro();
    void buildMenuBar();
    // The frame of every menu command: nothing while the splash shows.
    bool command(const std::function<bool()>& work) const;

    QWidget* surface_ = nullptr;
    // Holds the content area. On a screen too small for the window the
    // content keeps the height it was made for and scrolls in it; elsewhere
    // it is the area's own size.
    ScrolledContent* surfaceArea_ = nullptr;
    std::array<QPointer<QWidget>, 7> pages_ {};
    std::function<void(std::int64_t)> arrangeVoice_;
    TopFrame* topFrame_ = nullptr;
    Wood_Class* woodL_ = nullptr;
    Wood_Class* woodR_ = nullptr;
    EditorPanelsSurface panelsSurface_;
    EditorSurfaceLink* previousSurface_ = nullptr;
    // What the window connected, cleared when it goes.
    std::vector<HookConnection> hooks_;
    std::vector<HookConnection> voicePageHooks_;
    HeaderCont* header_ = nullptr;
    IntroPanel intro_;
    MenuHandlers menuHandlers_;
    OneShotTimer timerPrgReq_;
    OneShotTimer timerIntr_;
    OneShotTimer timerED_;
};

// The main window, created, opened and shown on first use.
EditXWindow& EditX();
