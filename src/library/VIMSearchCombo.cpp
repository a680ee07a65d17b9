/*
 * Lists the names of all bank programs in an editable combo box, and turns a list choice or typed
 * text into a program selection. PREPARESEARCH fills the list items, ITEMZ and ENO in the same
 * order, so one row index serves all three. An edit that equals a name selects through SEARCH,
 * which selects the program, scrolls the bank list and raises FOUND. Other edits report through
 * NOTFOUND, and control keys close the box through CloseIt.
 */
#include "library/VIMSearchCombo.h"

#include "library/BankPageListsLink.h"
#include "library/ProgramSelection.h"
#include "model/Declaration_Module.h"
#include "platform/HandlerGuard.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr std::int64_t kBanks = 10;
constexpr std::int64_t kPrograms = 99;
constexpr std::int64_t kCodeBase = 1000;
constexpr int kDelete = 127;
constexpr int kFirstPrintable = 20;

std::string trimmedSlotName(std::int64_t bank, std::int64_t program)
{
    const auto& slot = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    // A slot with no data, or with fewer than 1024 bytes, is listed as an empty name. Its row is
    // still kept, so ENO and ITEMZ stay aligned.
    if (!slot || !slot->Data || slot->Data->size() < 1024) {
        return {};
    }
    return slot->trimName();
}

// The first byte the key gives, as the original key codes count it: the
// control keys by their ASCII codes, Enter 3.
int firstByte(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
        return 13;
    case Qt::Key_Enter:
        return 3;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return kDelete;
    case Qt::Key_Left:
        return 28;
    case Qt::Key_Right:
        return 29;
    case Qt::Key_Up:
        return 30;
    case Qt::Key_Down:
        return 31;
    default:
        break;
    }
    const QString text = event.text();
    return text.isEmpty() ? kFirstPrintable : text.at(0).unicode();
}

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive)
        == 0;
}

} // namespace

VIMSearchCombo::VIMSearchCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Inline completion writes the rest of the first matching name into the editor, ignoring
    // letter case.
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QComboBox::activated, this,
        [this](int row) { HandlerGuard::run("search list choice", [&] { rowChosen(row); }); });
    connect(this, &QComboBox::editTextChanged, this,
        [this](const QString& text) { HandlerGuard::run("search text", [&] { textChanged(text); }); });
}

void VIMSearchCombo::PREPARESEARCH(const std::string& mode)
{
    hide();
    // Signals stay blocked through the rebuild and the text reset, so refilling neither selects a
    // program nor calls any callback.
    const QSignalBlocker quiet(this);
    clear();
    ENO.clear();
    ITEMZ.clear();
    SearchMode.clear();
    // Any other mode leaves the box hidden and empty, with ListUBound at -1, so searches find
    // nothing.
    if (mode == kBankPrograms) {
        SearchMode = mode;
        QStringList names;
        for (std::int64_t bank = 0; bank < kBanks; ++bank) {
            for (std::int64_t program = 0; program < kPrograms; ++program) {
                // Each row's code is bank*1000+program, so bank 3, program 12 becomes 3012.
                ENO.push_back(bank * kCodeBase + program);
                ITEMZ.push_back(trimmedSlotName(bank, program));
                names << QString::fromLatin1(ITEMZ.back().data(), static_cast<qsizetype>(ITEMZ.back().size()));
            }
        }
        addItems(names);
        show();
    }
    ListUBound = count() - 1;
    setEditText({});
    // Forgetting the last handled text lets the first edit after a refill be handled, even if it
    // repeats an earlier text.
    handledText_.clear();
}

std::int64_t VIMSearchCombo::FindSelected(const std::string& text) const
{
    if (text.empty()) {
        return -1;
    }
    // Rows past ListUBound, which was count()-1 at the last fill, or past ITEMZ's end are never
    // read.
    for (std::int64_t row = 0; row <= ListUBound && row < static_cast<std::int64_t>(ITEMZ.size()); ++row) {
        if (equalIgnoringCase(ITEMZ[static_cast<std::size_t>(row)], text)) {
            return row;
        }
    }
    return -1;
}

bool VIMSearchCombo::CanMatch(const std::string& text) const
{
    const QString typed = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    for (std::int64_t row = 0; row <= ListUBound && row < static_cast<std::int64_t>(ITEMZ.size()); ++row) {
        const std::string& name = ITEMZ[static_cast<std::size_t>(row)];
        if (QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                .startsWith(typed, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

void VIMSearchCombo::SEARCH(std::int64_t row)
{
    if (row < 0 || SearchMode.empty() || row >= static_cast<std::int64_t>(ENO.size())) {
        return;
    }
    const std::int64_t code = ENO[static_cast<std::size_t>(row)];
    // Decoding reverses the code: 3012/1000 gives bank 3, and 3012-3000 gives program 12.
    const std::int64_t bank = code / kCodeBase;
    const std::int64_t program = code - bank * kCodeBase;
    NewLibrary_Module::SelectBankProgram(bank, program, true);
    // The selection marks the row; the user is to see it too.
    if (BankPageListsLink* lists = BankPageListsLink::slot.current()) {
        lists->showRow(bank, program);
    }
    if (FOUND) {
        FOUND(bank, program, trimmedSlotName(bank, program));
    }
}

void VIMSearchCombo::rowChosen(std::int64_t row)
{
    if (row >= 0 && !SearchMode.empty()) {
        SEARCH(row);
    }
}

void VIMSearchCombo::textChanged(const QString& text)
{
    // The completion reports the text it completed once more; only an edit
    // that changes the text selects again.
    if (text.compare(handledText_, Qt::CaseInsensitive) == 0) {
        return;
    }
    handledText_ = text;
    // The text is matched as Latin-1, the same encoding the names were listed in.
    const std::string typed = text.toLatin1().toStdString();
    const std::int64_t row = FindSelected(typed);
    // An exact name selects at once, without waiting for a list choice; with duplicate names, the
    // first row wins.
    if (row >= 0) {
        rowChosen(row);
        return;
    }
    if (NOTFOUND) {
        // Empty text reports false, and text that no name begins with reports true.
        NOTFOUND(!typed.empty() && !CanMatch(typed));
    }
}

void VIMSearchCombo::keyPressEvent(QKeyEvent* event)
{
    const int code = firstByte(*event);
    // Return (13), Enter (3), Tab (9), Backspace (8) and Delete are taken here and call CloseIt.
    // Escape (27), the arrows (28..31) and keys without text (20) go on to the combo box.
    if (code == kDelete || code < kFirstPrintable) {
        event->accept();
        if (CloseIt) {
            CloseIt();
        }
        return;
    }
    QComboBox::keyPressEvent(event);
}
