/*
 * Builds and drives the single snapshots window: a four-column list kept in step with the snapshot
 * store, a File button, a status label, and Edit and Send buttons. SNAP() makes the window on
 * first use. The constructor builds the list, then Event_Open fills one row per stored snapshot
 * and connects the store's hooks, so later additions and renames reach SnapList. Mouse presses,
 * keys and focus changes on the list pass through eventFilter into the SnGrid_ handlers, which set
 * CurSnap from the row's "No." cell before acting. Closing only hides the window, except at quit.
 */
#include "undo/SNAPWindow.h"

#include "base/Migration_Module.h"
#include "base/WindowState.h"
#include "base/widgets/Appearance.h"
#include "library/core/Library_Class.h"
#include "midi/EditorChannel.h"
#include "midi/MidiSends.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/MenuContents.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "shell/MainWindowHooks.h"
#include "shell/NotePlayerHooks.h"
#include "shell/OneShotTimer.h"
#include "sysex/QSnapShots.h"
#include "sysex/SnapShotFiles.h"
#include "sysex/ZZZZZ.h"
#include "undo/SnapshotGrid.h"
#include "undo/SnapshotHooks.h"
#include "undo/SnapshotListDelegate.h"
#include "widgets/MenuPopUp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

// Guarded pointer to the one window; it turns null when the window is deleted, so exists() and
// SNAP() notice and SNAP() makes a new one.
QPointer<SNAPWindow> instance;

constexpr int kListTextPixels = 12;
constexpr int kButtonTextPixels = 11;
constexpr int kStatTextPixels = 10;
// White status text, set on the label's WindowText role in the constructor.
constexpr QRgb kStatText = 0xFFFFFF;
constexpr QRgb kFileCaption = 0x000000;
constexpr QRgb kLightBackground = 0x000000;

// Indices into fileMenuItems(): Clear is 3, not 2, because item 2 is the "-" separator.
constexpr int kSaveItem = 0;
constexpr int kLoadItem = 1;
constexpr int kClearItem = 3;
// Indices into contextMenuItems(): Copy, Paste, Rename.
constexpr int kCopyItem = 0;
constexpr int kPasteItem = 1;
constexpr int kRenameItem = 2;

