/*
 * Shows the edit program's 64 sequencer steps in a six-row table, with controls that edit one step
 * and the sequence length, and logs each change sent. DebSeq() keeps one window; showNoteList
 * shows it and Popolate fills every column from the edit buffer. Clicking a column makes that step
 * current, and Set_Controls loads its values into the sliders and buttons with Nogo raised, so
 * their handlers don't send anything back. The handlers call the edit program's Change_and_Send
 * services, then log a line through NRPN_LIST. SetParamS maps a program byte index to the matching
 * row refresh.
 */
#include "diagnostics/DebSeqWindow.h"

#include "model/Declaration_Module.h"
#include "model/NoteNames.h"
#include "platform/HandlerGuard.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <algorithm>

namespace {

// The QPointer turns null once the window is deleted on close, so exists() reports false and
// DebSeq() builds a fresh window.
QPointer<DebSeqWindow> instance;

// The labelled rows start at 1, because row 0 holds step numbers; label i in kRowLabels belongs to
// row i + 1.
enum Row { kNumberRow, kNoteRow, kTieRow, kVelocityRow, kPlayRow, kSlewRow };

// These are the first bytes of the per-step note, velocity and slew blocks, so step s uses base +
// s. The blocks cover 128..191, 192..255 and 256..319.
constexpr std::int64_t kNoteByte = 128;
constexpr std::int64_t kVelocityByte = 192;
constexpr std::int64_t kSlewByte = 256;
constexpr std::int64_t kLengthByte = 95;
// The logged NRPN is the byte index plus this offset; for example, step 0's note is byte 128 and
// NRPN 256.
constexpr std::int64_t kStepNrpnOffset = 128;
constexpr std::int64_t kLengthNrpn = 170;
constexpr int kHighestVelocity = 127;
// This is 63. The length control holds length minus one, so its range 0..63 shows as 1..64.
constexpr int kHighestStep = DebSeqWindow::kStepCount - 1;
constexpr int kPageStep = 20;

constexpr QRect kLabelBox { 4, 0, 100, 18 };
// Between a row label and the list, and the smallest text a label gives way to.
constexpr int kLabelGap = 4;
constexpr int kSmallestLabelPixels = 9;
constexpr const char* kRowLabels[] = { "Note", "Note hi bit (tie)", "Velocity", "Velocity hi bit (play)", "Slew" };

// Every read and every change in this window goes through this one edit program.
TZ_program& edit()
{
    return Declaration_Module::EVL_EDIT;
}

// Returns 0 when there is no data or the index is past its end. A negative index wraps to a huge
// size_t, so it also gives 0.
int byteOf(std::int64_t index)
{
    const auto& data = edit().Data;
    return data && static_cast<std::size_t>(index) < data->size() ? (*data)[static_cast<std::size_t>(index)] : 0;
}

// A velocity of 0 shows as "RST"; any other value shows as its number.
QString velocityText(std::int64_t velocity)
{
    return velocity == 0 ? QStringLiteral("RST") : QString::number(velocity);
}

QString noteName(std::int64_t note)
{
    return QString::fromStdString(CaptionModule::KeyListCol(note));
}

} // namespace

bool DebSeqWindow::exists()
{
    return !instance.isNull();
}

// The window is refilled on every call, not only when it is first made.
void DebSeqWindow::showNoteList()
{
    DebSeqWindow& window = DebSeq();
    window.show();
    window.raise();
    window.activateWindow();
    window.Popolate();
}

DebSeqWindow& DebSeq()
{
    if (instance.isNull())
        instance = new DebSeqWindow;
    return *instance;
}

// With no parent and Qt::Window, this is a top-level window. WA_DeleteOnClose deletes it on close,
// which clears instance. buildList must run before ResizeMe, because ResizeMe sizes seqL_.
DebSeqWindow::DebSeqWindow()
    : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sequencer Note List"));
    resize(kWidth, kHeight);
    setMinimumSize(kMinimumSize, kMinimumSize);
    setMaximumSize(kMaximumSize, kMaximumSize);
    buildList();
    buildControls();
    ResizeMe();
}

