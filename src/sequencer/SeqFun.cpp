/*
 * Runs a single floating tool window whose two sliders pick a From..To step range, stored in
 * Seq_Module's shared fields and shown as a highlight in the velocity lane while the window is
 * active. A guarded pointer holds the window, so instance() reuses an open one and makes a new one
 * after WA_DeleteOnClose has destroyed the last. Every handler runs inside HandlerGuard::run under
 * a label. A click on either list, or on either arrow, pushes a snapshot of one 16-step block of
 * the edit program onto Seq_Module::SeqFunUndo. Undo pops the latest snapshot and hands its steps
 * to ChangeStep, and closing the window drops the whole undo list.
 */
#include "sequencer/SeqFun.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "platform/HandlerGuard.h"
#include "sequencer/SequencerWindowStyle.h"
#include "sequencer/SqS_Velocity_Control.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/Seq_Module.h"
#include "widgets/ArtPalette.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <iterator>

namespace {

// Every row uses this height, so the list can size rows uniformly. Nine rows of 16 px take 144 px,
// which fits in the 152 px list.
constexpr int kRowHeight = 16;
// Used both as the delegate's cell fill and as the list's Base colour, so the empty area under the
// last row matches the cells.
constexpr QRgb kCell = 0xFF3D3D3D;
constexpr QRgb kGridLine = ArtPalette::opaque(ArtPalette::kDimFrame);
// An undo entry covers kBlockSteps consecutive bytes of the program data, starting at kBlockBase +
// 16 × block. For block 2 that is 120 + 32 = 152, so bytes 152..167 are saved.
constexpr std::size_t kBlockSteps = 16;
constexpr std::size_t kBlockBase = 120;

// A row's index is the code handed to ApplyChord.
const char* const kChords[]
    = { "Basic", "Major", "Minor", "Major(2)", "Minor(2)", "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)" };
// A row's index is the code handed to ApplyFunction. The last row holds a single space: it shows
// blank, but a click on it still sends code 8.
const char* const kFunctions[]
    = { "Copy", "Paste", "Reverse", "Invert", "Randomize", "Randomize Q", "Step Up", "Step Q", " " };

// QPointer turns null when the window is deleted on close. instance() relies on this to make a
// fresh window, and existing() to report none.
QPointer<SeqFun> openWindow;

// A list cell: the dark cell, the list's own highlight over the selected
// row with black text on it, white text elsewhere, a dotted line under it.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Painting runs in layers: the dark fill, then the highlight over it for the selected row,
    // then the dotted underline, then the text last so nothing covers it.
    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        g->fillRect(cell, QColor::fromRgb(kCell));
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected)
            g->fillRect(cell, option.palette.color(QPalette::Active, QPalette::Highlight));
        g->setPen(QPen(QColor::fromRgb(kGridLine), 1, Qt::DotLine));
        g->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        g->setFont(option.font);
        g->setPen(selected ? Qt::black : Qt::white);
        // The text is inset 3 px on the left and 2 px on the right, and 1 px is kept off the
        // bottom so it stays clear of the dotted line.
        g->drawText(cell.adjusted(3, 0, -2, -1), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Keeps the default width and forces the height, so the delegate and the list agree on
        // kRowHeight.
        return { QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight };
    }
};

// Makes a fixed list with no scroll bars and single selection. NoFocus keeps keyboard focus on the
// dialog, so typed keys reach keyPressEvent and play notes.
QListWidget* list(QWidget* parent, const char* const* rows, int count, const QRect& place)
{
    auto* made = new QListWidget(parent);
    made->setGeometry(place);
    for (int r = 0; r < count; ++r)
        made->addItem(QString::fromLatin1(rows[r]));
    made->setItemDelegate(new CellDelegate(made));
    made->setUniformItemSizes(true);
    made->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    made->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    made->setSelectionMode(QAbstractItemView::SingleSelection);
    made->setDragEnabled(false);
    made->setFocusPolicy(Qt::NoFocus);
    made->setFrameShape(QFrame::Box);
    QPalette colours = made->palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(kCell));
    made->setPalette(colours);
    return made;
}