QString latin1(const std::string& text)
{
    // The length comes from size(), so the conversion does not stop at an embedded NUL; each byte
    // becomes one character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QFont pixelFont(int pixels)
{
    // Pixel sizes keep the text the same height whatever the screen's point scaling, which the
    // fixed row and box geometry relies on.
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// The category pop-up at the mouse: the chosen category, or -1.
std::int64_t SetCategory()
{
    return MenuPopUp::show(Declaration_Module::categoryMenu(), MenuPopUp::atMouseLessOffset(0));
}

Library_Class* library()
{
    return NewLibrary_Module::PLIB.get();
}

QTableWidgetItem* plainItem()
{
    // Enabled and selectable but not editable: SnGrid_DoubleClick adds the editable flag to one
    // Program cell, and SnGrid_LostFocus takes it away again.
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

const QStringList& SNAPWindow::fileMenuItems()
{
    // The popup returns the chosen index, so the order here must match kSaveItem, kLoadItem and
    // kClearItem.
    static const QStringList items = { QStringLiteral("Save Programs"), QStringLiteral("Load Programs"),
        QStringLiteral("-"), QStringLiteral("Clear the list") };
    return items;
}

bool SNAPWindow::exists()
{
    return !instance.isNull();
}

void SNAPWindow::showSnapshots()
{
    // Calling SNAP() makes and fills the window when none exists; an existing window keeps its
    // rows and selection.
    SNAPWindow& window = SNAP();
    window.show();
    window.raise();
    window.activateWindow();
}

SNAPWindow& SNAP()
{
    if (instance.isNull())
        instance = new SNAPWindow;
    return *instance;
}

SNAPWindow::SNAPWindow()
    : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Snapshots"));
    // Only a quit-time close is accepted (see closeEvent); that close then deletes the window and
    // nulls `instance`.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kMinimumHeight);
    // The width is fixed, and only the height can change, between 312 and 32000.
    setMaximumSize(kWidth, kMaximumHeight);

    // The list is built first because Event_Open, called last, fills snGrid_.
    buildList();

    pushFile_ = new QPushButton(QStringLiteral("File"), this);
    pushFile_->setGeometry(kFileBox);
    pushFile_->setFont(pixelFont(kButtonTextPixels));
    // The File button takes no focus, so keys keep going to the list and its filter.
    pushFile_->setFocusPolicy(Qt::NoFocus);
    QPalette fileColours = pushFile_->palette();
    fileColours.setColor(QPalette::ButtonText, QColor(kFileCaption));
    pushFile_->setPalette(fileColours);

    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setGeometry(kStatBox);
    stat_->setFont(pixelFont(kStatTextPixels));
    stat_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette statColours = stat_->palette();
    statColours.setColor(QPalette::WindowText, QColor(kStatText));
    stat_->setPalette(statColours);

    pushEdit_ = new QPushButton(QStringLiteral("Edit"), this);
    pushEdit_->setGeometry(kEditBox);
    pushEdit_->setFont(pixelFont(kButtonTextPixels));
    pushSend_ = new QPushButton(QStringLiteral("Send"), this);
    pushSend_->setGeometry(kSendBox);
    pushSend_->setFont(pixelFont(kButtonTextPixels));
    // The default button; Return and Enter are also routed to pushSend_->click() by keyPressEvent
    // and the list's key filter.
    pushSend_->setDefault(true);

    // Clears the status label kStatusMs (1000 ms) after a Send-cell click starts it.
    timerStat_ = new OneShotTimer(
        "snapshot status", kStatusMs, [this] { TimerStat_Action(); }, this);

    connect(pushFile_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("snapshot file", [this] { PushFile_Action(); }); });
    connect(pushEdit_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("snapshot edit", [this] { PushEdit_Action(); }); });
    connect(pushSend_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("snapshot send", [this] { PushSend_Action(); }); });

    Event_Open();
}

void SNAPWindow::buildList()
{
    // Starts with no rows and four columns, matching the Column enum.
    auto* grid = new SnapshotGrid(0, 4, this);
    snGrid_ = grid;
    grid->setGeometry(kListBox);
    QFont listFont = pixelFont(kListTextPixels);
    listFont.setStyleHint(QFont::SansSerif);
    listFont.setFamily(QStringLiteral("Sans Serif"));
    grid->setFont(listFont);
    // The delegate paints stripes, colours and the send picture; its closeEditor signal is
    // connected below.
    grid->setItemDelegate(new SnapshotListDelegate(grid));
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category"), QStringLiteral("Send") });
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* heading = grid->horizontalHeader();
    heading->setSectionResizeMode(QHeaderView::Fixed);
    // The Category column takes what is left of the list's width, about 371 − 38 − 160 − 55 = 118
    // pixels less the frame and scroll bar.
    heading->setSectionResizeMode(kCategoryColumn, QHeaderView::Stretch);
    heading->resizeSection(kNumberColumn, kNumberColumnWidth);
    heading->resizeSection(kProgramColumn, kProgramColumnWidth);
    heading->resizeSection(kSendColumn, kSendColumnWidth);
    heading->setSectionsClickable(false);
    heading->setSectionsMovable(false);
    heading->setSortIndicatorShown(false);
    grid->setSortingEnabled(false);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No built-in edit triggers: editing starts only through SnGrid_DoubleClick's explicit
    // editItem.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setDragEnabled(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport receives the mouse presses and context-menu events, and the grid itself
    // receives keys and focus-out; eventFilter tells them apart by `watched`.
    grid->viewport()->installEventFilter(this);
    grid->installEventFilter(this);

    connect(grid, &QTableWidget::itemSelectionChanged, this,
        [this] { HandlerGuard::run("snapshot selection", [this] { SnGrid_Change(); }); });
    connect(grid, &QTableWidget::cellDoubleClicked, this,
        [this] { HandlerGuard::run("snapshot double click", [this] { SnGrid_DoubleClick(); }); });
    // When the in-place name editor closes, the Program cell loses its editable flag again.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this] { HandlerGuard::run("snapshot edit end", [this] { SnGrid_LostFocus(); }); });
}

