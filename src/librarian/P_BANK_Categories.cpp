// The column of category boxes: what each box shows, its clicks, its menu
// (paste, clear, rename, reset the name), drops on it, the notice label, and
// the name field that renames a category in place.
#include "librarian/LibrarianText.h"
#include "librarian/P_BANK.h"

#include "librarian/CatBox_Class.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "library/CatBankCont.h"
#include "library/PRBK_cont.h"
#include "library/core/Library_Class.h"
#include "platform/HandlerGuard.h"
#include "widgets/PopMenu.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ZubBut.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <cctype>

using LibrarianText::categoryName;

namespace {

enum BoxMenuPlace { kPaste = 1, kClear = 2, kRename = 6, kReset = 7, kBoxMenuPlaces = 8 };

constexpr std::int64_t kFirstRenamed = 1; // category 0 gets no name field
constexpr qsizetype kShortestName = 2; // bytes
constexpr qsizetype kLongestName = 20; // bytes

Library_Class* library()
{
    return NewLibrary_Module::PLIB.get();
}

bool isNamed(std::int64_t c)
{
    return c >= 0 && c < Library_Class::kNamedCount;
}

QString nameOf(std::int64_t c)
{
    const Library_Class* lib = library();
    return lib && isNamed(c) ? categoryName(lib->Cat_Label[static_cast<std::size_t>(c)]) : QString();
}

QString defaultNameOf(std::int64_t c)
{
    return QString::fromStdString(NewLibrary_Module::Default_Category(c));
}

// The first `limit` bytes, cut back so that no character loses a byte.
QByteArray cutToWholeCharacters(const QByteArray& bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return bytes;
    qsizetype cut = limit;
    // A byte 10xxxxxx continues the character begun before it.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return bytes.left(cut);
}

// The library file heads each name with "CATEGORY" and two digits and finds
// the names by those heads; a name holding one would misplace every name
// after it when the file is read back.
bool holdsCategoryHead(const QByteArray& name)
{
    static const QByteArray head("CATEGORY");
    for (qsizetype at = name.indexOf(head); at >= 0; at = name.indexOf(head, at + 1)) {
        const qsizetype digits = at + head.size();
        if (digits + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))
            && std::isdigit(static_cast<unsigned char>(name[digits + 1])))
            return true;
    }
    return false;
}

// The notice label's pointer-enter event, for a window that is no QObject
// event filter itself. The filter lives and dies with the label.
class ColumnEvents : public QObject {
public:
    ColumnEvents(P_BANKWindow& window, QLabel* label)
        : QObject(label)
        , window_(window)
        , label_(label)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Enter)
            HandlerGuard::run("category notice", [this] { window_.NotifyT_MouseEnter(); });
        return false;
    }

private:
    P_BANKWindow& window_;
    QObject* label_;
};

} // namespace

void P_BANKWindow::connectCatBox(CatBox_Class* box, int c)
{
    // What each box shows comes from the library at every drawing.
    box->GetCaption = [this, c] { return CatBox_GetCaption(c); };
    box->getNumOfItems = [this, c] { return CatBox_getNumOfItems(c); };
    box->getCurCat = [this] { return CatBox_getCurCat(); };
    box->getBackColor = [this] { return CatBox_getBackColor(); };
    // The box raises these inside its own event guards.
    box->MouseDown_Name = [this, c] { CatBox_MouseDown_Name(c); };
    box->MouseDown_NUM = [this, c] { CatBox_MouseDown_NUM(c); };
    box->PopUp_Name = [this, c](int x, int y) { CatBox_PopUp_Name(c, x, y); };
    box->Notify = [this, c](const QString& text) { CatBox_Notify(c, text); };
    box->DropObject = [this, c](const QString& tag) { CatBox_DropObject(c, tag); };
}

void P_BANKWindow::connectCatText()
{
    // Opaque, so its black ground covers the box beneath.
    catText_->setAutoFillBackground(true);
    catText_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QObject::connect(catText_, &QLineEdit::returnPressed, this,
        [this] { HandlerGuard::run("category name", [this] { CatText_KeyDown(Qt::Key_Return); }); });
    notifyT_->installEventFilter(new ColumnEvents(*this, notifyT_));
}

QString P_BANKWindow::CatBox_GetCaption(std::int64_t c) const
{
    return nameOf(c);
}

QString P_BANKWindow::CatBox_getNumOfItems(std::int64_t c) const
{
    return library() ? ListBox_ProgLib_Class::fun_getCatSizeString(c) : QString();
}

std::int64_t P_BANKWindow::CatBox_getCurCat() const
{
    const Library_Class* lib = library();
    return lib ? lib->Current_Cat : 0;
}

QRgb P_BANKWindow::CatBox_getBackColor() const
{
    return kBackground;
}

void P_BANKWindow::CatBox_MouseDown_Name(std::int64_t c)
{
    // The window disables its lists while inactive: clicks then do nothing.
    if (!libGrid_->isEnabled())
        return;
    if (CatToChange != c)
        CatText_Hide();
    libGrid_->Select_CurCat(c);
}

