// The Bank Loader: its controls and menu, the two loads, the summary and the
// program list.
#include "transfer/PstLoader.h"

#include "library/core/Library_Class.h"
#include "model/InstrumentNumbers.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "sysex/File_Manager.h"
#include "sysex/Files_Module.h"
#include "transfer/CellColourDelegate.h"
#include "transfer/ProgramRangeList.h"
#include "transfer/TransferStyle.h"
#include "transfer/TransmitSupportFiles.h"
#include "transfer/core/Transmit_Support.h"
#include "widgets/ArtPalette.h"
#include "widgets/NoteKeyRouting.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// QPointer becomes null on its own once the window is deleted. closeEvent clears it earlier, at
// close.
QPointer<PstLoaderWindow> instance;

// The row height set through fillRow's size hint.
constexpr int kRowHeight = 18;
// Only the first eight count labels are visible when built. showLoadedBanks shows a label for each
// loaded bank.
constexpr int kShownCounts = 8;

constexpr QRect kStatC { 11, 8, 655, 16 };
constexpr QRect kStaticText1 { 11, 36, 75, 16 };
constexpr QRect kStaticText2 { 145, 36, 117, 16 };
constexpr QRect kStaticText3 { 511, 36, 75, 16 };
// The summary list and the program list share almost the same area. Only one of them is shown at a
// time.
constexpr QRect kContList { 140, 59, 346, 245 };
constexpr QRect kLDbank { 145, 56, 350, 249 };
constexpr QRect kPushSend { 617, 60, 80, 18 };
constexpr QRect kPushAll { 392, 312, 200, 24 };
constexpr QRect kButClose { 617, 312, 80, 24 };
constexpr int kPushLLeft = 11;
constexpr int kNoPLeft = 100;
constexpr int kPushALeft = 511;
constexpr QSize kBankButton { 80, 18 };
constexpr QSize kCount { 35, 18 };

constexpr QRgb kBevelFace = 0x4A4D52;
constexpr QRgb kColumnPlace = ArtPalette::kPlaceTextDark;
constexpr QRgb kColumnName = 0x0AD2F5;
constexpr QRgb kColumnCategory = ArtPalette::kCategoryText;

constexpr std::int64_t kAllDataFile = FileTypeCode::kAllData;
constexpr std::int64_t kRawSysexFile = FileTypeCode::kRawSysex;
constexpr std::int64_t kFirstBank = 0;

// Bank rows are spaced evenly: the top of bank 2 is kFirstRowTop + 2 * kRowStep.
QRect bankRow(int left, std::size_t bank, QSize size)
{
    return { QPoint(left, PstLoaderWindow::kFirstRowTop + PstLoaderWindow::kRowStep * static_cast<int>(bank)), size };
}

// Source and destination buttons: a lit face while chosen, the panel's
// plain button face otherwise.
QPushButton* bevelButton(QWidget* parent, const QString& caption, const QRect& place)
{
    // QColor::name gives the "#rrggbb" form the style sheet expects.
    const auto hex = [](QRgb colour) { return QColor(colour).name(); };
    QPushButton* made = TransferStyle::button(parent, caption, place);
    made->setCheckable(true);
    // The checked state gets the lit LED colours. The unchecked state gets a bevel with a lighter
    // top and left edge.
    made->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #F4F4F4; border: 1px solid %2;"
                                       " border-top-color: %3; border-left-color: %3; }"
                                       "QPushButton:checked { background: %4; color: #000000; border: 1px solid %5; }")
                            .arg(hex(kBevelFace), hex(ArtPalette::kBevelDark), hex(ArtPalette::kBevelLight),
                                hex(ArtPalette::kLedGreenLit), hex(ArtPalette::kLedGreenGlow)));
    return made;
}

CellColourDelegate::Colours listColours()
{
    CellColourDelegate::Colours colours;
    colours.ground = 0x000000;
    // Text colours go in column order: place, name, category.
    colours.text = { kColumnPlace, kColumnName, kColumnCategory };
    return colours;
}

QTreeWidget* bankList(QWidget* parent, const QRect& place)
{
    auto* list = new QTreeWidget(parent);
    list->setGeometry(place);
    list->setColumnCount(3);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // Extended selection lets several programs be picked for CopyFrom_Bank.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sorting stays off so that a row's index is its slot number. CopyFrom_Bank relies on this.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    // The summary's first column is narrower than a heading's usual least.
    list->header()->setMinimumSectionSize(1);
    list->header()->setStretchLastSection(true);
    // The delegate is parented to the list and is deleted with it.
    list->setItemDelegate(new CellColourDelegate(list, listColours));
    QPalette ground = list->palette();
    ground.setColor(QPalette::Base, Qt::black);
    ground.setColor(QPalette::AlternateBase, Qt::black);
    list->setPalette(ground);
    return list;
}