void SNAPWindow::Event_Open()
{
    // No row is current until a click, selection or double click sets CurSnap.
    CurSnap = -1;
    Declaration_Module::Win_Open_SN = 1;
    // Clears any rows before refilling, so row i lines up with snapshot i.
    snGrid_->setRowCount(0);
    // No yield while filling: a snapshot added meanwhile would shift the rows
    // against the store.
    for (std::int64_t i = 0; i < QSnapShots::SnapPrgCount; ++i)
        appendRow(i);
    // Each snapshot added to the store later gets a row at the end of the list; the connection is
    // held in rowAdded_.
    rowAdded_ = QSnapShots::rowAdded.connect([this](std::int64_t index) { appendRow(index); });
    // A snapshot renamed in the program dialog shows its new name here.
    snapList_ = QSnapShots::SnapList.connect([this](std::int64_t index) { SnapList(index); });
}

void SNAPWindow::appendRow(std::int64_t index)
{
    // The new row goes at the end and gets an item in every column before SnapList writes text,
    // because SnapList assumes item() is not null.
    const int row = snGrid_->rowCount();
    snGrid_->insertRow(row);
    for (int column = 0; column < snGrid_->columnCount(); ++column)
        snGrid_->setItem(row, column, plainItem());
    // Text goes to row `index`, so the new row is filled only when `index` equals its position;
    // for example, the fourth snapshot (index 3) lands in a fourth row.
    SnapList(index);
}

void SNAPWindow::SnapList(std::int64_t i)
{
    // A snapshot index is filled only when both the list and the store have that position;
    // otherwise the call does nothing.
    if (i < 0 || i >= snGrid_->rowCount() || static_cast<std::size_t>(i) >= QSnapShots::SnapPrg.size())
        return;
    const auto& snapshot = QSnapShots::SnapPrg[static_cast<std::size_t>(i)];
    if (!snapshot)
        return;
    const int row = static_cast<int>(i);
    // The "No." cell holds the index plus one, for example "3" for index 2; snapshotOfRow reads it
    // back by subtracting one.
    snGrid_->item(row, kNumberColumn)->setText(QString::number(i + 1));
    // A snapshot without a whole image shows what it has, and never fails.
    if (snapshot->OK()) {
        snGrid_->item(row, kProgramColumn)->setText(latin1(snapshot->Name()));
        snGrid_->item(row, kCategoryColumn)->setText(latin1(snapshot->Category()));
    } else {
        snGrid_->item(row, kProgramColumn)->setText(QString());
        snGrid_->item(row, kCategoryColumn)->setText(QString());
    }
}

int SNAPWindow::selectedRow() const
{
    const QList<QTableWidgetItem*> items = snGrid_->selectedItems();
    // With single selection and SelectRows, the first selected item's row is the selected row.
    return items.isEmpty() ? -1 : items.front()->row();
}

std::int64_t SNAPWindow::snapshotOfRow(int row) const
{
    if (row < 0 || row >= snGrid_->rowCount())
        return -1;
    const QTableWidgetItem* number = snGrid_->item(row, kNumberColumn);
    bool isNumber = false;
    // A missing cell or text that is not a number, such as an empty cell, gives -1.
    const std::int64_t value = number != nullptr ? number->text().toLongLong(&isNumber) : 0;
    return isNumber ? value - 1 : -1;
}