void DebSeqWindow::buildList()
{
    seqL_ = new QTableWidget(kRowCount, kStepCount, this);
    seqL_->setGeometry(kListBox);
    seqL_->horizontalHeader()->hide();
    seqL_->verticalHeader()->hide();
    seqL_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    seqL_->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    seqL_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    seqL_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    seqL_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    seqL_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Cells can't be edited; a click only selects a row and reports its column.
    seqL_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seqL_->setSelectionBehavior(QAbstractItemView::SelectRows);
    seqL_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The number row gets its own fill, the velocity and play rows share another, and the note,
    // tie and slew rows use the third.
    for (int row = 0; row < kRowCount; ++row) {
        QRgb fill = kNoteRowsFill;
        if (row == kNumberRow)
            fill = kNumberRowFill;
        else if (row == kVelocityRow || row == kPlayRow)
            fill = kVelocityRowsFill;
        for (int column = 0; column < kStepCount; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(QColor(fill));
            seqL_->setItem(row, column, item);
        }
    }
    for (int column = 0; column < kStepCount; ++column)
        setCell(kNumberRow, column, QString::number(column + 1));
    // A click in any row picks the step of its column.
    connect(seqL_, &QTableWidget::cellClicked, this,
        [this](int, int column) { HandlerGuard::run("note list click", [&] { Set_Current(column); }); });

    for (std::size_t i = 0; i < stL_.size(); ++i) {
        // Label i is placed one row below the list top plus i rows. For example, "Velocity" (i =
        // 2) gets top 48 + 20 + 40 = 108, where kVelocityRow (3) begins.
        const int top = kListBox.top() + kRowHeight + kRowHeight * static_cast<int>(i);
        stL_[i]
            = label(QString::fromLatin1(kRowLabels[i]), kLabelBox.translated(0, top), Qt::AlignLeft | Qt::AlignVCenter);
    }
    fitRowLabels();
}

void DebSeqWindow::fitRowLabels()
{
    // "Velocity hi bit (play)" is wider than its label in most fonts: the
    // labels take the room up to the list, and all five, alike, a font just
    // small enough for the widest to show whole.
    const int room = kListBox.left() - kLabelGap - kLabelBox.left();
    QFont font = stL_.front()->font();
    int size = QFontInfo(font).pixelSize();
    const auto widest = [&] {
        int width = 0;
        for (const char* text : kRowLabels)
            width = std::max(width, QFontMetrics(font).horizontalAdvance(QString::fromLatin1(text)));
        return width;
    };
    // The size drops one pixel at a time. It stops at 9 pixels even if the widest label still
    // overflows.
    while (size > kSmallestLabelPixels && widest() > room)
        font.setPixelSize(--size);
    // Every label gets the same width and font, so the rows stay alike.
    for (QLabel* rowLabel : stL_) {
        rowLabel->resize(room, rowLabel->height());
        rowLabel->setFont(font);
    }
}