// A page step of 1 makes a click on the groove move one step, and tracking makes a drag update the
// range live. The initial setValue runs before any connection exists, so no handler sees it.
QSlider* slider(QWidget* parent, const QRect& place, int minimum, int maximum)
{
    auto* made = new QSlider(Qt::Horizontal, parent);
    made->setGeometry(place);
    made->setRange(minimum, maximum);
    made->setValue(minimum);
    made->setSingleStep(1);
    made->setPageStep(1);
    made->setTracking(true);
    made->setTickPosition(QSlider::NoTicks);
    return made;
}

QToolButton* arrow(QWidget* parent, Qt::ArrowType type, const QRect& place)
{
    auto* made = new QToolButton(parent);
    made->setArrowType(type);
    made->setGeometry(place);
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}

} // namespace

// lane and parent are used only when the window is made. If a window is already open, both are
// ignored.
SeqFun& SeqFun::instance(SqS_Velocity_Control* lane, QWidget* parent)
{
    if (!openWindow)
        openWindow = new SeqFun(lane, parent);
    return *openWindow;
}

SeqFun* SeqFun::existing()
{
    return openWindow;
}

SeqFun::SeqFun(SqS_Velocity_Control* lane, QWidget* parent)
    : QDialog(parent)
    , lane_(lane)
{
    // With WA_DeleteOnClose, closing destroys the object, which nulls openWindow.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Sequencer Functions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    SequencerWindowStyle::applyPanel(*this);
    CreateControls();
    SequencerWindowStyle::centreOver(*this, parent ? parent->window() : nullptr);
}

SeqFun::~SeqFun() = default;

void SeqFun::CreateControls()
{
    using SequencerWindowStyle::label;
    label(this, QStringLiteral("Sequencer Functions"), { 97, 13, 186, 20 });
    label(this, QStringLiteral("From Step"), { 76, 43, 73, 20 });
    // From runs 0..62 and To runs 1..63, so From < To can always hold. The labels show these
    // values plus one.
    qSv_[0] = slider(this, { 139, 45, 100, 16 }, 0, 62);
    qsp_[0] = label(this, QStringLiteral("-"), { 245, 41, 30, 20 });
    label(this, QStringLiteral("To Step"), { 76, 70, 73, 20 });
    qSv_[1] = slider(this, { 139, 73, 100, 16 }, 1, 63);
    qsp_[1] = label(this, QStringLiteral("-"), { 245, 69, 30, 20 });
    for (QLabel* l : qsp_)
        l->setAlignment(Qt::AlignCenter);
    label(this, QStringLiteral("Chords"), { 287, -4, 100, 20 });
    list1_ = list(this, kChords, static_cast<int>(std::size(kChords)), { 287, 13, 100, 152 });
    label(this, QStringLiteral("Functions"), { 399, -4, 100, 20 });
    list2_ = list(this, kFunctions, static_cast<int>(std::size(kFunctions)), { 399, 13, 100, 152 });
    label(this, QStringLiteral("Control Adjust"), { 498, -4, 93, 20 });
    arrowUp_ = arrow(this, Qt::UpArrow, { 511, 16, 13, 11 });
    arrowDown_ = arrow(this, Qt::DownArrow, { 511, 27, 13, 12 });
    pushU_ = SequencerWindowStyle::button(this, QStringLiteral("Undo"), { 511, 111, 80, 20 });
    pushD_ = SequencerWindowStyle::button(this, QStringLiteral("Done"), { 511, 138, 80, 20 });
    // Done is the default button, so Enter closes the window. Undo has auto-default off, so having
    // focus does not make it take Enter.
    pushU_->setAutoDefault(false);
    pushD_->setDefault(true);

    // Wraps a member-function pointer in a slot that calls it on this window inside HandlerGuard
    // under the given label.
    const auto guarded = [this](const char* where, auto handler) {
        return [this, where, handler] { HandlerGuard::run(where, [this, handler] { (this->*handler)(); }); };
    };
    for (int k = 0; k < 2; ++k) {
        // One handler serves both sliders; the captured k says which one moved.
        connect(qSv_.at(static_cast<std::size_t>(k)), &QSlider::valueChanged, this,
            [this, k] { HandlerGuard::run("Sequencer range", [this, k] { qSv_ValueChanged(k); }); });
    }
    connect(arrowUp_, &QToolButton::clicked, this, guarded("Control Adjust", &SeqFun::LittleArrows1_Up));
    connect(arrowDown_, &QToolButton::clicked, this, guarded("Control Adjust", &SeqFun::LittleArrows1_Down));
    connect(pushU_, &QPushButton::clicked, this, guarded("Undo", &SeqFun::PushU_Action));
    connect(pushD_, &QPushButton::clicked, this, guarded("Done", &SeqFun::PushD_Action));
    // Only a click chooses; moving a list's selection by keyboard does not.
    list1_->viewport()->installEventFilter(this);
    list2_->viewport()->installEventFilter(this);
}