std::vector<std::int64_t> SNAPWindow::selectedSnapshots() const
{
    std::vector<std::int64_t> snapshots;
    for (int row = 0; row < snGrid_->rowCount(); ++row) {
        // Goes row by row, so indices come out in row order; a row counts when its "No." cell is
        // selected.
        if (snGrid_->item(row, kNumberColumn) != nullptr && snGrid_->item(row, kNumberColumn)->isSelected())
            snapshots.push_back(snapshotOfRow(row));
    }
    return snapshots;
}

void SNAPWindow::SendOne()
{
    // Does nothing until some row has been made current, even when a row is selected.
    if (CurSnap < 0)
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    // The selected row wins over an older CurSnap.
    CurSnap = snapshotOfRow(row);
    TZ_program* snapshot = QSnapShots::validSnapshot(CurSnap);
    // OutputOpenOrSay runs only for a valid snapshot; with no output open it reports that itself
    // and nothing is sent or shown.
    if (snapshot == nullptr || !MIDI_Module::OutputOpenOrSay())
        return;
    // The status timer is not started here, so this text stays until the next Send-cell click
    // clears it.
    stat_->setText(QStringLiteral("Sent: ") + latin1(snapshot->Name()));
    ZZZZZ::Send_Edit_Program(*snapshot, true);
}

void SNAPWindow::RenameOne(const QString& text)
{
    // Takes the snapshot from the selected row, not from CurSnap; with no valid selection nothing
    // is renamed.
    if (TZ_program* snapshot = QSnapShots::validSnapshot(snapshotOfRow(selectedRow())))
        snapshot->SetNameA(text.toStdString());
}

void SNAPWindow::ResizeMe()
{
    // At the starting 387×389 this gives 387 − 2·8 = 371 wide and 389 − 27 − 14 = 348 tall.
    snGrid_->resize(width() - 2 * kListBox.left(), height() - kListBox.top() - kListBottomGap);
}

void SNAPWindow::mnuCopy()
{
    // Copying needs a valid current snapshot, but what gets copied is every selected row's index.
    if (QSnapShots::validSnapshot(CurSnap) == nullptr)
        return;
    if (Library_Class* lib = library())
        lib->copy_Add_ProgramsFromSnap(selectedSnapshots());
}

void SNAPWindow::mnuPaste()
{
    // The library decides where pasted programs go in the snapshot store.
    if (Library_Class* lib = library())
        lib->copy_PasteToSnaps();
}

void SNAPWindow::mnuRename()
{
    TZ_program* snapshot = QSnapShots::validSnapshot(CurSnap);
    if (snapshot == nullptr)
        return;
    // The rename goes through the hook that start-up connects; while unset it does nothing.
    SnapshotHooks::renameSnapshot(*snapshot, CurSnap);
}

bool SNAPWindow::SnGrid_CellClick(int row, int column, bool contextual)
{
    // While received data is being applied, and for presses outside any row, the click is left
    // alone and CurSnap stays unchanged.
    if (Declarations::applyingReceivedData() || row < 0)
        return false;
    CurSnap = snapshotOfRow(row);
    if (contextual)
        return true;
    TZ_program* snapshot = QSnapShots::validSnapshot(CurSnap);
    if (snapshot == nullptr)
        return false;
    if (column == kCategoryColumn) {
        const std::int64_t category = SetCategory();
        // A dismissed category menu returns -1 and changes nothing; a chosen category is stored
        // and its row redrawn.
        if (category >= 0) {
            snapshot->SetCat(category);
            SnapList(CurSnap);
        }
    } else if (column == kSendColumn && MIDI_Module::OutputOpenOrSay()) {
        // The send status clears itself after kStatusMs.
        timerStat_->start();
        stat_->setText(QStringLiteral("Sent: ") + latin1(snapshot->Name()));
        // Sends with the LIVEEDIT setting, where SendOne and the Edit button always pass true.
        ZZZZZ::Send_Edit_Program(*snapshot, Declaration_Module::LIVEEDIT);
    }
    // Every plain click on a valid snapshot silences notes, in any column.
    Key_Piano_Module::Set_Silence();
    // False lets the list go on to select the clicked row as usual.
    return false;
}