void setColumnWidths(QTreeWidget& list, std::initializer_list<int> widths)
{
    int column = 0;
    for (const int width : widths)
        list.setColumnWidth(column++, width);
}

QString text(const std::string& latin1)
{
    return TransferStyle::text(latin1);
}

} // namespace

PstLoaderWindow::PstLoaderWindow()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QLatin1String(kTitle));
    // The window deletes itself when closed. instance then becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(false);
    TransferStyle::applyPanel(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel_ = new QWidget(this);
    panel_->setMinimumSize(kWidth, kHeight);
    panel_->setMaximumSize(kLargest, kLargest);
    layout->addWidget(panel_);
    buildMenu();
    // The menu bar is set on the layout, so the panel's controls sit below it.
    layout->setMenuBar(MenuPst_);
    buildControls();

    // Events of the panel and of the program list's viewport pass through this window's event
    // filter.
    panel_->installEventFilter(this);
    LDbank_->viewport()->installEventFilter(this);
    NoteKeyRouting::attach(*this, NoteKeyRouting::Answer::PlayerResult);
    resize(kWidth, kHeight + MenuPst_->sizeHint().height());
    // instance is set only after the window is fully built.
    instance = this;
}

PstLoaderWindow::~PstLoaderWindow() = default;

void PstLoaderWindow::buildControls()
{
    QWidget* on = panel_;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    StatC_ = TransferStyle::label(on, QStringLiteral("-"), kStatC, left);
    TransferStyle::label(on, QStringLiteral("Data:"), kStaticText1, left);
    TransferStyle::label(on, QStringLiteral("Contents:"), kStaticText2, left);
    TransferStyle::label(on, QStringLiteral("Load to:"), kStaticText3, left);

    ContList_ = bankList(on, kContList);
    ContList_->setHeaderHidden(true);
    LDbank_ = bankList(on, kLDbank);
    LDbank_->setHeaderLabels({ QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category") });
    setColumnWidths(*LDbank_, { 70, 160, 150 });
    // The program list stays hidden until display_Content fills it for a bank.
    LDbank_->hide();

    for (std::size_t i = 0; i < kBanks; ++i) {
        // The source and destination buttons of a bank share the same caption.
        const QString caption = text(Transmit_Support::get_BankDest_Format_Ext(static_cast<std::int64_t>(i)));
        PushL_[i] = bevelButton(on, caption, bankRow(kPushLLeft, i, kBankButton));
        PushA_[i] = bevelButton(on, caption, bankRow(kPushALeft, i, kBankButton));
        NoP_[i] = TransferStyle::label(on, QStringLiteral("0"), bankRow(kNoPLeft, i, kCount), Qt::AlignCenter);
        NoP_[i]->setVisible(i < kShownCounts);
        // Each lambda holds its own copy of the bank number.
        const auto bank = static_cast<std::int64_t>(i);
        connect(PushL_[i], &QPushButton::clicked, this,
            [this, bank] { HandlerGuard::run("Bank Loader source", [this, bank] { button_Source(bank); }); });
        connect(PushA_[i], &QPushButton::clicked, this,
            [this, bank] { HandlerGuard::run("Bank Loader destination", [this, bank] { button_Destination(bank); }); });
    }

    PushSend_ = TransferStyle::button(on, QStringLiteral("SEND"), kPushSend);
    PushSend_->hide();
    PushAll_ = TransferStyle::button(on, QStringLiteral("Send to Oridinal Locations"), kPushAll);
    ButClose_ = TransferStyle::button(on, QStringLiteral("Done"), kButClose);
    // Done is the default button, so Return closes the window.
    ButClose_->setDefault(true);
    connect(PushSend_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Bank Loader SEND", [this] { PushSend_Action(); }); });
    connect(PushAll_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Bank Loader send all", [this] { Send_All(); }); });
    connect(ButClose_, &QPushButton::clicked, this, [this] { close(); });
}

void PstLoaderWindow::buildMenu()
{
    MenuPst_ = new QMenuBar(this);
    // The menu belongs to this window on every platform, so the controls
    // stand below it.
    MenuPst_->setNativeMenuBar(false);
    QMenu* file = MenuPst_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    // Builds one File menu action. The action is named for lookup, and its handler runs through
    // HandlerGuard under the given name. The name strings are literals, so capturing the pointers
    // is enough.
    const auto item = [this, file](const char* name, const char* caption, const char* where, auto action) {
        QAction* made = file->addAction(QString::fromLatin1(caption));
        made->setObjectName(QLatin1String(name));
        connect(made, &QAction::triggered, this, [where, action] { HandlerGuard::run(where, action); });
        return made;
    };
    item("FileLoadAllData", "Load All Vovaze AS-1 Data", "Bank Loader load all data",
        [] { Files_Module::F_LOAD(kAllDataFile, {}, 0); });
    item("FileLoadProgramBank", "Load Program Bank", "Bank Loader load program bank",
        [] { File_Manager::Load_Single_Bank_As(kFirstBank, {}); });
    item("FileLoadSysexFile", "Load Sysex File", "Bank Loader load SysEx file",
        [] { Files_Module::F_LOAD(kRawSysexFile, {}, Files_Module::kToBanks); });
    file->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator"));
    QAction* quit = item("FileQuit", "&Quit", "Bank Loader quit", [this] { close(); });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Closes this window only; the main window's quit keeps its own.
    quit->setShortcutContext(Qt::WindowShortcut);
    quit->setMenuRole(QAction::NoRole);
    // Adding the action to the window as well keeps its shortcut working in this window.
    addAction(quit);
}

// The order matters: reset_ALL clears the last load's buttons and lists before the new data is
// parsed and shown.
void PstLoaderWindow::Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t bank)
{
    StatC_->setText(text(title));
    reset_ALL();
    Transmit_Support::LoadBankColection(data);
    if (!showLoadedBanks())
        return;
    // After reset_ALL, showLoadedBanks makes one count label visible per valid bank, so this
    // counts the loaded banks.
    const auto shown = std::count_if(NoP_.begin(), NoP_.end(), [](const QLabel* count) { return !count->isHidden(); });
    if (shown == 1) {
        // A negative bank means no preselection.
        if (bank >= 0)
            preselect(bank);
        PushAll_->hide();
    }
    showInFront();
}

void PstLoaderWindow::Load_SysexToBanks(const std::string& title, std::int64_t bank)
{
    StatC_->setText(text(title));
    reset_ALL();
    // Unlike the bank-data load, this path preselects whenever a bank is given, however many banks
    // loaded. It also keeps Send All shown.
    Transmit_Support::LoadSysexColection();
    if (!showLoadedBanks())
        return;
    if (bank >= 0)
        preselect(bank);
    showInFront();
}

bool PstLoaderWindow::showLoadedBanks()
{
    // The loaded banks are held in loaded_ so restoreTransferBanks can put them back into P5_Bank
    // later.
    for (std::size_t k = 0; k < kBanks; ++k)
        loaded_[k] = Transmit_Support::P5_Bank[k];
    // A bank counts only when it exists and is marked OK. With none, a message is shown and the
    // window is not brought up.
    const bool any
        = std::any_of(loaded_.begin(), loaded_.end(), [](const auto& bank) { return bank && bank->Bank_OK; });
    if (!any) {
        prompts().message(QString::fromLatin1(kNoBanks));
        return false;
    }
    PushAll_->show();
    setColumnWidths(*ContList_, { 10, 100 });
    ContList_->setHeaderHidden(true);
    // Two blank rows pad the top of the summary.
    fillRow(*ContList_, {});
    fillRow(*ContList_, {});
    for (std::size_t k = 0; k < kBanks; ++k) {
        const BankClass* bank = loaded_[k].get();
        if (bank == nullptr || !bank->Bank_OK)
            continue;
        const std::string count = std::to_string(bank->NumberOfProg);
        // For bank 0 holding 12 programs, the row reads "Bank: U-1" and "12  programs.".
        fillRow(*ContList_, { "", "Bank: " + BankNameShort(static_cast<std::int64_t>(k)), count + "  programs." });
        PushL_[k]->show();
        NoP_[k]->show();
        NoP_[k]->setText(QString::fromStdString(count));
    }
    ContList_->show();
    return true;
}

void PstLoaderWindow::preselect(std::int64_t bank)
{
    // A bank past the instrument's last leaves both choices unset.
    if (bank > InstrumentNumbers::kLastBank)
        return;
    // Bank 0 is chosen as the source before the destination is set.
    button_Source(0);
    button_Destination(bank);
}

void PstLoaderWindow::showInFront()
{
    show();
    raise();
    activateWindow();
}

void PstLoaderWindow::fillRow(QTreeWidget& list, const std::array<std::string, 3>& cells) const
{
    // The item adds itself to the list through its parent.
    auto* row = new QTreeWidgetItem(&list);
    // The width must be 0, not -1: the item drops a hint that is not a valid
    // size, and the row falls back to the height of the font.
    const QSize rowSize(0, kRowHeight);
    for (int column = 0; column < 3; ++column) {
        row->setText(column, text(cells[static_cast<std::size_t>(column)]));
        row->setSizeHint(column, rowSize);
    }
}

void PstLoaderWindow::display_Content(std::int64_t bank)
{
    // The summary gives way to the program list, which is rebuilt from scratch.
    ContList_->hide();
    LDbank_->clear();
    LDbank_->hide();
    // Narrower than the designed 80 and 160 pixels: this system's font is
    // wider than the one the layout was made for, and the category (such
    // as "- Not Assigned -") would otherwise run past the list's edge.
    setColumnWidths(*LDbank_, { 64, 150, 140 });
    // Every slot gets a row, empty ones included, so row index and slot number stay equal.
    for (std::int64_t slot = 0; slot < BankClass::kPrograms; ++slot) {
        std::optional<TZ_program> program = listedProgram(bank, slot);
        if (program)
            fillRow(*LDbank_,
                { loaded_[static_cast<std::size_t>(bank)]->get_Prog_Format(slot), program->Name(),
                    program->Category() });
        else
            fillRow(*LDbank_, { "", "", kEmptySlot });
    }
    LDbank_->show();
}

std::optional<TZ_program> PstLoaderWindow::listedProgram(std::int64_t bank, std::int64_t slot) const
{
    // A slot outside the instrument's range is listed as empty.
    if (!InstrumentNumbers::isInstrumentSlot(bank, slot))
        return std::nullopt;
    const BankClass* held = loaded_[static_cast<std::size_t>(bank)].get();
    if (held == nullptr)
        return std::nullopt;
    // A copy is taken, so the caller cannot change the loaded bank.
    TZ_program program = held->PRG[static_cast<std::size_t>(slot)];
    if (!program.OK())
        return std::nullopt;
    return program;
}

std::string PstLoaderWindow::BankNameShort(std::int64_t bank)
{
    // Bank 0 gives "U-1". Bank kUserBankCount gives "F-1".
    if (bank < InstrumentNumbers::kUserBankCount)
        return "U-" + std::to_string(bank + 1);
    return "F-" + std::to_string(bank - InstrumentNumbers::kUserBankCount + 1);
}

void PstLoaderWindow::reset_ALL()
{
    LDbank_->hide();
    // -1 marks no source or destination chosen.
    source_Bank = -1;
    destin_Bank = -1;
    for (std::size_t i = 0; i < kBanks; ++i) {
        PushL_[i]->hide();
        PushL_[i]->setChecked(false);
        PushA_[i]->setChecked(false);
        NoP_[i]->hide();
    }
    LDbank_->clear();
    ContList_->clear();
}

void PstLoaderWindow::CopyFrom_Bank(std::int64_t bank)
{
    // Without the program library, nothing is copied and the failure is reported.
    if (!NewLibrary_Module::PLIB) {
        ErrorReport::failed("nothing was copied from the Bank Loader", "the program library does not exist");
        return;
    }
    // Passing -1 asks for the selected row indexes, which equal slot numbers because
    // display_Content lists every slot in order.
    NewLibrary_Module::PLIB->copy_Add_ProgramsFromPstLoader(bank, PROG_Lib_Module::Get_ProgramRange(*LDbank_, -1));
}

void PstLoaderWindow::restoreTransferBanks() const
{
    for (std::size_t k = 0; k < kBanks; ++k) {
        // Only banks this window holds are put back. Null entries leave P5_Bank as it is.
        if (loaded_[k])
            Transmit_Support::P5_Bank[k] = loaded_[k];
    }
}

void PstLoaderWindow::closeEvent(QCloseEvent* event)
{
    // The next PstLoader() makes a new window, even before this one is gone.
    if (instance == this)
        instance = nullptr;
    // QDialog's own handling accepts the close, and WA_DeleteOnClose then deletes the window.
    QDialog::closeEvent(event);
}

PstLoaderWindow& PstLoader()
{
    // The constructor sets instance, so after this the dereference below has a window.
    if (instance.isNull()) {
        auto* made = new PstLoaderWindow;
        made->show();
    }
    return *instance;
}

bool pstLoaderExists()
{
    // False once the window has been closed, even before it is deleted.
    return !instance.isNull();
}
