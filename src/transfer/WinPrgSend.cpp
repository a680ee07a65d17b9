/*
 * Builds the Send dialog and adapts it to SendView for SendController, which fills a queue of
 * programs for slots of a bank and writes them. Each of the three static EXE commands builds a
 * window on the stack and sets its two caption lines. It then gives fillQueue a function that maps
 * each index to a program, or nullptr. The window shows modally only after a successful fill. The
 * window starts compact; setExtended reveals the period slider, the caption button and the log
 * list, and grows the height. Buttons, the slider and clicks on the bare ground reach the
 * controller through HandlerGuard.
 */
#include "transfer/WinPrgSend.h"

#include "platform/HandlerGuard.h"
#include "transfer/LibraryReads.h"
#include "transfer/ModalShow.h"
#include "transfer/TransferStyle.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

namespace {

// QPointer clears itself when the stack window is destroyed, so current() then gives nullptr.
QPointer<WinPrgSend> instance;

constexpr QRect kLabel_A { 0, 5, 436, 17 };
constexpr QRect kLabel_B { 0, 32, 436, 18 };
constexpr QRect kPushMORE { 13, 62, 75, 20 };
constexpr QRect kPushCAN { 274, 62, 75, 20 };
constexpr QRect kPushOK { 361, 62, 75, 20 };
// This label lies below the compact height of 90, so it can be seen only when the window is
// extended.
constexpr QRect kIntTM { 36, 116, 74, 18 };
constexpr QRect kTM { 122, 121, 100, 16 };
constexpr QRect kButTM { 234, 115, 80, 22 };
constexpr QRect kLB { 20, 149, 409, 189 };
constexpr QRect kButDone { 178, 350, 80, 22 };

} // namespace

WinPrgSend::WinPrgSend()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QLatin1String(kTitle));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    TransferStyle::applyPanel(*this);

    Label_A_ = TransferStyle::label(this, QStringLiteral("-"), kLabel_A, Qt::AlignCenter);
    Label_B_ = TransferStyle::label(this, QStringLiteral("-"), kLabel_B, Qt::AlignCenter);
    PushMORE_ = TransferStyle::button(this, QStringLiteral("&More"), kPushMORE);
    PushCAN_ = TransferStyle::button(this, QStringLiteral("&Cancel"), kPushCAN);
    PushOK_ = TransferStyle::button(this, QStringLiteral("&OK"), kPushOK);
    PushOK_->setDefault(true);
    intTM_ = TransferStyle::label(this, QStringLiteral("Interval "), kIntTM, Qt::AlignCenter);
    TM_ = TransferStyle::periodSlider(this, kTM);
    TM_->setValue(SendController::kSliderLayoutValue);
    ButTM_ = TransferStyle::button(this, QStringLiteral("100 mS"), kButTM);
    LB_ = new QListWidget(this);
    LB_->setGeometry(kLB);
    LB_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LB_->setFrameShape(QFrame::Box);
    ButDone_ = TransferStyle::button(this, QStringLiteral("DONE"), kButDone);

    controller_ = std::make_unique<SendController>(*this);
    // Turns a SendController member pointer into a slot that runs it under HandlerGuard with the
    // given label. The label and the pointer are captured by value, so they outlive this helper.
    const auto guarded = [this](const char* where, void (SendController::*handler)()) {
        return [this, where, handler] { HandlerGuard::run(where, [&] { ((*controller_).*handler)(); }); };
    };
    connect(PushOK_, &QPushButton::clicked, this, guarded("Send OK", &SendController::PushOK_Action));
    connect(PushCAN_, &QPushButton::clicked, this, guarded("Send Cancel", &SendController::PushCAN_Action));
    connect(PushMORE_, &QPushButton::clicked, this, guarded("Send More", &SendController::PushMORE_Action));
    connect(ButDone_, &QPushButton::clicked, this, guarded("Send DONE", &SendController::ButDone_Action));
    connect(TM_, &QSlider::valueChanged, this, [this](int value) {
        HandlerGuard::run("Send period", [this, value] { controller_->TM_ValueChanged(value); });
    });
    // The window starts compact: the extended-only widgets are hidden and the height is kHeight.
    setExtended(false);
    instance = this;
}

WinPrgSend::~WinPrgSend() = default;

WinPrgSend* WinPrgSend::current()
{
    return instance.data();
}