void SNAPWindow::SnGrid_DoubleClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    CurSnap = snapshotOfRow(row);
    if (QSnapShots::validSnapshot(CurSnap) == nullptr)
        return;
    // lastrow is recorded so that SnGrid_LostFocus can later remove the editable flag from this
    // cell.
    lastrow = row;
    QTableWidgetItem* cell = snGrid_->item(row, kProgramColumn);
    cell->setFlags(cell->flags() | Qt::ItemIsEditable);
    snGrid_->editItem(cell);
    // Every keystroke renames the snapshot at once.
    if (auto* editor = qobject_cast<QLineEdit*>(snGrid_->indexWidget(snGrid_->model()->index(row, kProgramColumn)))) {
        // `row` is captured by value, so the editor keeps renaming the row it was opened on.
        connect(editor, &QLineEdit::textEdited, this, [this, row](const QString& text) {
            // The name is taken from the selected row inside RenameOne; `row` only picks the
            // column test.
            HandlerGuard::run("snapshot rename", [&] { SnGrid_CellTextChange(row, kProgramColumn, text); });
        });
    }
}

void SNAPWindow::SnGrid_CellTextChange(int /*row*/, int column, const QString& text)
{
    if (column == kProgramColumn)
        RenameOne(text);
}

void SNAPWindow::SnGrid_LostFocus()
{
    // A row that went with "Clear the list" has no cell to make plain.
    if (lastrow < 0 || lastrow >= snGrid_->rowCount())
        return;
    // The flag comes off only this cell; other rows were never made editable.
    QTableWidgetItem* cell = snGrid_->item(static_cast<int>(lastrow), kProgramColumn);
    if (cell != nullptr)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
}

void SNAPWindow::SnGrid_Change()
{
    const int row = selectedRow();
    // Clearing the selection leaves CurSnap unchanged.
    if (row >= 0)
        CurSnap = snapshotOfRow(row);
}

QString SNAPWindow::label() const
{
    TZ_program* snapshot = QSnapShots::validSnapshot(CurSnap);
    if (snapshot == nullptr)
        return {};
    // The number is one-based and padded to two digits: CurSnap 4 gives " 05 " followed by the
    // name.
    return QStringLiteral(" %1 ").arg(CurSnap + 1, 2, 10, QLatin1Char('0')) + latin1(snapshot->Name());
}

QStringList SNAPWindow::contextMenuItems() const
{
    // A current snapshot that went with "Clear the list" is none.
    if (CurSnap < 0 || CurSnap >= QSnapShots::SnapPrgCount)
        return {};
    const QString named = label();
    QString paste = QStringLiteral("Paste");
    // When the library's clipboard holds programs, the Paste label also shows their range.
    if (const Library_Class* lib = library(); lib != nullptr && lib->COPY_COUNT() != 0)
        paste += QStringLiteral(" ") + latin1(lib->Copy_RangeString(true));
    // Copy and Rename name the current snapshot, for example "Copy 05 Name".
    return { QStringLiteral("Copy") + named, paste, QStringLiteral("Rename") + named };
}

void SNAPWindow::SnGrid_ConstructContextualMenu(QPoint globalPosition)
{
    const QStringList items = contextMenuItems();
    if (items.isEmpty())
        return;
    // A dismissed menu returns an index outside these cases and does nothing.
    switch (prompts().popUpMenu(items, globalPosition)) {
    case kCopyItem:
        mnuCopy();
        break;
    case kPasteItem:
        mnuPaste();
        break;
    case kRenameItem:
        mnuRename();
        break;
    default:
        break;
    }
}

void SNAPWindow::PushFile_Action()
{
    switch (prompts().popUpMenu(fileMenuItems(), QCursor::pos())) {
    case kSaveItem:
        File_Manager::Save_Snap_Shots("");
        break;
    case kLoadItem:
        File_Manager::Load_Snap_Shots();
        break;
    case kClearItem:
        // At once, without a question; CurSnap and lastrow stay.
        QSnapShots::Clear();
        // The rows go at once; the store's hook is not involved, so the list and the store are
        // both empty after this.
        snGrid_->setRowCount(0);
        // Repainting the viewport lets SnapshotGrid draw its stripes over the now-empty area.
        snGrid_->viewport()->update();
        break;
    default:
        break;
    }
}

