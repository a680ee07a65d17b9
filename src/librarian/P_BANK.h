#pragma once

#include "shell/MenuHandlers.h"
#include "widgets/ArtPalette.h"
#include "widgets/MenuTable.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ArrowButton;
class CatBox_Class;
class LedCheckClassLb;
class ListBox_ProgLib_Class;
class ListBox_Prog_Class;
class MenuEdit;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class ZubBut;

// The librarian window "Program Bank Manager": the current bank's programs
// on the left, the library's current category on the right, the arrow
// buttons and the column of category boxes between them, the bank and
// library buttons above. The window exists once; a close request hides it
// until the application quits.
//
// It lays itself out in code: nothing is anchored to the window's edges,
// only the lists' heights follow the window's height.
class P_BANKWindow : public QWidget {
public:
    static constexpr QSize kContentSize { 1020, 760 };
    static constexpr QSize kMinimumSize { 400, 200 };
    static constexpr QRgb kBackground = ArtPalette::kWindowGround;
    static constexpr int kBankButtons = 10;
    static constexpr int kCategoryBoxes = 30;
    static constexpr int kShownCategoryBoxes = 26;
    static constexpr int kListBottomMargin = 20;

    P_BANKWindow();
    ~P_BANKWindow() override;

    // Operations of the window.
    void ShowMe();
    // The bank list and every text that names the current bank.
    void DISPLAY_BANK();
    // The current-category label, the category boxes and the library list.
    void DISPLAY_CATS();
    // The save step of New Bank: false stops it (Cancel, or a save that did
    // not write the file); true lets it reset the bank.
    bool Bank_Warning();
    void ResizeMe();
    // A category name being typed is applied and its field hidden.
    void CatText_Hide();

    // Window events, callable directly.
    void Event_Activate();
    void Event_Deactivate();
    bool Event_KeyDown(const QString& key);
    bool Event_CancelClose(bool appQuitting);

    // The category whose name is being edited.
    std::int64_t CatToChange = 0;

    // Controls.
    ZubBut* but_Bank_LOAD() const { return butBankLoad_; }
    ZubBut* but_Bank_SAVE() const { return butBankSave_; }
    ZubBut* but_Bank_REC() const { return butBankRec_; }
    ZubBut* but_Bank_TRAN() const { return butBankTran_; }
    ZubBut* PushEdB() const { return pushEdB_; }
    LedCheckClassLb* AutoBLD() const { return autoBLD_; }
    ZubBut* ButB(int i) const { return butB_.at(static_cast<std::size_t>(i)); }
    ListBox_Prog_Class* PrgGrid() const { return prgGrid_; }
    ArrowButton* but_ARROW_toLib() const { return arrowToLib_; }
    ArrowButton* but_ARROW_toBank() const { return arrowToBank_; }
    ZubBut* but_Lib_AddCur() const { return butLibAddCur_; }
    QLabel* NotifyT() const { return notifyT_; }
    CatBox_Class* CatBox(int i) const { return catBox_.at(static_cast<std::size_t>(i)); }
    QLineEdit* CatText() const { return catText_; }
    ZubBut* but_Lib_NEW() const { return butLibNew_; }
    ZubBut* but_Lib_LOAD() const { return butLibLoad_; }
    ZubBut* but_Lib_SAVE() const { return butLibSave_; }
    ZubBut* but_Lib_IMPORT() const { return butLibImport_; }
    ZubBut* PushEdL() const { return pushEdL_; }
    LedCheckClassLb* AutoLAA() const { return autoLAA_; }
    QLabel* CurCLab() const { return curCLab_; }
    ListBox_ProgLib_Class* LibGrid() const { return libGrid_; }
    QPushButton* but_ARROW_LibtoCatx() const { return arrowLibToCatx_; }

    // Menu item texts by item name. The texts the window sets hold whether
    // or not the menu bar's item exists yet; an item bound later takes its
    // text from here.
    QString menuText(const std::string& itemName) const;
    void setMenuText(const std::string& itemName, const QString& text);
    void bindMenuItem(const std::string& itemName, QAction* item);

