/*
 * Builds the single Write Program dialog, which writes the edit buffer's program into a chosen
 * slot of a user bank with a new name and category. writesnd creates the dialog once, centred, and
 * re-shows it while it lives; the dialog deletes itself on close. Each activation requests the
 * edit buffer, fills in its name and category, and lists the current bank's slots. The bank
 * buttons list another bank. OK writes a copy with the new name and category, and only after a
 * successful write does it change the edit buffer, update the banks and close.
 */
#include "transfer/WriteDialog.h"

#include "base/Prefer_Module.h"
#include "base/widgets/Appearance.h"
#include "library/ProgramSelection.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "model/ProgramPlaceTexts.h"
#include "model/SynthName.h"
#include "platform/HandlerGuard.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/RUD_MIDI_Module.h"
#include "transfer/CategoryLabels.h"
#include "transfer/CellColourDelegate.h"
#include "transfer/ProgramSlotWrite.h"
#include "transfer/TransferStyle.h"
#include "widgets/ArtPalette.h"
#include "widgets/DialogCategory.h"
#include "widgets/ZubBut.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>

namespace {

// This pointer becomes null when the dialog deletes itself on close, so the next writesnd builds a
// new one.
QPointer<WriteDialog> instance;

constexpr QRect kLabel1 { 20, 10, 82, 15 };
// Bank button k sits at x = 120 + 62k; for example k = 2 gives 244.
constexpr int kBankButtonLeft = 120;
constexpr int kBankButtonStep = 62;
constexpr int kBankButtonTop = 10;
constexpr int kBankButtonWidth = 60;
constexpr int kBankButtonHeight = 18;
constexpr QRect kLabel3 { 120, 41, 70, 16 };
constexpr QRect kSper { 195, 37, 193, 24 };
constexpr QRect kCateg11 { 20, 70, 115, 22 };
constexpr QRect kCateg { 155, 70, 155, 22 };
constexpr QRect kBankCombo { 20, 98, 368, 180 };
constexpr QRect kScl { 402, 214, 85, 22 };
constexpr QRect kOks { 402, 248, 86, 22 };
// The list keeps this much room below it, the buttons their distances from
// the bottom.
constexpr int kListBottomMargin = 20;
constexpr int kSmallestListHeight = 20;
constexpr int kCancelFromBottom = 80;
constexpr int kOkFromBottom = 46;

constexpr int kLocationColumnWidth = 60;
constexpr int kNameColumnWidth = 170;

constexpr QRgb kCellGround = ArtPalette::kCellGround;
constexpr QRgb kLocationText = ArtPalette::kPlaceText;
constexpr QRgb kNameText = 0xFFFFFF;
constexpr QRgb kThirdColumnText = ArtPalette::kCategoryText;
constexpr QRgb kDarkLocationText = ArtPalette::kPlaceTextDark;
// Black text of the selected row reads on a light highlight.
constexpr QRgb kLightHighlight = ArtPalette::kCategoryText;

// Dark mode leaves the name column's colour unset, so it is not overridden. Light mode gives all
// three colours and a different final field.
CellColourDelegate::Colours slotColours()
{
    if (Appearance::isDark())
        return { kCellGround, { kDarkLocationText, std::nullopt, kThirdColumnText }, false };
    return { kCellGround, { kLocationText, kNameText, kThirdColumnText }, true };
}

// A read-only table with three columns (place, name and an empty third cell), fixed row heights,
// no headers and single-row selection.
QTableWidget* slotList(QWidget* parent)
{
    auto* list = new QTableWidget(0, 3, parent);
    list->setGeometry(kBankCombo);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(WriteDialog::kRowHeight);
    list->setColumnWidth(0, kLocationColumnWidth);
    list->setColumnWidth(1, kNameColumnWidth);
    // The third column takes whatever width is left after the 60 and 170 of the first two.
    list->horizontalHeader()->setStretchLastSection(true);
    list->setShowGrid(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(false);
    list->setItemDelegate(new CellColourDelegate(list, slotColours));
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, QColor(kCellGround));
    // Only light mode changes the highlight, and only for the Active and Inactive groups, so the
    // black text of a selected row stays readable.
    if (!Appearance::isDark()) {
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
            colours.setColor(group, QPalette::Highlight, QColor(kLightHighlight));
    }
    list->setPalette(colours);
    return list;
}

} // namespace