void SNAPWindow::PushEdit_Action()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The selected row's position is used as the snapshot index.
    TZ_program* snapshot = QSnapShots::validSnapshot(row);
    if (snapshot == nullptr || !MIDI_Module::OutputOpenOrSay())
        return;
    ZZZZZ::Send_Edit_Program(*snapshot, true);
    // The window hides and the main window comes forward with the program sent to the editor.
    hide();
    MainWindowHooks::bringToFront();
}

void SNAPWindow::TimerStat_Action()
{
    stat_->setText(QString());
}

bool SNAPWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == snGrid_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            const QModelIndex index = snGrid_->indexAt(press->position().toPoint());
            // A right press, or a left press with the Meta modifier held, counts as contextual.
            const bool contextual = press->button() == Qt::RightButton
                || (press->button() == Qt::LeftButton && (press->modifiers() & Qt::MetaModifier) != 0);
            // Received data being applied: the list takes no clicks at all.
            if (Declarations::applyingReceivedData())
                return true;
            bool handled = false;
            // `handled` is true only for a contextual press on a row; returning it consumes the
            // press so the list does not act on it.
            HandlerGuard::run(
                "snapshot click", [&] { handled = SnGrid_CellClick(index.row(), index.column(), contextual); });
            // The contextual click selects its row too, so that the menu's
            // labels and its Copy name the same snapshot.
            if (handled && contextual && index.isValid())
                snGrid_->selectRow(index.row());
            return handled;
        }
        // Double clicks are also swallowed while received data is applied, so no rename editor
        // opens then.
        if (event->type() == QEvent::MouseButtonDblClick && Declarations::applyingReceivedData())
            return true;
        if (event->type() == QEvent::ContextMenu) {
            const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
            HandlerGuard::run("snapshot context menu", [&] { SnGrid_ConstructContextualMenu(at); });
            // Consumed so that no default context menu follows the list's own.
            return true;
        }
    } else if (watched == snGrid_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Every key on the list is offered to the note player first, then Return and Enter
            // also press Send.
            HandlerGuard::run("snapshot key", [&] { NotePlayerHooks::playNoteOn(key->text().toStdString()); });
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Consumed, so the list does not also act on Return.
                pushSend_->click();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The list's own editor taking the focus is no loss.
            const QWidget* now = QApplication::focusWidget();
            if (now == nullptr || !snGrid_->isAncestorOf(now))
                HandlerGuard::run("snapshot focus", [this] { SnGrid_LostFocus(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SNAPWindow::closeEvent(QCloseEvent* event)
{
    // Hidden, not closed: the rows, CurSnap and lastrow stay, and snapshots
    // added meanwhile still get their rows.
    if (Migration_Module::QUITED) {
        // Accepted at quit, so the window is deleted together with its hook connections.
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void SNAPWindow::keyPressEvent(QKeyEvent* event)
{
    // Plays the key's note, like the list's key filter does, for keys that reach the window
    // itself.
    HandlerGuard::run("snapshot key", [&] { NotePlayerHooks::playNoteOn(event->text().toStdString()); });
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pushSend_->click();
        return;
    }
    // Ignored, so other keys go on to the parent.
    event->ignore();
}

void SNAPWindow::paintEvent(QPaintEvent*)
{
    // In the dark appearance the style paints the background; only the light appearance gets the
    // fixed fill.
    if (Appearance::isDark(palette()))
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kLightBackground));
}

void SNAPWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The first size is the one the window was made with; the list keeps its
    // own until the user resizes.
    if (event->oldSize().isValid())
        HandlerGuard::run("snapshot resize", [this] { ResizeMe(); });
}
