#pragma once

#include "base/QuitSavesLink.h"
#include "sysex/formats/TemplateFamilyTable.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class TZ_program;
class TemplateGridCont;
class ZubBut;

// One template library window ("Filter Templates", "Arp Templates", "Step
// Sequencer Templates"): a row of drawn buttons (LOAD FROM..., ADD, EDIT,
// SAVE), the Auto Send check box with its painted label, the family's
// template list and SEND beside it, on the dark panel background.
//
// The window exists once per family (TemplateWindows), reads its store when
// it is created, only hides when the user closes it, and lets the quit
// sequence write its store. Templates come from a file, from any bank, from
// the edit buffer or from the family's clipboard; SEND pastes the selected
// template's section into the edit buffer, which sends it on.
class TemplateWindow : public QWidget {
public:
    using Family = TemplateFamilyTable::Family;

    static constexpr QSize kContentSize { 414, 314 };
    static constexpr QSize kMinimumSize { 414, 100 };
    static constexpr int kListTop = 32;
    static constexpr int kListDesignHeight = 244;

    explicit TemplateWindow(Family family, QWidget* parent = nullptr);
    ~TemplateWindow() override;

    const TemplateFamilyTable::Descriptor& family() const { return family_; }

    ZubBut* ButLoad() const { return butLoad_; }
    ZubBut* ButAdd() const { return butAdd_; }
    ZubBut* ButEdit() const { return butEdit_; }
    ZubBut* ButSave() const { return butSave_; }
    ZubBut* ButSend() const { return butSend_; }
    QCheckBox* CheckAuto() const { return checkAuto_; }
    TemplateGridCont* Grid() const { return grid_; }

    bool AutoSend = false;

    // The text of one cell of the list; "" for a row that is no template or
    // a column past the last.
    QString GetCaption(int row, int column) const;

    // Commands, as the buttons and menus run them.
    void LoadFrom(int position); // the LOAD FROM menu's item
    void EditChoice(int position); // the EDIT menu's item
    void Add(); // ADD: the edit buffer as a new template
    void Save(); // SAVE: the collection as a template file
    void Send(); // SEND: the selected template's section
    void CheckAuto_Action();

    // Appends the templates of the window's store: read once, when the
    // window is created. A damaged store is kept aside; one that cannot be
    // read, or kept aside, is held back. Either way the user is told.
    void PreLoad_Lib();
    // Writes the whole collection as the store, unless it is held back.
    QuitSavesLink::Outcome PreSave_Lib() const;

    // Fits the list (whole rows) and SEND to the window's height.
    void ResizeMe();
    // The close request; true cancels it (the window only hides).
    bool Event_CancelClose(bool appQuitting);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void buildMenus();
    // The template at the list's selected row; null when no row inside the
    // collection is selected or the template holds no whole program.
    std::shared_ptr<TZ_program> selectedTemplate() const;
    // Appends every whole program of the bank slots the test lets through.
    template <class Accept> void appendBanks(int firstBank, int lastBank, Accept accept);
    void refreshList();

    const TemplateFamilyTable::Descriptor& family_;
    ZubBut* butLoad_ = nullptr;
    ZubBut* butAdd_ = nullptr;
    ZubBut* butEdit_ = nullptr;
    ZubBut* butSave_ = nullptr;
    ZubBut* butSend_ = nullptr;
    QCheckBox* checkAuto_ = nullptr;
    TemplateGridCont* grid_ = nullptr;
    // Why the store is left as it is at quit: it could not be read, or it
    // was damaged and could not be kept aside.
    std::optional<QString> storeHeldBack_;
};