void DebSeqWindow::buildControls()
{
    nStat_ = label(QStringLiteral("Note #"), { 125, 0, 57, 18 });
    noteNo_ = label(QStringLiteral("-"), kNoteNoBox);
    // The note slider covers 12..108 and the velocity slider 0..127; values outside these ranges
    // sit at the nearest end.
    noteVal_ = slider({ 181, 18, 110, 23 }, kLowestSliderNote, kHighestSliderNote);
    label(QStringLiteral("Tie"), { 291, 0, 57, 18 });
    pushNHB_ = button(QStringLiteral("OFF"), { 303, 18, 32, 22 });
    noteVel_ = label(QStringLiteral("-"), kNoteVelBox);
    label(QStringLiteral("Velocity"), { 370, 0, 71, 18 }, Qt::AlignLeft | Qt::AlignVCenter);
    noteVelVal_ = slider({ 412, 18, 110, 23 }, 0, kHighestVelocity);
    label(QStringLiteral("Vel HB"), { 531, 0, 57, 18 });
    pushVHB_ = button(QStringLiteral("OFF"), { 543, 17, 32, 22 });
    label(QStringLiteral("Slew"), { 600, 0, 32, 18 });
    pushSLEW_ = button(QStringLiteral("OFF"), { 600, 18, 32, 22 });
    label(QStringLiteral("Seq Length"), { 31, 213, 66, 18 });
    seqLNLAb_ = label(QStringLiteral("0"), { 125, 213, 40, 18 });
    seqLN_ = new QScrollBar(Qt::Horizontal, this);
    seqLN_->setGeometry(181, 213, 337, 17);
    seqLN_->setRange(0, kHighestStep);
    seqLN_->setSingleStep(1);
    seqLN_->setPageStep(kPageStep);
    // The length goes out once the thumb is let go, not while it moves.
    seqLN_->setTracking(false);
    lt_ = new QListWidget(this);
    lt_->setGeometry(116, 243, 425, 126);
    lt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    clear_ = button(QStringLiteral("Clear"), { 565, 256, 60, 22 });

    // Each handler returns early while Nogo is set, so programmatic moves don't send.
    connect(noteVal_, &QSlider::valueChanged, this,
        [this](int value) { HandlerGuard::run("note slider", [&] { NoteVal_ValueChanged(value); }); });
    connect(noteVelVal_, &QSlider::valueChanged, this,
        [this](int value) { HandlerGuard::run("velocity slider", [&] { NoteVelVal_ValueChanged(value); }); });
    connect(seqLN_, &QScrollBar::valueChanged, this,
        [this](int value) { HandlerGuard::run("length scroller", [&] { SeqLN_ValueChanged(value); }); });
    connect(pushNHB_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("tie button", [this] { PushNHB_Action(); }); });
    connect(pushVHB_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("play button", [this] { PushVHB_Action(); }); });
    connect(pushSLEW_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("slew button", [this] { PushSLEW_Action(); }); });
    connect(clear_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("log clear", [this] { BevelButton1_Action(); }); });
}

QLabel* DebSeqWindow::label(const QString& text, const QRect& box, Qt::Alignment alignment)
{
    auto* made = new QLabel(text, this);
    made->setGeometry(box);
    made->setAlignment(alignment);
    return made;
}

QPushButton* DebSeqWindow::button(const QString& text, const QRect& box)
{
    auto* made = new QPushButton(text, this);
    made->setGeometry(box);
    return made;
}

QSlider* DebSeqWindow::slider(const QRect& box, int minimum, int maximum)
{
    auto* made = new QSlider(Qt::Horizontal, this);
    made->setGeometry(box);
    made->setRange(minimum, maximum);
    made->setSingleStep(1);
    made->setPageStep(kPageStep);
    return made;
}

void DebSeqWindow::setCell(int row, std::int64_t column, const QString& text)
{
    // For a row or column outside the table, item() gives null, and nothing changes.
    if (QTableWidgetItem* item = seqL_->item(row, static_cast<int>(column)))
        item->setText(text);
}

template <typename Control> void DebSeqWindow::setQuietly(Control& control, int value)
{
    // Nogo is restored rather than cleared, so a call made while Set_Controls already holds it
    // keeps it raised.
    const bool before = Nogo;
    Nogo = true;
    control.setValue(value);
    Nogo = before;
}

void DebSeqWindow::Popolate()
{
    // Each Set_ call reloads the controls when s is Cur_Step, so the current step's controls are
    // loaded three times here.
    for (std::int64_t s = 0; s < kStepCount; ++s) {
        Set_Note(s);
        Set_Velocity(s);
        Set_Slew(s);
    }
}

void DebSeqWindow::Set_Note(std::int64_t s)
{
    setCell(kNoteRow, s, noteName(edit().get_Value_Note(s)));
    setCell(kTieRow, s, FlagNote(edit().get_Value_Tie(s)));
    if (s == Cur_Step)
        Set_Controls(s);
}

