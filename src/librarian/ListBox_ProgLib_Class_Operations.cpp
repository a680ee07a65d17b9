// The library operations of the library list: its context menu, the
// clipboard, deletes, moves between categories, the new library, and what
// its drags carry out and take in. Each change of the library ends in the
// announcement, on which the window redisplays the list and the boxes.
#include "librarian/LibrarianText.h"
#include "librarian/ListBox_ProgLib_Class.h"

#include "library/core/Library_Class.h"
#include "model/EditorFlags.h"
#include "model/InstrumentNumbers.h"
#include "sysex/MOKBox.h"
#include "widgets/PopMenu.h"

#include <QScrollBar>
#include <QStringList>

using LibrarianText::latin1;

namespace {

// Asked by fun_New_Library only when the library holds data. The three-button box leaves the
// answer in Declaration_Module::OKSelect, which is read against SaveAnswer.
constexpr const char* kNewLibraryQuestion = "Would you like to save changes to the library?";

// Each enumerator is both the index of its text in the menu's item list and the value PopMenu's
// result is matched against, so the order here is the order shown. kSeparator's text is "-" and it
// has no case. kMenuItems sizes the list. kPaste stays an empty text while the clipboard is empty.
enum MenuItem { kCopy, kPaste, kCut, kDelete, kRename, kSeparator, kSelectAll, kMenuItems };

// Matched against OKSelect after the box. kCancel, or any other value, reaches the default case
// and the library is left as it is.
enum SaveAnswer { kCancel = 0, kSave = 1, kDiscard = 2 };

// Null until the library has been created, so every caller here checks before using it.
Library_Class* library()
{
    return NewLibrary_Module::PLIB.get();
}

// The library keeps what it is given: the caller's program keeps its bytes.
void appendCopy(Library_Class& lib, const TZ_program::Image& record, std::int64_t c)
{
    TZ_program::Image copy = record;
    lib.AddItem(copy, c);
}

} // namespace

// The one-based row number, two spaces, then the name in the current category. For example, row 0
// named "Pad" gives "1  Pad". With no library the name is empty, which gives "1  ".
QString ListBox_ProgLib_Class::rowLabel(std::int64_t row) const
{
    Library_Class* lib = library();
    const std::string name = lib ? lib->get_Name(lib->Current_Cat, row) : std::string();
    return QString::number(row + 1) + QStringLiteral("  ") + latin1(name);
}

void ListBox_ProgLib_Class::fun_Add_Program(const TZ_program::Image& record, std::int64_t c)
{
    Library_Class* lib = library();
    // A record of the wrong length is dropped without a message. Otherwise its category becomes
    // the shown one, so the new program is in view after the announcement.
    if (lib == nullptr || record.size() != InstrumentNumbers::kImageLength)
        return;
    appendCopy(*lib, record, c);
    lib->Current_Cat = c;
    announce();
}

bool ListBox_ProgLib_Class::PopUp(int x, int y)
{
    const std::vector<std::int64_t> rows = get_Selected();
    if (!isEnabled() || rows.empty())
        return false;
    // With one row the label is that row. With more rows it runs from the first to the last entry
    // of get_Selected, for example "3  A ... 6  B".
    const QString range = rows.size() == 1 ? rowLabel(rows.front())
                                           : rowLabel(rows.front()) + QStringLiteral(" ... ") + rowLabel(rows.back());
    QStringList items;
    for (int i = 0; i < kMenuItems; ++i)
        items << QString();
    items[kCopy] = QStringLiteral("Copy: ") + range;
    if (const Library_Class* lib = library(); lib && lib->COPY_COUNT() > 0)
        items[kPaste] = QStringLiteral("Paste: ") + latin1(lib->Copy_RangeString(true));
    items[kCut] = QStringLiteral("Cut: ") + range;
    items[kDelete] = QStringLiteral("Delete: ") + range;
    items[kRename] = QStringLiteral("Rename: ") + range;
    items[kSeparator] = QStringLiteral("-");
    items[kSelectAll] = QStringLiteral("Select All");
    // (x, y) are list coordinates, and PopMenu is given screen coordinates.
    const QPoint at = mapToGlobal(QPoint(x, y));
    switch (Program_Module::PopMenu(items, at.x(), at.y())) {
    case kCopy:
        fun_CopyProgramsFromLib();
        break;
    case kPaste:
        // A paste lands in the shown category, or in category 0 with no library.
        fun_Add_FromCopyToLib(library() ? library()->Current_Cat : 0);
        break;
    case kCut:
        // Cut copies before it deletes. The other order would empty the rows before the clipboard
        // could take them.
        fun_CopyProgramsFromLib();
        fun_DeleteSelected();
        break;
    case kDelete:
        fun_DeleteSelected();
        break;
    case kRename:
        RenameItem();
        break;
    case kSelectAll:
        selectAll();
        break;
    default:
        break;
    }
    return true;
}

