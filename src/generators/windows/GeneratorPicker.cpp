/*
 * Builds one program picker on its page and answers its grid's caption and change callbacks.
 * Pressing a source button fills the grid through Bank_Module, with a bank, the arpeggio list, the
 * category menu or (genetics only) the kids list, and then redraws it. Every lookup goes through
 * slotAt. It turns a grid row into a bank and program pair only when the row, the grid's BN and PR
 * entries and the bank store's bounds all agree; choice, chosenProgram and GetCaption build on it.
 * A row change either raises Chosen (morpher) or auditions the chosen parent (genetics).
 */
#include "generators/windows/GeneratorPicker.h"

#include "base/Prefer_Module.h"
#include "generators/engine/GeneratParClass.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/core/OwnerEvent.h"
#include "sysex/ZZZZZ.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QWidget>
#include <algorithm>

namespace {

constexpr int kGridStyle = 1;
// Sources below this index are the user banks and those from here up to kBankSources the factory
// banks; it is also the number of buttons in each row of bank buttons.
constexpr int kFirstFactorySource = 5;

} // namespace

// The morpher layouts leave fromKids empty, as their pickers have no source 12. In kProgramA the
// bank buttons stand at x 12 to 180, in rows at y 200 and 221.
const GeneratorPicker::Layout GeneratorPicker::kProgramA { { 12, 54, 96, 138, 180 }, 200, { 12, 242 }, { 54, 242 }, {},
    { 10, 271, 210, 222 } };
const GeneratorPicker::Layout GeneratorPicker::kProgramB { { 416, 458, 500, 542, 584 }, 200, { 416, 242 }, { 458, 242 },
    {}, { 415, 271, 210, 222 } };
const GeneratorPicker::Layout GeneratorPicker::kMommy { { 7, 49, 91, 133, 175 }, 28, { 7, 70 }, { 49, 70 }, { 134, 70 },
    { 4, 110, 212, 154 } };
const GeneratorPicker::Layout GeneratorPicker::kDaddy { { 293, 335, 377, 419, 461 }, 28, { 293, 70 }, { 335, 70 },
    { 417, 70 }, { 291, 110, 212, 154 } };

// Bank buttons fill two rows of five. For example, i = 7 gives column 2 and top 200 + 21 = 221, so
// kProgramA puts it at (96, 221). Arps gets a square button; category and kids get wide ones.
GeneratorPicker::GeneratorPicker(QWidget& page, const Layout& layout, Kind kind)
    : kind_(kind)
{
    for (int i = 0; i < sourceCount(); ++i) {
        auto* button = new ZubBut(&page);
        button->Index = i;
        QRect place;
        if (i < kBankSources) {
            const int column = i % kFirstFactorySource;
            const int top = layout.top + (i < kFirstFactorySource ? 0 : kSecondRowBelow);
            place = QRect(layout.lefts[static_cast<std::size_t>(column)], top, kButtonWidth, kButtonHeight);
        } else if (i == kArpsSource) {
            place = QRect(layout.arps, QSize(kButtonWidth, kButtonHeight));
        } else {
            place = QRect(
                i == kCategorySource ? layout.byCategory : layout.fromKids, QSize(kWideButtonWidth, kButtonHeight));
        }
        button->setBounds(place.x(), place.y(), place.width(), place.height());
        // Each callback captures the picker and its own index, so one handler serves every button.
        button->OpenMe = [this, i] { BUT_OpenMe(i); };
        button->Changed = [this, i] { BUT_Changed(i); };
        buttons_[static_cast<std::size_t>(i)] = button;
    }
    grid_ = new ZubGridCont(&page);
    grid_->setGeometry(layout.grid);
    grid_->Style = kGridStyle;
    // A picker row stands for a bank slot the user reads from; dragging it
    // away would exchange slots behind the user's back.
    grid_->rowDragEnabled = false;
    grid_->GetCaption = [this](int row, int column) { return GetCaption(row, column); };
    grid_->ValueChanged = [this](int row) { ValueChanged(row); };
}