void P_BANKWindow::CatBox_MouseDown_NUM(std::int64_t c)
{
    if (!libGrid_->isEnabled())
        return;
    CatText_Hide();
    libGrid_->Cur_MoveTo = c;
}

void P_BANKWindow::CatBox_PopUp_Name(std::int64_t c, int x, int y)
{
    Library_Class* lib = library();
    if (lib == nullptr || !isNamed(c))
        return;
    const QString name = nameOf(c);
    const QString standard = defaultNameOf(c);
    // Items that cannot apply keep their place but make no entry.
    QStringList items;
    for (int i = 0; i < kBoxMenuPlaces; ++i)
        items << QString();
    if (lib->COPY_COUNT() > 0)
        items[kPaste] = QStringLiteral("Paste: ") + LibrarianText::latin1(lib->Copy_RangeString(true));
    if (lib->getCatSize(c) > 0)
        items[kClear] = QStringLiteral("Clear ") + name + QStringLiteral(" Category");
    items[kRename] = QStringLiteral("Rename -") + name + QStringLiteral("- Category");
    if (name.compare(standard, Qt::CaseInsensitive) != 0)
        items[kReset] = QStringLiteral("Reset Category Name to -") + standard + QStringLiteral("-");

    const CatBox_Class* box = CatBox(static_cast<int>(c));
    const QPoint at = box->mapToGlobal(QPoint(x, y));
    switch (Program_Module::PopMenu(items, at.x(), at.y())) {
    case kPaste:
        pasteClipboardInto(c);
        break;
    case kClear:
        lib->ClearCat(c);
        DISPLAY_CATS();
        break;
    case kRename:
        // Category 0 gets no field; a name being typed for another category
        // goes to that category first rather than to 0 at the next commit.
        if (c < kFirstRenamed)
            CatText_Hide();
        CatToChange = c;
        CatText_Show();
        break;
    case kReset:
        RenameCategory(standard, c);
        break;
    default:
        break;
    }
}

void P_BANKWindow::pasteClipboardInto(std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    // One program pasted is shown where it went; several leave the shown
    // category alone.
    if (lib->COPY_COUNT() == 1)
        lib->Current_Cat = c;
    // Appends copies and redisplays the column through the list's change.
    libGrid_->fun_Add_FromCopyToLib(c);
}

void P_BANKWindow::CatBox_Notify(std::int64_t c, const QString& text)
{
    notifyT_->setText(text + nameOf(c));
}

void P_BANKWindow::CatBox_DropObject(std::int64_t c, const QString& tag)
{
    switch (ProgramDragData::dropAction(ProgramDragData::DropTarget::CategoryBox, tag)) {
    case ProgramDragData::DropAction::TakeDragList:
        libGrid_->fun_Add_FromDragToLib(c);
        break;
    case ProgramDragData::DropAction::MoveLibraryRecords:
        libGrid_->fun_MoveFromCurCatToOtherCat(c);
        break;
    default:
        break;
    }
}

void P_BANKWindow::NotifyT_MouseEnter()
{
    CatText_Hide();
}

bool P_BANKWindow::CatText_KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        CatText_Hide();
    return false;
}

void P_BANKWindow::CatText_Show()
{
    if (CatToChange < kFirstRenamed || !isNamed(CatToChange))
        return;
    const CatBox_Class* box = CatBox(static_cast<int>(CatToChange));
    catText_->setText(nameOf(CatToChange));
    catText_->setGeometry(box->x(), box->y(), CatBox_Class::kNameWidth, box->height());
    catText_->selectAll();
    catText_->show();
    catText_->raise();
    catText_->setFocus(Qt::OtherFocusReason);
}

void P_BANKWindow::CatText_Hide()
{
    if (!catText_->isVisible())
        return;
    // Hidden first: the refreshes the rename runs must not commit it again.
    const QString typed = catText_->text();
    catText_->hide();
    RenameCategory(typed, CatToChange);
}

void P_BANKWindow::RenameCategory(const QString& name, std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr || !isNamed(c))
        return;
    const QByteArray typed = name.toUtf8();
    if (typed.size() < kShortestName)
        return;
    const QByteArray stored = cutToWholeCharacters(typed, kLongestName);
    if (holdsCategoryHead(stored))
        return;
    lib->Cat_Label[static_cast<std::size_t>(c)] = stored.toStdString();

    CatBox(static_cast<int>(c))->refreshMe();
    DISPLAY_BANK();
    DISPLAY_CATS();
    if (PRBK_cont* banks = PRBK_cont::current())
        banks->CatBank()->ButC(static_cast<int>(c))->SetCaption(nameOf(c));
}

void P_BANKWindow::DISPLAY_CATS()
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    libGrid_->fun_DisplayCat(lib->Current_Cat);
    curCLab_->setText(nameOf(lib->Current_Cat));
    for (int i = 0; i < kShownCategoryBoxes; ++i)
        CatBox(i)->refreshMe();
}