WriteDialog::WriteDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // close() destroys the dialog, which clears instance.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(kWidth, kHeight);
    // Only the height can vary; the width is held at kWidth by the minimum and maximum sizes.
    setMinimumSize(kWidth, kMinimumHeight);
    setMaximumSize(kWidth, kMaximumHeight);
    TransferStyle::applyPanel(*this);
    // Event_Open: the title names the instrument.
    setWindowTitle(QStringLiteral("Write Program to ") + QLatin1String(NewLibrary_Module::SYNTH_NAME));

    Label1_ = TransferStyle::label(this, QStringLiteral("Destination:"), kLabel1, Qt::AlignLeft | Qt::AlignVCenter);
    for (int k = 0; k < kUserBanks; ++k) {
        auto* button = new ZubBut(this);
        button->setBounds(kBankButtonLeft + k * kBankButtonStep, kBankButtonTop, kBankButtonWidth, kBankButtonHeight);
        // OpenMe styles the button and captions it "U - k+1" (for example "U - 1" for k = 0).
        // Changed lists bank k.
        button->OpenMe = [button, k] {
            button->SetMe(QString(), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
            button->SetCaption(QStringLiteral("U - %1").arg(k + 1));
        };
        button->Changed = [this, k] { HandlerGuard::run("Write bank button", [this, k] { SetProgram(k); }); };
        ZubB_[k] = button;
    }
    Label3_ = TransferStyle::label(this, QStringLiteral("New Name:"), kLabel3, Qt::AlignLeft | Qt::AlignVCenter);
    sper_ = new QLineEdit(this);
    sper_->setGeometry(kSper);
    categories_ = new CategoryLabels(*this, kCateg11, kCateg, "WR", DialogCategories::writesnd);
    BankCombo_ = slotList(this);
    scl_ = TransferStyle::button(this, QStringLiteral("Cancel"), kScl);
    oks_ = TransferStyle::button(this, QStringLiteral("OK"), kOks);
    oks_->setDefault(true);
    // OK stays disabled until a row is selected; updateOk follows the selection from then on.
    oks_->setEnabled(false);

    connect(BankCombo_, &QTableWidget::itemSelectionChanged, this, [this] { updateOk(); });
    connect(oks_, &QPushButton::clicked, this, [this] { HandlerGuard::run("Write OK", [this] { oks_Action(); }); });
    connect(scl_, &QPushButton::clicked, this, [this] { HandlerGuard::run("Write Cancel", [this] { scl_Action(); }); });
}

WriteDialog::~WriteDialog() = default;

ZubBut& WriteDialog::ZubB(std::int64_t index) const
{
    // index must lie in 0..kUserBanks-1, the buttons the constructor made.
    return *ZubB_[index];
}

QLabel& WriteDialog::Categ11() const
{
    return categories_->caption();
}

QLabel& WriteDialog::Categ() const
{
    return categories_->name();
}

void WriteDialog::SetProgram(std::int64_t bank)
{
    // The table is emptied completely before it is refilled, so no row of the previous bank
    // survives.
    BankCombo_->clearContents();
    BankCombo_->setRowCount(0);
    // oks_Action writes into the bank remembered here.
    P_Prog = bank;
    // at() throws for a bank outside QVM_PROG.
    const auto& bankSlots = Declaration_Module::QVM_PROG.at(static_cast<std::size_t>(bank));
    BankCombo_->setRowCount(static_cast<int>(InstrumentNumbers::kProgramsPerBank));
    for (int row = 0; row < InstrumentNumbers::kProgramsPerBank; ++row) {
        BankCombo_->setItem(
            row, 0, new QTableWidgetItem(TransferStyle::text(Vozavor_DI1_Module::FormatPrg(bank, row))));
        const auto& held = bankSlots[static_cast<std::size_t>(row)];
        // An empty slot, or one without Data, shows a blank name.
        const std::string name = held && held->Data ? held->Name() : std::string();
        BankCombo_->setItem(row, 1, new QTableWidgetItem(TransferStyle::text(name)));
        BankCombo_->setItem(row, 2, new QTableWidgetItem());
    }
    // The slot number stays when the bank changes.
    const auto row = static_cast<int>(Program_Module::Cur_SPr);
    // A Cur_SPr outside the rows leaves nothing selected, and OK stays disabled.
    if (row >= 0 && row < BankCombo_->rowCount()) {
        BankCombo_->selectRow(row);
        BankCombo_->scrollToItem(BankCombo_->item(row, 0), QAbstractItemView::PositionAtCenter);
    }
    updateOk();
}