// Any mouse button's press is seen here, before the list handles it. The clicked row is therefore
// not yet selected when List1_CellClick or List2_CellClick runs. indexAt gives row -1 for the
// empty space under the rows.
bool SeqFun::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (watched == list1_->viewport()) {
            const int row = list1_->indexAt(at).row();
            HandlerGuard::run("Chords", [this, row] { List1_CellClick(row); });
        } else if (watched == list2_->viewport()) {
            const int row = list2_->indexAt(at).row();
            HandlerGuard::run("Functions", [this, row] { List2_CellClick(row); });
        }
    }
    // The list goes on to select the clicked row.
    return QDialog::eventFilter(watched, e);
}

// Keeps From < To by pushing the other slider. Example: with To at 10, dragging From to 10 sets To
// to 11. That setValue re-enters this method with index 1, which stores 11; since 11 > 10 nothing
// more is pushed. The outer call then refreshes the labels and the lane again.
void SeqFun::qSv_ValueChanged(int index)
{
    if (index == 0) {
        Seq_Module::SeqFunFrom = qSv_[0]->value();
        if (Seq_Module::SeqFunFrom >= Seq_Module::SeqFunTo)
            qSv_[1]->setValue(static_cast<int>(Seq_Module::SeqFunFrom + 1));
    } else {
        Seq_Module::SeqFunTo = qSv_[1]->value();
        if (Seq_Module::SeqFunTo <= Seq_Module::SeqFunFrom)
            qSv_[0]->setValue(static_cast<int>(Seq_Module::SeqFunTo - 1));
    }
    qsp_[0]->setText(QString::number(Seq_Module::SeqFunFrom + 1));
    qsp_[1]->setText(QString::number(Seq_Module::SeqFunTo + 1));
    if (lane_)
        lane_->SelectRange(Seq_Module::SeqFunFrom, Seq_Module::SeqFunTo);
}

// The handler compares each slider with the stored fields, not with the other slider. Restoring a
// stored range of 30..40 onto sliders at 0 and 1 therefore never pushes To. SelectRange is also
// called directly, because setValue emits nothing when a value is unchanged.
void SeqFun::Event_Activate()
{
    qSv_[0]->setValue(static_cast<int>(Seq_Module::SeqFunFrom));
    qSv_[1]->setValue(static_cast<int>(Seq_Module::SeqFunTo));
    if (lane_)
        lane_->SelectRange(Seq_Module::SeqFunFrom, Seq_Module::SeqFunTo);
}

// The highlight shows only while this window is active.
void SeqFun::Event_Deactivate()
{
    if (lane_)
        lane_->unSelectRange();
}