void DebSeqWindow::Set_Velocity(std::int64_t s)
{
    setCell(kVelocityRow, s, velocityText(edit().get_Value_Vel(s)));
    setCell(kPlayRow, s, FlagVel(edit().get_Velocity_HB(s)));
    if (s == Cur_Step)
        Set_Controls(s);
}

void DebSeqWindow::Set_Slew(std::int64_t s)
{
    setCell(kSlewRow, s, FlagSlew(edit().get_Value_Slew(s)));
    if (s == Cur_Step)
        Set_Controls(s);
}

void DebSeqWindow::Set_Current(std::int64_t s)
{
    // Steps outside 0..63 are ignored, and Cur_Step keeps its value.
    if (s < 0 || s > kHighestStep)
        return;
    Cur_Step = s;
    Set_Controls(s);
}

void DebSeqWindow::Set_Controls(std::int64_t s)
{
    nStat_->setText(QStringLiteral("Step %1").arg(s + 1));
    const bool before = Nogo;
    // setValue below emits valueChanged; Nogo makes those handlers return without sending.
    Nogo = true;
    const std::int64_t note = edit().get_Value_Note(s);
    noteNo_->setText(noteName(note));
    pushNHB_->setText(FlagNote(edit().get_Value_Tie(s)));
    // A note outside the slider's range shows at its nearest end.
    noteVal_->setValue(static_cast<int>(note));
    const std::int64_t velocity = edit().get_Value_Vel(s);
    noteVel_->setText(velocityText(velocity));
    noteVelVal_->setValue(static_cast<int>(velocity));
    pushVHB_->setText(FlagVel(edit().get_Velocity_HB(s)));
    pushSLEW_->setText(FlagSlew(edit().get_Value_Slew(s)));
    Set_Slen();
    Nogo = before;
}

void DebSeqWindow::Set_Slen()
{
    // Read from the edit buffer itself: the length control's value follows
    // only the programs that were displayed, so it can name another
    // program's length.
    const std::int64_t length = std::clamp<std::int64_t>(byteOf(kLengthByte), 0, kHighestStep);
    seqLNLAb_->setText(QString::number(length + 1));
    setQuietly(*seqLN_, static_cast<int>(length));
}

void DebSeqWindow::SetParamS(std::int64_t parameter, std::int64_t /*value*/)
{
    // The parameter picks the block and the step within it. For example, 200 falls in the velocity
    // block, so Set_Velocity(8) runs. Bytes outside these ranges and other than the length are
    // ignored.
    if (parameter >= kNoteByte && parameter < kVelocityByte)
        Set_Note(parameter - kNoteByte);
    else if (parameter >= kVelocityByte && parameter < kSlewByte)
        Set_Velocity(parameter - kVelocityByte);
    else if (parameter >= kSlewByte && parameter < kSlewByte + kStepCount)
        Set_Slew(parameter - kSlewByte);
    else if (parameter == kLengthByte)
        Set_Slen();
}

QString DebSeqWindow::FlagNote(std::int64_t v)
{
    // Any positive value shows "ON"; zero or a negative value shows "-".
    return v > 0 ? QStringLiteral("ON") : QStringLiteral("-");
}

QString DebSeqWindow::FlagVel(std::int64_t v)
{
    return FlagNote(v);
}

QString DebSeqWindow::FlagSlew(std::int64_t v)
{
    return FlagNote(v);
}

void DebSeqWindow::NRPN_LIST(
    const QString& kind, std::int64_t parameter, std::int64_t step, std::int64_t nrpn, std::int64_t value)
{
    // The step is logged 1-based; the value is whatever the caller passes.
    const QString line = QStringLiteral("Sent %1 Par: %2 Step: %3 NRPN: %4 Val %5")
                             .arg(kind)
                             .arg(parameter)
                             .arg(step + 1)
                             .arg(nrpn)
                             .arg(value);
    // When a line arrives with 101 already listed, the log empties first, so it then holds one
    // line.
    if (lt_->count() >= kLogLines)
        lt_->clear();
    lt_->addItem(line);
}

