/*
 * The rename dialog stores a target in three steps. A setter records the target kind in Typex,
 * plus BankX and ProgX, and fills the name field. OK then dispatches on Typex to the matching
 * store and closes the dialog. The category comes from DialogCategories::renwin, the state the
 * CategoryLabels control is tied to. The dialog deletes itself on close, so the guarded instance
 * turns null and renwin builds a fresh one next time. It is application modal, yet renwin returns
 * at once and the caller's setter runs on the shown dialog.
 */
#include "transfer/RenameDialog.h"

#include "library/LibrarianListsLink.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/PhantomLink.h"
#include "platform/HandlerGuard.h"
#include "platform/core/ErrorReport.h"
#include "sysex/QSnapShots.h"
#include "sysex/ZZZZZ.h"
#include "transfer/CategoryLabels.h"
#include "transfer/ProgramSlotWrite.h"
#include "transfer/TransferStyle.h"
#include "widgets/DialogCategory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

namespace {

QPointer<RenameDialog> instance;

constexpr QRect kEText { 42, 14, 209, 23 };
constexpr QRect kCateg1 { 40, 40, 111, 20 };
constexpr QRect kCateg { 163, 40, 108, 20 };
constexpr QRect kPushButton1 { 71, 68, 69, 22 };
constexpr QRect kPushButton2 { 152, 68, 69, 22 };

// Null unless the index is below both SnapPrgCount and the vector's size; for example, index 5
// with a count of 5 gives null.
TZ_program* snapshot(std::int64_t index)
{
    if (index < 0 || index >= QSnapShots::SnapPrgCount || static_cast<std::size_t>(index) >= QSnapShots::SnapPrg.size())
        return nullptr;
    return QSnapShots::SnapPrg[static_cast<std::size_t>(index)].get();
}

} // namespace

