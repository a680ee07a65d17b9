// The Bank Loader: choosing source and destination, sending, the program
// list's pop-up, keys and the layout that follows the window's size.
#include "transfer/PstLoader.h"

#include "midi/MidiSends.h"
#include "model/InstrumentNumbers.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/ZZZZZ.h"
#include "transfer/ProgramRangeList.h"
#include "transfer/TransferStyle.h"
#include "transfer/core/Transmit_Support.h"
#include "widgets/PopMenu.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The x at which "Send" stands; button_Destination gives it the y of the chosen destination's row.
constexpr int kSendLeft = 617;
// "Done" keeps this distance from the right and bottom edges, the program
// list this much room below it.
constexpr int kCloseFromRight = 90;
constexpr int kCloseFromBottom = 36;
constexpr int kListRoomBelow = 40;

// Menu positions as PopMenu numbers them. A single-row menu holds Copy, the "-" separator and
// Audit, so Audit is 2. A multi-row menu holds only "Copy Programs" at 0.
constexpr int kCopyItem = 0;
constexpr int kAuditionItem = 2;

bool isBank(std::int64_t bank)
{
    return bank >= 0 && bank <= InstrumentNumbers::kLastBank;
}

} // namespace

// Checks only the chosen source button. It drops any destination choice and unchecks that button,
// so picking a new source always needs a new destination before sending. It then lists the bank's
// slots.
void PstLoaderWindow::button_Source(std::int64_t bank)
{
    if (!isBank(bank))
        return;
    for (std::size_t i = 0; i < kBanks; ++i)
        PushL_[i]->setChecked(static_cast<std::int64_t>(i) == bank);
    source_Bank = bank;
    if (destin_Bank >= 0)
        PushA(destin_Bank).setChecked(false);
    destin_Bank = -1;
    display_Content(bank);
}

// Checks only the chosen button and moves "Send" beside that row. For example, bank 3 puts it at y
// = 60 + 24 * 3 = 132. The source choice is left as it is.
void PstLoaderWindow::button_Destination(std::int64_t bank)
{
    if (!isBank(bank))
        return;
    for (std::size_t i = 0; i < kBanks; ++i)
        PushA_[i]->setChecked(static_cast<std::int64_t>(i) == bank);
    destin_Bank = bank;
    PushSend_->move(kSendLeft, kFirstRowTop + kRowStep * static_cast<int>(bank));
    PushSend_->show();
}

void PstLoaderWindow::PushSend_Action()
{
    if (source_Bank < 0) {
        prompts().message(QString::fromLatin1(kSelectSource));
        return;
    }
    if (destin_Bank < 0) {
        prompts().message(QString::fromLatin1(kSelectDestination));
        return;
    }
    Send_Bank(source_Bank, destin_Bank);
}

// The window's own bank images are restored first, so the source transfer bank sends what this
// list shows rather than whatever another command staged.
void PstLoaderWindow::Send_Bank(std::int64_t source, std::int64_t destination)
{
    if (!isBank(source) || !isBank(destination))
        return;
    restoreTransferBanks();
    if (BankClass* bank = Transmit_Support::at(source))
        bank->Send_Bank(destination, true);
}

// The banks that were loaded are the ones whose source buttons are visible. The same list goes in
// as sources and as destinations, so each bank goes to its own number. The call is made on the
// first loaded bank's object.
void PstLoaderWindow::Send_All()
{
    std::vector<std::int64_t> loaded;
    for (std::size_t i = 0; i < kBanks; ++i) {
        if (!PushL_[i]->isHidden())
            loaded.push_back(static_cast<std::int64_t>(i));
    }
    if (loaded.empty())
        return;
    restoreTransferBanks();
    if (BankClass* first = Transmit_Support::at(loaded.front()))
        first->Send_Selected(loaded, loaded, true);
}

// Only a right press is taken; a left press returns false, so the list selects rows as usual. The
// source is the last checked, visible source button in bank order.
bool PstLoaderWindow::LDbank_MouseDown(const QPoint& at, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return false;
    std::int64_t source = -1;
    for (std::size_t i = 0; i < kBanks; ++i) {
        if (PushL_[i]->isChecked() && !PushL_[i]->isHidden())
            source = static_cast<std::int64_t>(i);
    }
    if (source < 0)
        return false;
    const std::vector<std::int64_t> rows = PROG_Lib_Module::Get_ProgramRange(*LDbank_, -1);
    if (rows.empty())
        return false;
    // The first selected row names the program; with several rows, an empty first slot still
    // allows "Copy Programs".
    const std::int64_t row = rows.front();
    const std::optional<TZ_program> program = listedProgram(source, row);
    // An empty slot alone has nothing to copy or audition.
    if (rows.size() == 1 && !program)
        return false;

    QStringList items;
    if (rows.size() == 1) {
        const std::string place = Vozavor_DI1_Module::FormatPrg(source, row) + "  " + program->Name();
        items << QStringLiteral("Copy  ") + TransferStyle::text(place) << QStringLiteral("-")
              << QString::fromLatin1(kAudition);
    } else {
        items << QString::fromLatin1(kCopyPrograms);
    }
    // The press is in viewport coordinates; PopMenu needs screen coordinates.
    const QPoint screen = LDbank_->viewport()->mapToGlobal(at);
    const std::int64_t chosen = Program_Module::PopMenu(items, screen.x(), screen.y());
    // Audit needs a single row and an open MIDI output. True is returned even when nothing was
    // chosen, so the list never sees a right press.
    if (chosen == kCopyItem)
        CopyFrom_Bank(source);
    else if (chosen == kAuditionItem && rows.size() == 1 && MIDI_Module::OutputOpenOrSay())
        ZZZZZ::Send_Edit_Program(*program, true);
    return true;
}

// "Done" keeps its distance from the bottom-right corner; for example, a 710 x 326 panel puts it
// at (620, 290). "Send All" keeps its x and takes Done's y. The list stretches to 40 pixels above
// the bottom.
void PstLoaderWindow::ResizeMe()
{
    const int width = panel_->width();
    const int height = panel_->height();
    ButClose_->move(width - kCloseFromRight, height - kCloseFromBottom);
    PushAll_->move(PushAll_->x(), ButClose_->y());
    LDbank_->resize(LDbank_->width(), height - LDbank_->y() - kListRoomBelow);
}

bool PstLoaderWindow::eventFilter(QObject* watched, QEvent* event)
{
    // False lets the panel still handle its own resize.
    if (watched == panel_ && event->type() == QEvent::Resize) {
        HandlerGuard::run("Bank Loader resize", [this] { ResizeMe(); });
        return false;
    }
    if (watched == LDbank_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        bool taken = false;
        HandlerGuard::run(
            "Bank Loader list press", [&] { taken = LDbank_MouseDown(press->position().toPoint(), press->button()); });
        return taken;
    }
    return QDialog::eventFilter(watched, event);
}

// Return and Enter go to QDialog, which presses the default button; every other key ends marked
// ignored. Keys other than Escape and Home are handed to the note player as their text.
void PstLoaderWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // "Done" is the default button.
        QDialog::keyPressEvent(event);
        return;
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Home:
        break;
    default:
        HandlerGuard::run("Bank Loader key", [event] { NotePlayerHooks::playNoteOn(event->text().toStdString()); });
        break;
    }
    event->ignore();
}