// On a morpher picker index 12 gives null here, since sourceCount is 12 and that entry of buttons_
// is never filled.
ZubBut* GeneratorPicker::BUT(int index) const
{
    if (index < 0 || index >= sourceCount())
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

// For example, index 0 gives "U - 1", index 5 gives "F - 1" and index 9 gives "F - 5".
QString GeneratorPicker::sourceCaption(int index)
{
    if (index < kFirstFactorySource)
        return QStringLiteral("U - %1").arg(index + 1);
    if (index < kBankSources)
        return QStringLiteral("F - %1").arg(index - 4);
    switch (index) {
    case kArpsSource:
        return QStringLiteral("Arps");
    case kCategorySource:
        return QStringLiteral("By Category");
    case kKidsSource:
        return QStringLiteral("From Kids");
    default:
        return {};
    }
}

void GeneratorPicker::BUT_OpenMe(int index)
{
    ZubBut* button = BUT(index);
    if (!button)
        return;
    button->SetMe(QString(), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
    // The button draws for the first time after it opened.
    button->Caption = sourceCaption(index);
}

// An index that matches no source, such as 12 on a morpher picker, fills nothing, but the grid is
// still redrawn.
void GeneratorPicker::BUT_Changed(int index)
{
    if (index >= 0 && index < kBankSources)
        Bank_Module::Populate_Bank(index, *grid_);
    else if (index == kArpsSource)
        Bank_Module::Populate_Arp(*grid_);
    else if (index == kCategorySource)
        Bank_Module::Populate_Cat_Menu(*grid_);
    else if (index == kKidsSource && kind_ == Kind::Genetics)
        Bank_Module::Populate_FromKids(*grid_);
    grid_->reDraw(false);
}

// A row counts only if it lies within Rows, within both BN and PR, and names a bank and program
// inside the bank store. Any other row, for instance one whose BN is negative, is no choice at
// all.
std::optional<GeneratorPicker::Slot> GeneratorPicker::slotAt(int row) const
{
    if (row < 0 || row >= grid_->Rows)
        return std::nullopt;
    const auto r = static_cast<std::size_t>(row);
    if (r >= grid_->BN.size() || r >= grid_->PR.size())
        return std::nullopt;
    const std::int64_t bank = grid_->BN[r];
    const std::int64_t program = grid_->PR[r];
    if (bank < 0 || bank >= static_cast<std::int64_t>(Declaration_Module::kBankStoreBanks) || program < 0
        || program >= static_cast<std::int64_t>(Declaration_Module::kBankStoreSlots))
        return std::nullopt;
    return Slot { bank, program };
}

std::optional<GeneratorPicker::Slot> GeneratorPicker::choice() const
{
    return slotAt(grid_->Row);
}

// The slot can be valid and still hold no program, in which case this is null.
TZ_program* GeneratorPicker::chosenProgram() const
{
    const std::optional<Slot> slot = choice();
    if (!slot)
        return nullptr;
    return Declaration_Module::QVM_PROG[static_cast<std::size_t>(slot->bank)][static_cast<std::size_t>(slot->program)]
        .get();
}

// The row is not checked here; choice() later rejects it when it lies outside the list.
void GeneratorPicker::showChoice(int row)
{
    grid_->Row = row;
    scrollChoiceIntoView();
}

// The top position is first clamped to the last scroll position (0 without a scroll bar). With Max
// 100, Value 0, 20 visible rows and row 93 chosen, the top becomes min(93, 100) = 93.
void GeneratorPicker::scrollChoiceIntoView()
{
    const int last = grid_->scrollVisible ? grid_->Max : 0;
    int top = std::min(grid_->Value, last);
    const int row = grid_->Row;
    const int visible = grid_->visibleRows();
    // A chosen row out of view comes to the top, as far as the list allows.
    if (choice() && visible >= 1 && (row < top || row >= top + visible))
        top = std::min(row, last);
    if (top != grid_->Value)
        grid_->SetPosition(top);
}

// Column 0 shows the slot's bank and program text even when the slot is empty. Column 1 shows the
// name only for a whole program, and any other column stays blank.
QString GeneratorPicker::GetCaption(int row, int column) const
{
    const std::optional<Slot> slot = slotAt(row);
    if (!slot)
        return {};
    if (column == 0)
        return QString::fromStdString(Vozavor_DI1_Module::FormatPrg(slot->bank, slot->program));
    const auto& program
        = Declaration_Module::QVM_PROG[static_cast<std::size_t>(slot->bank)][static_cast<std::size_t>(slot->program)];
    if (column != 1 || !GeneratParClass::wholeImage(program.get()))
        return {};
    return QString::fromLatin1(program->Name());
}

void GeneratorPicker::ValueChanged(int row)
{
    // A change that arrives while received data is being applied (an
    // audition's own display) is not the user's.
    if (Declarations::applyingReceivedData())
        return;
    if (!slotAt(row))
        return;
    if (kind_ == Kind::Morpher) {
        OwnerEvent::raise(Chosen);
        return;
    }
    // Only a genetics picker gets this far: it auditions only when its page answers true.
    if (!OwnerEvent::ask(AutoAudition))
        return;
    TZ_program* program = chosenProgram();
    // The audition follows the choice of a row: with nothing to hear it, it is
    // left out quietly.
    if (!GeneratParClass::wholeImage(program) || !MIDI_Module::OutputOpen())
        return;
    // While the guard lives, any grid change that the send itself causes is ignored by the check
    // at the top of this method.
    const Declarations::ReceivedDataGuard receiving;
    ZZZZZ::Send_Edit_Program(*program, Declaration_Module::LIVEEDIT);
}