RenameDialog::RenameDialog()
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QLatin1String(kTitle));
    setFixedSize(kWidth, kHeight);
    TransferStyle::applyPanel(*this);

    EText_ = new QLineEdit(this);
    EText_->setGeometry(kEText);
    // The "RN" labels are bound to DialogCategories::renwin; OK reads that state's categX.
    categories_ = new CategoryLabels(*this, kCateg1, kCateg, "RN", DialogCategories::renwin);
    PushButton1_ = TransferStyle::button(this, QStringLiteral("Cancel"), kPushButton1);
    PushButton2_ = TransferStyle::button(this, QStringLiteral("OK"), kPushButton2);
    PushButton2_->setDefault(true);

    connect(PushButton2_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Rename OK", [this] { PushButton2_Action(); }); });
    connect(PushButton1_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Rename Cancel", [this] { PushButton1_Action(); }); });
}

RenameDialog::~RenameDialog() = default;

QLabel& RenameDialog::Categ1() const
{
    return categories_->caption();
}

QLabel& RenameDialog::Categ() const
{
    return categories_->name();
}

// The trimmed name is shown and fully selected, so typing replaces it. Focus goes to the field.
void RenameDialog::fill(const std::string& kind, std::int64_t bank, std::int64_t number, const std::string& name)
{
    Typex = kind;
    BankX = bank;
    ProgX = number;
    EText_->setText(TransferStyle::text(TransferStyle::trimmed(name)));
    EText_->setFocus();
    EText_->selectAll();
}

void RenameDialog::Set_Rename(TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind)
{
    categories_->set(program.Cat());
    categories_->setVisible(true);
    fill(kind, bank, number, program.Name());
}

// The category is kept but not shown. BankX holds the library category. With no library, the field
// starts empty.
void RenameDialog::Set_RenameLib(std::int64_t category, std::int64_t index, const std::string& kind)
{
    Library_Class* library = NewLibrary_Module::PLIB.get();
    categories_->set(category);
    categories_->setVisible(false);
    fill(kind, category, index, library ? library->get_Name(category, index) : std::string());
}

// The held program is copied so the field and category can be filled; category 0 and an empty name
// when the slot is empty. BankX is always 0.
void RenameDialog::Set_RenamePhan(std::int64_t index)
{
    std::optional<TZ_program> program;
    if (const TZ_program* held = PhantomLink::slot.current().PHAN_P(index))
        program = *held;
    categories_->set(program ? program->Cat() : 0);
    categories_->setVisible(false);
    fill("PHAN", 0, index, program ? program->Name() : std::string());
}

// Only a failed slot write keeps the dialog open. An unrecognised kind closes it without storing
// anything.
void RenameDialog::PushButton2_Action()
{
    // The name as typed: trailing blanks count up to the 20-byte cut.
    const std::string name = EText_->text().toStdString();
    // Read for every kind; the library kind ignores it.
    const std::int64_t category = DialogCategories::renwin.categX;
    if (Typex == "BN") {
        if (!renameSlot(name, category))
            return;
    } else if (Typex == "ED") {
        renameEditBuffer(name, category);
    } else if (Typex == "SN") {
        renameSnapshot(name, category);
    } else if (Typex == "LL") {
        renameLibraryRecord(name);
    } else if (Typex == "PHAN") {
        renamePhantomProgram(name, category);
    }
    close();
}

void RenameDialog::PushButton1_Action()
{
    close();
}

// A missing slot is reported and returns true, so the dialog still closes. Otherwise a renamed
// copy is written, and writeOrSay's result decides whether the dialog closes.
bool RenameDialog::renameSlot(const std::string& name, std::int64_t category)
{
    const TZ_program* held = ProgramSlotWrite::slotProgram(BankX, ProgX);
    if (held == nullptr) {
        ErrorReport::failed("bank " + std::to_string(BankX) + ", program " + std::to_string(ProgX) + " was not renamed",
            "no program of the instrument's slots is there");
        return true;
    }
    TZ_program renamed = *held;
    renamed.SetNameA(name);
    renamed.SetCat(category);
    // The slot's program before the rename goes on the undo stack, so undo on
    // the bank page brings back the old name and category.
    return ProgramSlotWrite::writeOrSay(renamed, BankX, ProgX, held);
}

void RenameDialog::renameEditBuffer(const std::string& name, std::int64_t category)
{
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit.SetNameA(name);
    edit.SetCat(category);
    // The edit buffer is changed in place and then sent to the instrument's edit buffer.
    ZZZZZ::Send_Edit_Program(edit, true);
}

void RenameDialog::renameSnapshot(const std::string& name, std::int64_t category)
{
    TZ_program* held = snapshot(ProgX);
    if (held == nullptr) {
        ErrorReport::failed("snapshot " + std::to_string(ProgX) + " was not renamed", "there is no such snapshot");
        return;
    }
    // The snapshot is changed in place, then SnapList is called with its index.
    held->SetNameA(name);
    held->SetCat(category);
    QSnapShots::SnapList(ProgX);
}

void RenameDialog::renameLibraryRecord(const std::string& name)
{
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library == nullptr) {
        ErrorReport::failed("the library record was not renamed", "the program library is not there");
        return;
    }
    // Categories are redisplayed only when a librarian lists link is current.
    library->set_Name(BankX, ProgX, name);
    if (LibrarianListsLink* lists = LibrarianListsLink::slot.current())
        lists->displayCats();
}

void RenameDialog::renamePhantomProgram(const std::string& name, std::int64_t category)
{
    const TZ_program* held = PhantomLink::slot.current().PHAN_P(ProgX);
    if (held == nullptr) {
        ErrorReport::failed("phantom program " + std::to_string(ProgX) + " was not renamed",
            "no phantom bank is selected or the slot is empty");
        return;
    }
    // The phantom program is copied, renamed and handed to Update_Row.
    TZ_program renamed = *held;
    renamed.SetNameA(name);
    renamed.SetCat(category);
    PhantomLink::slot.current().Update_Row(ProgX, renamed);
}

// Every call shows, raises and activates the dialog, including one that is already open; the
// caller fills it after this returns.
RenameDialog& renwin()
{
    if (instance.isNull())
        instance = new RenameDialog;
    instance->show();
    instance->raise();
    instance->activateWindow();
    return *instance;
}

bool renameDialogExists()
{
    return !instance.isNull();
}