void WriteDialog::Event_Activate()
{
    // Requests the edit buffer dump each time the dialog becomes active.
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    // Without the blanks that pad it to 20 bytes, so that the cursor stands
    // at the name's end; the write pads it again.
    sper_->setText(TransferStyle::text(TransferStyle::trimmed(edit.Name())));
    categories_->set(edit.Cat());
    // Lists the current bank, which selects the slot Cur_SPr.
    SetProgram(Program_Module::Cur_SBn);
}

void WriteDialog::oks_Action()
{
    // With no row selected there is nothing to write.
    const QList<QTableWidgetSelectionRange> ranges = BankCombo_->selectedRanges();
    if (ranges.isEmpty())
        return;
    // Selection is single-row, so the first range's top row is the slot.
    const std::int64_t row = ranges.first().topRow();
    const std::int64_t category = DialogCategories::writesnd.categX;
    const std::string name = sper_->text().toStdString();
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    // The edit buffer takes name and category only once the write went out.
    TZ_program written;
    written.CopyFrom(edit);
    written.SetNameA(name);
    written.SetCat(category);
    // On failure the dialog stays open and the edit buffer keeps its old name and category.
    if (!ProgramSlotWrite::writeOrSay(written, P_Prog, row))
        return;
    edit.SetNameA(name);
    edit.SetCat(category);
    // The bank listing is updated before the edit sound is redisplayed and the dialog closes.
    NewLibrary_Module::UpdateProgramBanks(P_Prog);
    edit.Display_Sound();
    close();
}

void WriteDialog::scl_Action()
{
    close();
}

void WriteDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only activation changes matter here. wasActive_ makes Event_Activate run once per change
    // from inactive to active, not on repeated activation events.
    if (event->type() != QEvent::ActivationChange)
        return;
    const bool active = isActiveWindow();
    if (active && !wasActive_)
        HandlerGuard::run("Write activate", [this] { Event_Activate(); });
    wasActive_ = active;
}

void WriteDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The first size is the one the boxes were placed for.
    if (!event->oldSize().isValid())
        return;
    const int height = event->size().height();
    // Example: a height of 400 gives a list height of 400 - 98 - 20 = 282, Cancel at y 320 and OK
    // at y 354.
    const int listHeight = height - kBankCombo.top() - kListBottomMargin;
    // At heights where the list would be 20 or less, every widget stays where it is.
    if (listHeight <= kSmallestListHeight)
        return;
    BankCombo_->resize(BankCombo_->width(), listHeight);
    scl_->move(scl_->x(), height - kCancelFromBottom);
    oks_->move(oks_->x(), height - kOkFromBottom);
}

void WriteDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Every other key goes to the note player as text; Escape, Return and Enter keep only their
    // dialog role.
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
        NotePlayerHooks::playNoteOn(event->text().toStdString());
    // The note player never takes the key from the dialog.
    QDialog::keyPressEvent(event);
}

void WriteDialog::updateOk()
{
    // OK is enabled exactly when a slot row is selected.
    oks_->setEnabled(!BankCombo_->selectedRanges().isEmpty());
}

WriteDialog& writesnd()
{
    // The dialog is created and centred only when none exists; later calls keep its position.
    if (instance.isNull()) {
        instance = new WriteDialog;
        TransferStyle::centre(*instance);
    }
    // Showing, raising and activating each time brings an existing dialog forward; a change to
    // active then reaches Event_Activate through changeEvent.
    instance->show();
    instance->raise();
    instance->activateWindow();
    return *instance;
}

bool writeDialogExists()
{
    // True while the dialog exists, that is, until close deletes it.
    return !instance.isNull();
}