void WinPrgSend::EXE_PasteToProgramBank(
    std::int64_t first, std::int64_t last, const std::string& lineA, const std::string& lineB, std::int64_t bank)
{
    WinPrgSend window;
    window.controller().set_Boxes(lineA, lineB);
    // The clipboard is held in a local vector for the whole fill, so the pointers the lambda hands
    // out stay valid. Index k past its end gives nullptr.
    const std::vector<TZ_program> clipboard = LibraryReads::clipboard();
    const bool filled = window.controller().fillQueue(bank, WinPrgSend_supportModule::numbers(first, last),
        [&](std::size_t k) { return k < clipboard.size() ? &clipboard[k] : nullptr; });
    showFilled(window, filled);
}

void WinPrgSend::EXE_WriteProgramsFromLib(std::int64_t first, std::int64_t last, std::int64_t category,
    const std::string& lineA, const std::string& lineB, const std::vector<std::int64_t>& items, std::int64_t bank)
{
    WinPrgSend window;
    window.controller().set_Boxes(lineA, lineB);
    // One scratch program is reused for every index, so each returned pointer holds its program
    // only until the next call overwrites it.
    TZ_program work;
    const bool filled = window.controller().fillQueue(
        bank, WinPrgSend_supportModule::numbers(first, last), [&](std::size_t k) -> const TZ_program* {
            if (k >= items.size())
                return nullptr;
            // A missing library item gives nullptr, as does an index past the end of items.
            std::optional<TZ_program::Image> image = LibraryReads::getItem(items[k], category);
            if (!image)
                return nullptr;
            work.SetData(*image);
            return &work;
        });
    showFilled(window, filled);
}

void WinPrgSend::EXE_Initialize_Programs_In_Bank(
    std::int64_t bank, const std::string& lineA, const std::string& lineB, const std::vector<std::int64_t>& slotList)
{
    WinPrgSend window;
    window.controller().set_Boxes(lineA, lineB);
    TZ_program work;
    // The program is initialised once, and every listed slot gets a pointer to this same program.
    work.INITIALIZE();
    const bool filled = window.controller().fillQueue(bank, slotList, [&](std::size_t) { return &work; });
    showFilled(window, filled);
}

void WinPrgSend::showFilled(WinPrgSend& window, bool filled)
{
    if (!filled)
        return;
    window.PushOK().setVisible(true);
    TransferStyle::centre(window);
    ModalShow::run(window);
}

void WinPrgSend::setLineA(const std::string& text)
{
    Label_A_->setText(TransferStyle::text(text));
}

void WinPrgSend::setLineB(const std::string& text)
{
    Label_B_->setText(TransferStyle::text(text));
}

void WinPrgSend::clearList()
{
    LB_->clear();
}

void WinPrgSend::addListRow(const std::string& text)
{
    LB_->addItem(TransferStyle::text(text));
    // Keeps the newest row in view as the log grows.
    LB_->scrollToBottom();
}

void WinPrgSend::setDoneVisible(bool visible)
{
    ButDone_->setVisible(visible);
}

void WinPrgSend::setExtended(bool on)
{
    TM_->setVisible(on);
    ButTM_->setVisible(on);
    LB_->setVisible(on);
    // Example: on gives a size of 449 by 400, off gives 449 by 90.
    setFixedSize(kWidth, on ? kExtendedHeight : kHeight);
}

void WinPrgSend::setSlider(int value)
{
    // The blocker suppresses valueChanged for this move made from code, so TM_ValueChanged does
    // not run again for the controller's own value.
    const QSignalBlocker quiet(TM_);
    TM_->setValue(value);
}

int WinPrgSend::sliderValue() const
{
    return TM_->value();
}

void WinPrgSend::setPeriodCaption(const std::string& text)
{
    ButTM_->setText(TransferStyle::text(text));
}

void WinPrgSend::closeWindow()
{
    done(QDialog::Rejected);
}

// Every close path passes through here, so the controller hears Event_Close before the dialog
// ends.
void WinPrgSend::done(int result)
{
    if (controller_)
        controller_->Event_Close();
    QDialog::done(result);
}

void WinPrgSend::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted in every case, so it goes no further whether or not it reaches the
    // controller.
    event->accept();
    // A label passes its clicks on; only the window's own ground counts.
    if (childAt(event->position().toPoint()) != nullptr)
        return;
    HandlerGuard::run("Send click", [this] { controller_->Event_MouseDown(); });
}