void ListBox_ProgLib_Class::selectAll()
{
    QListWidget::selectAll();
}

void ListBox_ProgLib_Class::fun_CopyProgramsFromLib()
{
    Library_Class* lib = library();
    if (lib == nullptr || !Assert())
        return;
    lib->copy_Add_ProgramsFromLib(get_Selected(), lib->Current_Cat, true);
}

void ListBox_ProgLib_Class::fun_Add_FromCopyToLib(std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    // Entries that fail OK() are skipped. Each program is appended as a copy and the clipboard is
    // not emptied, so the same programs can be pasted again.
    for (TZ_program& entry : lib->COPY) {
        if (entry.OK())
            appendCopy(*lib, *entry.Data, c);
    }
    announce();
}

void ListBox_ProgLib_Class::fun_DeleteSelected()
{
    Library_Class* lib = library();
    const std::vector<std::int64_t> rows = get_Selected();
    if (lib == nullptr || rows.empty())
        return;
    lib->DeleteItemS(rows, lib->Current_Cat);
    announce();
}

void ListBox_ProgLib_Class::fun_DeleteCurrentCat()
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    // The rows are cleared before the category is emptied, and the announcement then redisplays.
    clear();
    lib->ClearCat(lib->Current_Cat);
    announce();
}

void ListBox_ProgLib_Class::fun_Delete_All()
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    // Category 0 becomes the shown one before everything is cleared, so the list comes back on the
    // first category.
    lib->Current_Cat = 0;
    lib->ClearAll();
    announce();
}

void ListBox_ProgLib_Class::fun_New_Library()
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    // An empty library is cleared without asking.
    if (!lib->hasData()) {
        fun_Delete_All();
        return;
    }
    ZZZZZ::MOKBox(kNewLibraryQuestion, true, true, true);
    switch (Declaration_Module::OKSelect) {
    case kSave:
        // The library goes only once its save was written.
        if (lib->file_Save_Library_As(std::string()))
            fun_Delete_All();
        break;
    case kDiscard:
        fun_Delete_All();
        break;
    default:
        break;
    }
}

void ListBox_ProgLib_Class::fun_MoveFromCurCatToOtherCat(std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr || c == lib->Current_Cat)
        return;
    // The source category is kept apart from Current_Cat, because Current_Cat may change to c at
    // the end.
    const std::int64_t from = lib->Current_Cat;
    const std::vector<std::int64_t> rows = get_Selected();
    std::vector<TZ_program::Image> block;
    // The images are read before DeleteItemS, because the row numbers name programs of the
    // category as it was before the delete.
    for (std::int64_t row : rows)
        block.push_back(lib->getItem(row, from));
    // The target is checked before anything leaves the shown category.
    lib->getCatSize(c);
    lib->DeleteItemS(rows, from);
    for (TZ_program::Image& record : block) {
        // A record not of image length leaves the source category but is not added to c.
        if (record.size() == InstrumentNumbers::kImageLength)
            lib->AddItem(record, c);
    }
    // One program moved: the list follows it.
    if (rows.size() == 1)
        lib->Current_Cat = c;
    announce();
}

void ListBox_ProgLib_Class::fun_Add_FromDragToLib(std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    // The dragged programs go into c, and c becomes the shown category.
    lib->drag_ToLib(c);
    lib->Current_Cat = c;
    announce();
}

void ListBox_ProgLib_Class::Select_CurCat(std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    lib->Current_Cat = c;
    announce();
    // The scroll comes after the announcement has redisplayed the new category, so it starts at
    // its first row.
    scrollToTop();
}

TZ_program ListBox_ProgLib_Class::rowProgram(std::int64_t row) const
{
    // With no library this is an empty program.
    TZ_program program;
    if (const Library_Class* lib = library())
        program.SetData(lib->getItem(row, lib->Current_Cat));
    return program;
}

void ListBox_ProgLib_Class::dropFile(const QString& path)
{
    // Drop_File_toLib ignores its second and third arguments. The file goes through importFile
    // with SingleFirst order and the drop-size floor.
    Drop_File_toLib(path.toStdString(), "Library", 0);
}

void ListBox_ProgLib_Class::dropPrograms(const QString&)
{
    // The tag is ignored. Dragged programs always land in the shown category.
    if (const Library_Class* lib = library())
        fun_Add_FromDragToLib(lib->Current_Cat);
}