bool SeqFun::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        HandlerGuard::run("Sequencer Functions", [this] { Event_Activate(); });
    else if (e->type() == QEvent::WindowDeactivate)
        HandlerGuard::run("Sequencer Functions", [this] { Event_Deactivate(); });
    // Activation is only observed; the base class still handles every event.
    return QDialog::event(e);
}

void SeqFun::closeEvent(QCloseEvent* e)
{
    // Only the undo list is dropped. SeqFunFrom and SeqFunTo stay for the next window.
    Seq_Module::SeqFunUndo.reset();
    QDialog::closeEvent(e);
}

void SeqFun::keyPressEvent(QKeyEvent* e)
{
    // Any key that carries text plays a note first. Keys without text, such as arrows, skip this
    // and go to the base handler.
    if (!e->text().isEmpty())
        NotePlayerHooks::playNoteOn(e->text().toStdString());
    // The window has no cancel button: Escape does not close it.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

void SeqFun::pushUndoEntry()
{
    // The list is made on first use. An entry holds the block number in byte 0 and the block's 16
    // bytes in bytes 1..16.
    if (!Seq_Module::SeqFunUndo)
        Seq_Module::SeqFunUndo.emplace();
    std::array<std::uint8_t, 17> entry {};
    entry[0] = static_cast<std::uint8_t>(Seq_Module::SeqFunSeq);
    const TZ_program& edit = Declaration_Module::EVL_EDIT;
    // With no program data, the 16 step bytes stay zero.
    if (edit.Data) {
        const std::size_t first = kBlockBase + kBlockSteps * static_cast<std::size_t>(Seq_Module::SeqFunSeq);
        for (std::size_t s = 0; s < kBlockSteps; ++s)
            entry.at(s + 1) = edit.Data->at(first + s);
    }
    Seq_Module::SeqFunUndo->push_back(entry);
    // Undo becomes clickable once an entry exists. PushU_Action disables it again when the list
    // empties.
    pushU_->setEnabled(true);
}

void SeqFun::ApplyChord(int)
{
    // Records the current block on the undo list; the code does not change the entry.
    pushUndoEntry();
}

void SeqFun::ApplyFunction(int)
{
    pushUndoEntry();
}

void SeqFun::ChangeStep(std::int64_t, std::int64_t) { }

void SeqFun::List1_CellClick(int row)
{
    // Clearing the other list leaves at most one choice highlighted across both lists. A row of -1
    // clears it but applies nothing.
    list2_->clearSelection();
    if (row >= 0)
        ApplyChord(row);
}

void SeqFun::List2_CellClick(int row)
{
    list1_->clearSelection();
    if (row >= 0)
        ApplyFunction(row);
}

void SeqFun::LittleArrows1_Up()
{
    // Codes 101 and 102 lie outside the list rows 0..8, so the arrows never match a function row.
    ApplyFunction(kArrowUp);
}

void SeqFun::LittleArrows1_Down()
{
    ApplyFunction(kArrowDown);
}

void SeqFun::PushU_Action()
{
    // The undo list works last in, first out. It is made here if missing, so back() is only
    // reached on a non-empty list.
    if (!Seq_Module::SeqFunUndo)
        Seq_Module::SeqFunUndo.emplace();
    auto& entries = *Seq_Module::SeqFunUndo;
    if (entries.empty())
        return;
    const std::array<std::uint8_t, 17> entry = entries.back();
    entries.pop_back();
    const auto block = static_cast<std::int64_t>(entry[0]);
    // The step index is block × 16 + s. For an entry whose block byte is 2, steps 32..47 receive
    // bytes 1..16.
    for (std::size_t s = 0; s < kBlockSteps; ++s)
        ChangeStep(block * static_cast<std::int64_t>(kBlockSteps) + static_cast<std::int64_t>(s), entry.at(s + 1));
    if (entries.empty())
        pushU_->setEnabled(false);
}

void SeqFun::PushD_Action()
{
    // close() runs closeEvent, which clears the undo list, and WA_DeleteOnClose then deletes the
    // window.
    close();
}
