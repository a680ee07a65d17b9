// The window's controls: their design places, captions and tool tips, the
// bank selector, the bank buttons and the texts that name the current bank.
#include "librarian/LibrarianText.h"
#include "librarian/P_BANK.h"

#include "controls/PanelHooks.h"
#include "librarian/CatBox_Class.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "library/BankCommands.h"
#include "library/core/BankNames.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/PageInFront.h"
#include "model/SynthName.h"
#include "model/UndoClass.h"
#include "platform/HandlerGuard.h"
#include "shell/MainWindowHooks.h"
#include "sysex/File_Manager.h"
#include "transfer/ProgramMenus.h"
#include "widgets/ArrowButton.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/ZubBut.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using LibrarianText::latin1;

namespace {

constexpr QRgb kCheckCaption = 0xFFFFFF;
constexpr int kCheckCaptionSize = 10;
// Selector buttons stand 76 pixels apart but are 72 wide, leaving a 4-pixel gap; five share a row,
// so button 7 sits in column 7 % 5 = 2 at x = 6 + 2 × 76 = 158, on the second row at y = 64.
constexpr int kSelectorPitch = 76;
constexpr int kSelectorsPerRow = 5;
constexpr int kSelectorTopRow1 = 42;
constexpr int kSelectorTopRow2 = 64;

// L: the long name of the current bank.
QString currentBankName()
{
    return latin1(NewLibrary_Module::Bank_Name_Long(Program_Module::Cur_SBn));
}

QString synthName()
{
    return QLatin1String(NewLibrary_Module::SYNTH_NAME);
}

// A drawn button set up as the librarian's are: empty caption, a click
// raising Changed, style 202, then its caption.
ZubBut* drawnButton(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    // The caption is not set here: the button's open step applies the empty caption, the click
    // style and then the real caption, so no button shows its text until OpenControls runs the
    // open steps.
    auto* b = new ZubBut(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    // The button pointer and a copy of the caption are captured, so the open step can run after
    // this function has returned.
    b->OpenMe = [b, caption] {
        b->SetMe(QString(), ZubBut::kRaiseChanged, ZubBut::kStyleSilver18);
        b->SetCaption(caption);
    };
    return b;
}

// The tip is set at once, but the caption text, its colour and its size only take effect when the
// box's open step runs.
LedCheckClassLb* checkBox(QWidget* parent, const char* name, QRect place, const char* caption, const char* tip)
{
    auto* box = new LedCheckClassLb(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setToolTip(QLatin1String(tip));
    box->OpenMe = [box, caption] {
        box->Caption = QLatin1String(caption);
        box->fcolor = kCheckCaption;
        box->tSize = kCheckCaptionSize;
    };
    return box;
}

// The label starts with "-" as its text until a category name or notice replaces it. Its
// transparent background lets the window's painted ground show through.
QLabel* label(QWidget* parent, const char* name, QRect place, int size, bool bold, Qt::Alignment alignment)
{
    auto* l = new QLabel(QStringLiteral("-"), parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    QFont f = l->font();
    f.setPixelSize(size);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(alignment | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

// Runs a button's command inside the handler guard.
void onClick(ZubBut* button, const char* what, std::function<void()> action)
{
    // The command is moved into the closure. Each click runs it inside the handler guard, labelled
    // by `what`; every caller passes a string literal, which outlives the button.
    button->Changed = [what, action = std::move(action)] { HandlerGuard::run(what, action); };
}

} // namespace

void P_BANKWindow::CreateControls()
{
    butBankLoad_ = drawnButton(this, "but_Bank_LOAD", { 6, 3, 60, 18 }, QStringLiteral("Load"));
    butBankSave_ = drawnButton(this, "but_Bank_SAVE", { 70, 3, 60, 18 }, QStringLiteral("Save"));
    butBankRec_ = drawnButton(this, "but_Bank_REC", { 134, 3, 60, 18 }, QStringLiteral("Receive"));
    butBankTran_ = drawnButton(this, "but_Bank_TRAN", { 198, 3, 60, 18 }, QStringLiteral("Transmit"));
    pushEdB_ = drawnButton(this, "PushEdB", { 322, 3, 60, 18 }, QStringLiteral("Edit"));
    pushEdB_->setToolTip(QStringLiteral("Edit Program from the Bank"));
    autoBLD_ = checkBox(this, "AutoBLD", { 122, 24, 130, 16 }, "Use Loaded Data",
        "If enabled, selected programs in the bank will be automatically sent to the edit buffer instead of changing "
        "programs in the bank.");

    // There are ten bank selectors, in two rows of five. Each carries its index, so a click makes
    // that bank current.
    for (int i = 0; i < kBankButtons; ++i) {
        const QRect place(6 + kSelectorPitch * (i % kSelectorsPerRow),
            i < kSelectorsPerRow ? kSelectorTopRow1 : kSelectorTopRow2, 72, 18);
        ZubBut* b = drawnButton(this, "ButB", place, latin1(NewLibrary_Module::Bank_Name_Buttons(i)));
        b->Index = i;
        onClick(b, "bank selector", [this, i] { ButB_Changed(i); });
        butB_[static_cast<std::size_t>(i)] = b;
    }

    // This height is only the starting one: ResizeMe later sets it from the window height minus
    // kListBottomMargin.
    prgGrid_ = new ListBox_Prog_Class(this);
    prgGrid_->setObjectName(QStringLiteral("PrgGrid"));
    prgGrid_->setGeometry(6, 87, 376, 434);
    // The check box is read each time the list asks, so toggling it takes effect on the next
    // selection without any extra wiring.
    prgGrid_->isAUTO = [this] { return autoBLD_->Value; };
    // Moving the pointer into either list commits a category name being typed.
    prgGrid_->MouseEnter = [this] { CatText_Hide(); };

    arrowToLib_ = new ArrowButton(this);
    arrowToLib_->setObjectName(QStringLiteral("but_ARROW_toLib"));
    // This x is temporary: Event_Open moves both arrows to kArrowGap past the bank list's right
    // edge and keeps only their y.
    arrowToLib_->setGeometry(405, 87, 34, 141);
    arrowToLib_->Facing = ArrowButton::kFacingRight;
    arrowToBank_ = new ArrowButton(this);
    arrowToBank_->setObjectName(QStringLiteral("but_ARROW_toBank"));
    arrowToBank_->setGeometry(405, 245, 34, 141);
    arrowToBank_->Facing = ArrowButton::kFacingLeft;

    butLibAddCur_ = drawnButton(this, "but_Lib_AddCur", { 515, 3, 140, 18 }, QStringLiteral("Add Current Program"));
    notifyT_ = label(this, "NotifyT", { 485, 40, 172, 14 }, 10, false, Qt::AlignLeft);

    // All 30 boxes are created and hidden. Event_Open moves and shows only the first
    // kShownCategoryBoxes (26); the rest stay hidden.
    for (int i = 0; i < kCategoryBoxes; ++i) {
        auto* box = new CatBox_Class(this);
        box->setObjectName(QStringLiteral("CatBox"));
        box->Index = i;
        box->resize(CatBox_Class::kWidth, CatBox_Class::kHeight);
        connectCatBox(box, i);
        box->hide();
        catBox_[static_cast<std::size_t>(i)] = box;
    }

    catText_ = new QLineEdit(this);
    catText_->setObjectName(QStringLiteral("CatText"));
    // The field starts above the window's top edge and hidden. CatText_Show sets its geometry over
    // the box being renamed.
    catText_->setGeometry(584, -36, 80, 22);
    catText_->setStyleSheet(QStringLiteral("color: white; background: black; border: 1px solid #8F8F8F;"));
    QFont catFont = catText_->font();
    catFont.setPixelSize(11);
    catText_->setFont(catFont);
    catText_->hide();
    // This must follow the creation of notifyT_, because connectCatText installs the pointer-enter
    // filter on that label.
    connectCatText();

    butLibNew_ = drawnButton(this, "but_Lib_NEW", { 690, 3, 56, 18 }, QStringLiteral("New"));
    butLibLoad_ = drawnButton(this, "but_Lib_LOAD", { 751, 3, 56, 18 }, QStringLiteral("Load"));
    butLibSave_ = drawnButton(this, "but_Lib_SAVE", { 812, 3, 56, 18 }, QStringLiteral("Save"));
    butLibImport_ = drawnButton(this, "but_Lib_IMPORT", { 872, 3, 56, 18 }, QStringLiteral("Import"));
    pushEdL_ = drawnButton(this, "PushEdL", { 932, 3, 56, 18 }, QStringLiteral("Edit"));
    pushEdL_->setToolTip(QStringLiteral("Edit Program from Library"));
    autoLAA_ = checkBox(this, "AutoLAA", { 702, 26, 116, 16 }, "Auto Audition",
        "If enabled, selected library programs will be sent to automatically to the edit buffer.");
    // A click only forces the library list to repaint; the list reads the box's value itself
    // through isAUTO.
    autoLAA_->Clicked = [this] { HandlerGuard::run("Auto Audition", [this] { AutoLAA_Clicked(); }); };
    curCLab_ = label(this, "CurCLab", { 714, 44, 354, 20 }, 16, true, Qt::AlignHCenter);

    // Event_Open replaces this x so the list sits kLibraryGap right of the category column. Its
    // height later follows the window through getParentHeight and setHeight.
    libGrid_ = new ListBox_ProgLib_Class(this);
    libGrid_->setObjectName(QStringLiteral("LibGrid"));
    libGrid_->setGeometry(686, 70, 324, 291);
    libGrid_->getParentHeight = [this] { return height(); };
    libGrid_->isAUTO = [this] { return autoLAA_->Value; };
    // Whenever the list changes category, the label, boxes and list are redrawn together.
    libGrid_->ChangeCategory = [this] { DISPLAY_CATS(); };
    libGrid_->MouseEnter = [this] { CatText_Hide(); };

    // Never moved into the content area: the user never sees it.
    arrowLibToCatx_ = new QPushButton(QStringLiteral(" "), this);
    arrowLibToCatx_->setObjectName(QStringLiteral("but_ARROW_LibtoCatx"));
    // Placed above the top edge, the button is never visible. Its click moves the selected library
    // records to libGrid_->Cur_MoveTo, which a click on a box's count sets.
    arrowLibToCatx_->setGeometry(711, -48, 30, 14);

    // The bank buttons read Cur_SBn when clicked, so they act on whichever bank the selectors made
    // current last.
    onClick(butBankLoad_, "bank load", [] { NewLibrary_Module::ProgLib_Load_Bank(Program_Module::Cur_SBn); });
    onClick(butBankSave_, "bank save", [] { NewLibrary_Module::ProgLib_Save_Bank(Program_Module::Cur_SBn); });
    onClick(butBankRec_, "bank receive", [] { NewLibrary_Module::ProgLib_Receive_Bank(Program_Module::Cur_SBn); });
    onClick(butBankTran_, "bank transmit", [] { NewLibrary_Module::ProgLib_Transmit_Bank(Program_Module::Cur_SBn); });
    onClick(pushEdB_, "bank edit", [this] { PushEdB_Changed(); });
    onClick(pushEdL_, "library edit", [this] { PushEdL_Changed(); });
    onClick(butLibAddCur_, "add current program", [this] { but_Lib_AddCur_Changed(); });
    onClick(butLibNew_, "new library", [this] { libGrid_->fun_New_Library(); });
    onClick(butLibLoad_, "library load", [this] { libGrid_->Load_LibraryPrg_As(); });
    onClick(butLibSave_, "library save", [] {
        if (Library_Class* library = NewLibrary_Module::PLIB.get())
            library->file_Save_Library_As(std::string());
    });
    onClick(butLibImport_, "library import", [this] { libGrid_->Load_LibraryPrg_Import_As(); });
    QObject::connect(arrowLibToCatx_, &QPushButton::clicked, this, [this] {
        HandlerGuard::run("move to category", [this] { libGrid_->fun_MoveFromCurCatToOtherCat(libGrid_->Cur_MoveTo); });
    });

    // Transfers between the bank and the library.
    arrowToLib_->Action = [this] { HandlerGuard::run("arrow to library", [this] { but_ARROW_toLib_Action(); }); };
    arrowToBank_->Action = [this] { HandlerGuard::run("arrow to bank", [this] { but_ARROW_toBank_Action(); }); };
    // The library list asks for the bank list's current row when it needs it, rather than keeping
    // a copy.
    libGrid_->getCurProgram = [this] { return prgGrid_->ListIndex(); };
}

void P_BANKWindow::OpenControls()
{
    // Every control's own open step runs before the window's opening steps,
    // which rely on the sizes they set.
    DrawnCanvas::openAll(this);
    // Both lists take the same row height, so bank rows and library rows line up.
    const int rowHeight = static_cast<int>(NewLibrary_Module::RowsHeight);
    prgGrid_->setDefaultRowHeight(rowHeight);
    libGrid_->setDefaultRowHeight(rowHeight);
}

void P_BANKWindow::ButB_Changed(int index)
{
    // The selectors are momentary: the current bank shows in the list, the
    // bank menu texts and the bank buttons' tips.
    Program_Module::Cur_SBn = index;
    DISPLAY_BANK();
}

void P_BANKWindow::DISPLAY_BANK()
{
    // The bank name is looked up once and reused for every menu text and tip below.
    const QString l = currentBankName();
    prgGrid_->RefreshMe();
    setMenuText("Bank_LoadUserBank", QStringLiteral("Load to Bank ") + l);
    setMenuText("Bank_SaveUserBank", QStringLiteral("Save Bank ") + l);
    setMenuText("MIDI_TransmitUserBank", QStringLiteral("Transmit Bank ") + l);
    setMenuText("MIDI_ReceiveUserBank", QStringLiteral("Receive Bank ") + l);
    setMenuText("Librarian_LoadFromUserBank", QStringLiteral("Load From ") + l + QStringLiteral(" Bank Data"));
    // Unlike the other three tips, the Load tip names no bank.
    butBankLoad_->setToolTip(QStringLiteral("Load Bank"));
    butBankSave_->setToolTip(QStringLiteral("Save ") + l + QStringLiteral(" Bank"));
    butBankRec_->setToolTip(QStringLiteral("Receive ") + l + QStringLiteral(" Bank"));
    butBankTran_->setToolTip(QStringLiteral("Send ") + l + QStringLiteral(" Bank to ") + synthName());
}

void P_BANKWindow::showVoicePage()
{
    // The librarian hides before the main window is raised, so the voice page ends up in front.
    hide();
    PanelHooks::OrganizeEdit(DI1_FunctionsModule::kVoicePage);
    // Emptied also when the voice page was in front already.
    DI1_Module::UNDO_PAR.ResetTotal();
    MainWindowHooks::bringToFront();
}

void P_BANKWindow::PushEdB_Changed()
{
    // The bank's current program goes to the edit buffer through the audition command of the
    // program list menu before the voice page opens.
    ModPop::ProgramListMenu(ModPop::kAuditionCurrent, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    showVoicePage();
}

void P_BANKWindow::PushEdL_Changed()
{
    const int row = libGrid_->ListIndex();
    // A row the list does not accept leaves the window open and sends nothing.
    if (libGrid_->notAsserted(row))
        return;
    libGrid_->SEND(row);
    showVoicePage();
}

void P_BANKWindow::but_Lib_AddCur_Changed()
{
    Library_Class* library = NewLibrary_Module::PLIB.get();
    // Nothing happens without a library or without edit-buffer data. Otherwise the edit buffer's
    // program is appended to the library's shown category.
    if (library && Declaration_Module::EVL_EDIT.Data)
        libGrid_->fun_Add_Program(*Declaration_Module::EVL_EDIT.Data, library->Current_Cat);
}

bool P_BANKWindow::Bank_Warning()
{
    // The value chosen in the warning decides the result: 1 saves the current bank under its long
    // name and passes only if the file was written; 2 goes on without saving; any other value,
    // such as Cancel, stops New Bank.
    switch (Declaration_Module::OKSelect) {
    case 1:
        // Only a written file lets New Bank reset the bank.
        return File_Manager::Save_Single_Bank_As(Program_Module::Cur_SBn, currentBankName().toStdString());
    case 2:
        return true;
    default:
        return false;
    }
}

void P_BANKWindow::AutoLAA_Clicked()
{
    // Hidden and shown again at once: the library list repaints.
    libGrid_->setVisible(false);
    libGrid_->setVisible(true);
}