void DebSeqWindow::ResizeMe()
{
    // Only the width follows the window. At the default 855 it becomes 855 - 116 - 10 = 729.
    seqL_->resize(width() - kListBox.left() - kRightGap, seqL_->height());
}

void DebSeqWindow::NoteVal_ValueChanged(int value)
{
    // The send is skipped while Nogo is set, and also when the value equals the last one this
    // handler sent.
    if (Nogo || value == nNoteVal)
        return;
    nNoteVal = value;
    const std::int64_t s = Cur_Step;
    edit().Change_and_Send_Seq_Note(s, value);
    // The logged value is the byte read back from the edit buffer after the change, not the slider
    // value.
    NRPN_LIST(QStringLiteral("Note# "), kNoteByte + s, s, kNoteByte + s + kStepNrpnOffset, byteOf(kNoteByte + s));
}

void DebSeqWindow::NoteVelVal_ValueChanged(int value)
{
    if (Nogo || value == nVelVal)
        return;
    nVelVal = value;
    const std::int64_t s = Cur_Step;
    edit().Change_and_Send_Seq_Vel(s, value);
    NRPN_LIST(QStringLiteral("Note Vel"), kVelocityByte + s, s, kVelocityByte + s + kStepNrpnOffset,
        byteOf(kVelocityByte + s));
}

void DebSeqWindow::SeqLN_ValueChanged(int value)
{
    if (Nogo || value == nLenVal)
        return;
    nLenVal = value;
    // Set_Slen then re-reads the length from the buffer. The log uses parameter -1 and the fixed
    // length NRPN.
    edit().Change_and_Send_Seq_Length(value);
    Set_Slen();
    NRPN_LIST(QStringLiteral("Seq Len"), -1, Cur_Step, kLengthNrpn, value);
}

void DebSeqWindow::PushNHB_Action()
{
    if (Nogo)
        return;
    const std::int64_t s = Cur_Step;
    // This toggles the tie: a tied step is sent 0, any other step 1. Unlike the sliders, a
    // repeated press always sends.
    edit().Change_and_Send_Seq_Tie(s, edit().is_Tie(s) ? 0 : 1);
    NRPN_LIST(QStringLiteral("Note Tie"), kNoteByte + s, s, kNoteByte + s + kStepNrpnOffset, byteOf(kNoteByte + s));
}

void DebSeqWindow::PushVHB_Action()
{
    if (Nogo)
        return;
    const std::int64_t s = Cur_Step;
    // This toggles the play bit from the current stored value: nonzero becomes 0, zero becomes 1.
    edit().Change_and_Send_Seq_VHB(s, edit().get_Velocity_HB(s) != 0 ? 0 : 1);
    NRPN_LIST(QStringLiteral("Note Play"), kVelocityByte + s, s, kVelocityByte + s + kStepNrpnOffset,
        byteOf(kVelocityByte + s));
}

void DebSeqWindow::PushSLEW_Action()
{
    if (Nogo)
        return;
    const std::int64_t s = Cur_Step;
    // The slew flag toggles the same way: nonzero is sent as 0, zero as 1.
    edit().Change_and_Send_Seq_Slew(s, edit().get_Value_Slew(s) != 0 ? 0 : 1);
    NRPN_LIST(QStringLiteral("Slew"), kSlewByte + s, s, kSlewByte + s + kStepNrpnOffset, byteOf(kSlewByte + s));
}

void DebSeqWindow::BevelButton1_Action()
{
    lt_->clear();
}

void DebSeqWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // This paints white boxes behind the note-name and velocity labels, which draw over them as
    // children. The outline is pulled in one pixel so it stays inside the box.
    for (const QRect& box : { kNoteNoBox, kNoteVelBox }) {
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void DebSeqWindow::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the list width is refitted to the new window width.
    QWidget::resizeEvent(event);
    ResizeMe();
}