    // --- Category boxes and category names (P_BANK_Categories.cpp) -------
    // Opens the name field over the box of CatToChange; category 0 gets none.
    void CatText_Show();
    // Names category c (0..25) and shows the name everywhere: a name under
    // 2 bytes, or one the library file would misread, changes nothing; a
    // longer one keeps its first 20 bytes, whole characters only.
    void RenameCategory(const QString& name, std::int64_t c);
    // What the boxes ask and raise; c is the box's category.
    QString CatBox_GetCaption(std::int64_t c) const;
    QString CatBox_getNumOfItems(std::int64_t c) const;
    std::int64_t CatBox_getCurCat() const;
    QRgb CatBox_getBackColor() const;
    void CatBox_MouseDown_Name(std::int64_t c);
    void CatBox_MouseDown_NUM(std::int64_t c);
    void CatBox_PopUp_Name(std::int64_t c, int x, int y);
    void CatBox_Notify(std::int64_t c, const QString& text);
    void CatBox_DropObject(std::int64_t c, const QString& tag);
    void NotifyT_MouseEnter();
    // Return or Enter commits the name; the field handles every key itself.
    bool CatText_KeyDown(int key);

    // --- Transfers between the bank, the library and the top offspring ---
    // The right arrow: the selected bank rows into the library.
    void but_ARROW_toLib_Action();
    // The left arrow: the selected library rows into bank slots.
    void but_ARROW_toBank_Action();
    // One selected row goes to its own category, which is shown; several
    // ask whether to sort them by their own categories or put them in 0.
    void Add_FromBankToLib();
    // The genetics page's top offspring appended to the shown category.
    void CopyFromTopToLib();

    // --- The menu bar Menu_Bank -------------------------------------------
    // Its rows, menu by menu, as the bar is built from them.
    static const std::vector<MenuTable::Row>& menuRows();
    MenuEdit* Menu_Bank() const { return menuBar_; }
    // The height of the menu bar strip above the content: 0 where the
    // platform shows the bar on its own.
    int contentTop() const { return contentTop_; }
    // The commands by item name; each item runs its own.
    MenuHandlers& menuHandlers() { return menuHandlers_; }
    // The item of that name (letter case ignored); null for none.
    QAction* menuItem(QStringView name) const;
    // Enables the items whose command can run now.
    void refreshMenuItems();
    // The commands that decide here rather than in the operation they call.
    bool Bank_NewBank_Action();
    bool Bank_Initialize_Action();
    bool Bank_Rename_Action();
    bool Librarian_EditProgramFromLib_Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void OpenControls();
    void Event_Open();
    void ButB_Changed(int index);
    void AutoLAA_Clicked();
    // The Edit buttons: the bank's current program, or the library's selected
    // record, to the edit buffer and the voice page.
    void PushEdB_Changed();
    void PushEdL_Changed();
    void showVoicePage();
    void but_Lib_AddCur_Changed();

    ZubBut* butBankLoad_ = nullptr;
    ZubBut* butBankSave_ = nullptr;
    ZubBut* butBankRec_ = nullptr;
    ZubBut* butBankTran_ = nullptr;
    ZubBut* pushEdB_ = nullptr;
    LedCheckClassLb* autoBLD_ = nullptr;
    std::array<ZubBut*, kBankButtons> butB_ {};
    ListBox_Prog_Class* prgGrid_ = nullptr;
    ArrowButton* arrowToLib_ = nullptr;
    ArrowButton* arrowToBank_ = nullptr;
    ZubBut* butLibAddCur_ = nullptr;
    QLabel* notifyT_ = nullptr;
    std::array<CatBox_Class*, kCategoryBoxes> catBox_ {};
    QLineEdit* catText_ = nullptr;
    ZubBut* butLibNew_ = nullptr;
    ZubBut* butLibLoad_ = nullptr;
    ZubBut* butLibSave_ = nullptr;
    ZubBut* butLibImport_ = nullptr;
    ZubBut* pushEdL_ = nullptr;
    LedCheckClassLb* autoLAA_ = nullptr;
    QLabel* curCLab_ = nullptr;
    ListBox_ProgLib_Class* libGrid_ = nullptr;
    QPushButton* arrowLibToCatx_ = nullptr;

    // --- Category boxes and category names (P_BANK_Categories.cpp) -------
    void connectCatBox(CatBox_Class* box, int c);
    void connectCatText();
    void pasteClipboardInto(std::int64_t c);

    std::map<std::string, QString> menuTexts_;
    std::map<std::string, QAction*> menuItems_;
    bool opened_ = false;

    // The menu bar and its commands.
    void BuildMenuBar();
    void placeMenuBar();
    MenuEdit* menuBar_ = nullptr;
    int contentTop_ = 0;
    MenuHandlers menuHandlers_;
};

// The one librarian window, created (and shown) on first use.
P_BANKWindow& P_BANK();
// Whether the window exists; asking P_BANK() would create it.
bool P_BANKExists();
