/*
 * Keeps at most one byte-list window, behind a guarded pointer that empties when the window
 * deletes itself on close, so DebugSeq() and showEditBuffer() rebuild it on demand. DispSq fills
 * one table row per program byte from the program image and the parameter definitions. The Request
 * button and the sensing timer send the same edit-buffer dump request. Sensing state lives in
 * sensing_ and, inverted, in Deb_Module::ParSensing, and both paths that stop sensing restore that
 * flag.
 */
#include "diagnostics/DebugSeqWindow.h"

#include "diagnostics/Deb_Module.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"
#include "platform/HandlerGuard.h"
#include "shell/OneShotTimer.h"
#include "sysex/RUD_MIDI_Module.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>

namespace {

QPointer<DebugSeqWindow> instance;

// One width per Column entry; the table's column count comes from this array's size, so a new
// column needs a width here and a header label in the constructor.
constexpr int kColumnWidths[] = { 60, 120, 60, 60, 60, 60 };

enum Column { kByte, kCaption, kValue, kMinimum, kMaximum, kNrpn };

void request()
{
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
}

// Cells are enabled and selectable but lack the editable flag; the table takes ownership of each
// item handed to setItem.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

bool DebugSeqWindow::exists()
{
    return !instance.isNull();
}

// The list is refilled on every call, so it shows the edit buffer as it stands at that moment.
void DebugSeqWindow::showEditBuffer()
{
    DebugSeqWindow& window = DebugSeq();
    window.DispSq(Declaration_Module::EVL_EDIT);
    window.show();
    window.raise();
    window.activateWindow();
}

DebugSeqWindow& DebugSeq()
{
    if (instance.isNull())
        instance = new DebugSeqWindow;
    return *instance;
}

DebugSeqWindow::DebugSeqWindow()
    : QWidget(nullptr, Qt::Window)
{
    // Closing deletes the window, which empties instance; exists() then turns false and the next
    // DebugSeq() builds a fresh window with sensing off.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(kWidth, kHeight);
    setMinimumSize(kMinimumSize, kMinimumSize);

    list_ = new QTableWidget(0, static_cast<int>(std::size(kColumnWidths)), this);
    list_->setGeometry(kListBox);
    list_->setHorizontalHeaderLabels({ QStringLiteral("Byte"), QStringLiteral("Caption"), QStringLiteral("Val"),
        QStringLiteral("min"), QStringLiteral("max"), QStringLiteral(" NRPN") });
    for (int column = 0; column < list_->columnCount(); ++column)
        list_->setColumnWidth(column, kColumnWidths[column]);
    list_->verticalHeader()->hide();
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    request_ = new QPushButton(QStringLiteral("Request"), this);
    request_->setGeometry(kRequestBox);
    sense_ = new QPushButton(QStringLiteral("Sense"), this);
    sense_->setGeometry(kSenseBox);
    timer_ = new OneShotTimer(
        "byte list sense", kSensePeriodMs, [this] { Timer1_Action(); }, this);

    connect(request_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("byte list request", [this] { BevelButton1_Action(); }); });
    connect(sense_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("byte list sense", [this] { BevelButton2_Action(); }); });
}

void DebugSeqWindow::DispSq(const TZ_program& program)
{
    // Dropping every row first discards the old items; a byte with no definition gets no caption,
    // minimum, maximum or NRPN cell, so a previous fill's text would otherwise stay there. 1023 -
    // 398 + 1 gives 626 rows, byte 398 in row 0.
    list_->setRowCount(0);
    list_->setRowCount(kLastByte - kFirstByte + 1);
    const std::size_t imageLength = program.Data ? program.Data->size() : 0;
    for (int byte = kFirstByte; byte <= kLastByte; ++byte) {
        const int row = byte - kFirstByte;
        const auto index = static_cast<std::size_t>(byte);
        // A byte past the end of ParV, or whose entry is null, gets only its number and value
        // cells.
        const ParameterDescriptor* definition
            = index < Vozavor_DI1_Module::ParV.size() ? Vozavor_DI1_Module::ParV[index].get() : nullptr;
        list_->setItem(row, kByte, cell(QString::number(byte)));
        if (definition != nullptr) {
            list_->setItem(row, kCaption, cell(QString::fromStdString(definition->Caption)));
            list_->setItem(row, kMinimum, cell(QString::number(definition->Min)));
            list_->setItem(row, kMaximum, cell(QString::number(definition->Max)));
            list_->setItem(row, kNrpn, cell(QString::number(definition->NRPN)));
        }
        // A short image leaves the bytes it lacks without a value.
        list_->setItem(row, kValue, cell(index < imageLength ? QString::number((*program.Data)[index]) : QString()));
    }
}

void DebugSeqWindow::BevelButton1_Action()
{
    request();
}

void DebugSeqWindow::BevelButton2_Action()
{
    // Toggles: the button text names the new state, and ParSensing is set to the opposite of
    // sensing_.
    if (sensing_) {
        sensing_ = false;
        timer_->stop();
        sense_->setText(QStringLiteral("Sense OFF"));
        Deb_Module::ParSensing = true;
    } else {
        sensing_ = true;
        timer_->start();
        sense_->setText(QStringLiteral("Sense ON"));
        Deb_Module::ParSensing = false;
    }
}

void DebugSeqWindow::Timer1_Action()
{
    // A tick that arrives after sensing was switched off sends nothing and leaves the timer
    // unarmed.
    if (!sensing_)
        return;
    // Every second until switched off: the next tick is armed first, so a
    // failed request does not end the sensing.
    timer_->start();
    request();
}

void DebugSeqWindow::closeEvent(QCloseEvent* event)
{
    // Closing while sensing would otherwise leave ParSensing false for the rest of the run.
    sensing_ = false;
    timer_->stop();
    Deb_Module::ParSensing = true;
    event->accept();
}

void DebugSeqWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list keeps the height it was built with until the window's size
    // changes; then it reaches down to the window's lower edge.
    if (event->oldSize().isValid())
        list_->resize(list_->width(), height() - kListBox.top());
}
