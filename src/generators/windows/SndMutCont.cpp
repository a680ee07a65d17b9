/*
 * Lays out and runs the genetics page: two parent pickers, four breeding buttons, the kids list
 * and the top offspring list with their drawn scrollers, an arrow from kids to top, a filter panel
 * holding the engine, and a pad. A breeding button has the engine breed the two chosen parents,
 * and the kids list is rebuilt from MW_Kid. Choosing a row in either list auditions that program
 * through the edit buffer when Auto Audition is on. Top offspring grow through the arrow or by
 * drops into TopKids and TopKidsCount. OpenMe links the scrollers to their lists and the
 * destructor unlinks them.
 */
#include "generators/windows/SndMutCont.h"

#include "base/Prefer_Module.h"
#include "base/WindowState.h"
#include "base/widgets/Additions_Module.h"
#include "base/widgets/Appearance.h"
#include "base/widgets/Declaration_Module_Helpers.h"
#include "controls/LscrollClass.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/windows/GeneratorPageButtons.h"
#include "generators/windows/GeneticsDragRules.h"
#include "generators/windows/ProgramRowsList.h"
#include "library/LibraryRows.h"
#include "library/core/Library_Class.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/GeneratorArrays.h"
#include "performance/PadControl.h"
#include "platform/Prompts.h"
#include "platform/core/RandomSource.h"
#include "platform/widgets/PixelFont.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/ZZZZZ.h"
#include "widgets/ArrowButton.h"
#include "widgets/Back_Module.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QCheckBox>
#include <QPainter>
#include <QSignalBlocker>

namespace {

// Top-left corners of the breeding buttons, in the same order as their captions.
constexpr std::array<QPoint, SndMutCont::kBreedingButtons> kBreedingPlaces { { { 6, 2 }, { 112, 2 }, { 217, 2 },
    { 322, 2 } } };
constexpr QSize kBreedingButton { 102, 18 };
constexpr std::array<const char*, SndMutCont::kBreedingButtons> kBreedingCaptions { "Mix", "Morph", "Mutate",
    "Random" };
constexpr QRect kAutoA { 533, 4, 15, 15 };
constexpr QRect kAdd { 720, 4, 92, 16 };
constexpr QRect kWrite { 815, 4, 92, 16 };
constexpr QRect kPanel { 533, 31, 382, 556 };
constexpr QRect kPad { 917, 70, 184, 358 };
constexpr QRect kKids { 7, 297, 210, 272 };
constexpr QRect kKidsScroller { 219, 297, 16, 131 };
constexpr QRect kTopList { 289, 297, 210, 272 };
constexpr QRect kTopScroller { 501, 297, 16, 131 };
constexpr QRect kArrow { 244, 297, 28, 84 };
constexpr QRect kClear { 448, 276, 49, 18 };
constexpr int kScrollerMax = 100;
constexpr int kScrollerLargeChange = 10;

constexpr QRgb kTextColour = 0xFFFFFF;
constexpr int kTextSize = 11;
constexpr int kLabelRight = 8;
constexpr int kLabelAbove = 5;
constexpr int kAutoLabelRight = 23;
constexpr int kAutoLabelBaseline = 12;

// setSize gives up below these sizes rather than give a list or the panel a height under ten
// pixels.
constexpr int kSmallestPage = 10;
constexpr int kListBottomMargin = 20;
constexpr int kPanelBottomMargin = 20;
constexpr int kSmallest = 10;

const char* const kAskForParents = "Please select Parent 1 and 2!";

} // namespace

SndMutCont::SndMutCont(QWidget* parent)
    : DrawnCanvas(parent)
    , pickerM_(*this, GeneratorPicker::kMommy, GeneratorPicker::Kind::Genetics)
    , pickerD_(*this, GeneratorPicker::kDaddy, GeneratorPicker::Kind::Genetics)
    , autoA_(new QCheckBox(this))
    , add_(new ZubBut(this))
    , write_(new ZubBut(this))
    , gft_(new GenFilters_cont(this))
    , pad_(new PadControl(this))
    , kids_(new ProgramRowsList(&Additions_Module::Kid_CellText, this))
    , kidsLS_(new LscrollClass(this))
    , arrow_(new ArrowButton(this))
    , clear_(new ZubBut(this))
    , topList_(new ProgramRowsList(&Additions_Module::Top_CellText, this))
    , topListLS_(new LscrollClass(this))
{
    resize(kDesignWidth, kDesignHeight);
    setFocusPolicy(Qt::ClickFocus);
    for (int i = 0; i < kBreedingButtons; ++i) {
        auto* button = new ZubBut(this);
        const QPoint at = kBreedingPlaces[static_cast<std::size_t>(i)];
        button->setBounds(at.x(), at.y(), kBreedingButton.width(), kBreedingButton.height());
        // Button i carries index i, which reaches Generate as the breeding mode, so caption order
        // is mode order.
        button->Index = i;
        button->OpenMe = [button, i] {
            button->SetMe(QString(), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
            button->Caption = QString::fromLatin1(kBreedingCaptions[static_cast<std::size_t>(i)]);
        };
        button->Changed = [this, i] { ButGen_Changed(i); };
        butGen_[static_cast<std::size_t>(i)] = button;
    }

    autoA_->setGeometry(kAutoA);
    autoA_->setChecked(true);
    autoA_->setToolTip(QStringLiteral("Sends selected program to the edit buffer for auditioning"));
    autoA_->setFont(PixelFont::system(kTextSize));
    // Both pickers read the check box at each choice, so toggling Auto Audition takes effect
    // without rewiring.
    pickerM_.AutoAudition = [this] { return autoA_->isChecked(); };
    pickerD_.AutoAudition = [this] { return autoA_->isChecked(); };

    add_->setBounds(kAdd.x(), kAdd.y(), kAdd.width(), kAdd.height());
    add_->OpenMe = [this] { add_->SetMe(QStringLiteral("Add to Lib"), ZubBut::kRaiseChanged, ZubBut::kStyleSilver18); };
    add_->Changed = [this] { BUT_ADD_Changed(); };
    write_->setBounds(kWrite.x(), kWrite.y(), kWrite.width(), kWrite.height());
    write_->OpenMe = [this] { write_->SetMe(QStringLiteral("Write"), ZubBut::kRaiseChanged, ZubBut::kStyleSilver18); };
    write_->Changed = [this] { BUT_WRITE_Changed(); };

    gft_->setGeometry(kPanel);
    pad_->setGeometry(kPad);

    kids_->setGeometry(kKids);
    // The kids list only gives drags; the top list below is the one that accepts drops.
    kids_->setAcceptDrops(false);
    kids_->Change = [this] { Kids_Change(); };
    kids_->MouseWheel = [this] { Kids_MouseWheel(); };
    kidsLS_->setGeometry(kKidsScroller);
    kidsLS_->Max = kScrollerMax;
    kidsLS_->LargeChange = kScrollerLargeChange;
    kidsLS_->setVisible(false);
    kids_->DragRow = [this](int row) { return Kids_DragRow(row); };

    arrow_->setGeometry(kArrow);
    arrow_->Facing = ArrowButton::kFacingRight;
    // The arrow stays hidden until a successful Generate shows it.
    arrow_->setVisible(false);
    arrow_->Action = [this] { AButton_Action(); };
    clear_->setBounds(kClear.x(), kClear.y(), kClear.width(), kClear.height());
    clear_->setToolTip(QStringLiteral("Clear Top Offspring"));
    clear_->OpenMe = [this] {
        clear_->SetMe(QString(), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
        clear_->Caption = QStringLiteral("Clear");
    };
    clear_->Changed = [this] { BUT_CT_Changed(); };

    topList_->setGeometry(kTopList);
    topList_->setAcceptDrops(true);
    topList_->Change = [this] { TopList_Change(); };
    topList_->MouseWheel = [this] { TopList_MouseWheel(); };
    topList_->DragRow = [this](int row) { return TopList_DragRow(row); };
    topList_->DragEnded = [this] { TopList_DragEnded(); };
    topList_->DropObject = [this](const QString& tag) { TopList_DropObject(tag); };
    topListLS_->setGeometry(kTopScroller);
    topListLS_->setVisible(false);
}

SndMutCont::~SndMutCont()
{
    // The scrollers must not reach their lists while they go.
    kidsLS_->LSB = nullptr;
    topListLS_->LSB = nullptr;
}

GeneratParClass* SndMutCont::engine() const
{
    // Null when the panel holds no engine; Generate checks for that.
    return gft_->GEN_OBJ.get();
}

ZubBut* SndMutCont::ButGen(int index) const
{
    // Any index outside 0..3 gives null.
    if (index < 0 || index >= kBreedingButtons)
        return nullptr;
    return butGen_[static_cast<std::size_t>(index)];
}

void SndMutCont::ButGen_Changed(int index)
{
    Generate(index);
}

// Both parents are needed; without them a prompt appears and nothing changes. If the engine
// refuses, the old kids list stays. On success the list is rebuilt from MW_Kid in slot order,
// numbered k + 1 in two digits: slot 0 shows "01" and slot 11 shows "12". An empty slot gets an
// empty name.
void SndMutCont::Generate(std::int64_t mode)
{
    const std::optional<GeneratorPicker::Slot> mom = pickerM_.choice();
    const std::optional<GeneratorPicker::Slot> dad = pickerD_.choice();
    if (!mom || !dad) {
        prompts().message(QString::fromLatin1(kAskForParents));
        return;
    }
    GeneratParClass* gen = engine();
    if (!gen || !gen->Generate_DI1(mode, mom->bank, mom->program, dad->bank, dad->program, randomSource()))
        return;
    {
        // Filling the list is no choice of the user's.
        const QSignalBlocker quiet(kids_);
        kids_->clearSelection();
        kids_->setRowCount(0);
        for (std::size_t k = 0; k < GeneratParClass::kOffspringCount; ++k) {
            const auto& kid = Declaration_Module::MW_Kid[k];
            kids_->addRow(QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')),
                kid ? QString::fromLatin1(kid->Name()) : QString());
        }
    }
    kids_->setVisible(true);
    kids_->setFocus(Qt::OtherFocusReason);
    arrow_->setVisible(true);
    kidsLS_->SetMax();
}

void SndMutCont::Kids_Change()
{
    // A change made while received data is applied is not the user's.
    if (Declarations::applyingReceivedData())
        return;
    // With several rows selected, only the topmost one is auditioned.
    const int row = kids_->firstSelectedRow();
    if (row < 0 || kids_->rowCount() == 0)
        return;
    const QTableWidgetItem* number = kids_->item(row, 0);
    if (!number)
        return;
    // The row's number text minus one is the kid slot, so "03" gives kdrow 2. kdrow keeps that
    // value even when the range check below fails, and AButton_Action checks it again.
    kdrow = number->text().toInt() - 1;
    if (kdrow < 0 || kdrow >= static_cast<int>(Declaration_Module::kKidSlots))
        return;
    const TZ_program* kid = Declaration_Module::MW_Kid[static_cast<std::size_t>(kdrow)].get();
    // The audition follows the choice of a row: with nothing to hear it, it is
    // left out quietly.
    if (!GeneratParClass::wholeImage(kid) || !autoA_->isChecked() || !MIDI_Module::OutputOpen())
        return;
    // While the guard lives, applyingReceivedData holds, so any selection change set off during
    // the send returns early in Kids_Change and TopList_Change.
    const Declarations::ReceivedDataGuard receiving;
    ZZZZZ::Send_Edit_Program(*kid, Declaration_Module::LIVEEDIT);
}

bool SndMutCont::Kids_MouseWheel()
{
    // The scroller shows where the list was before this wheel step.
    kidsLS_->SetPosition(kids_->scrollPosition());
    return false;
}

bool SndMutCont::Kids_DragRow(int row)
{
    // Each selected row index is used directly as a kid slot, matching the order Generate filled
    // the list in. Rows out of range give null.
    const bool filled = GeneticsDragRules::fillDragList(kids_->selectedRowsInOrder(), [](int kid) -> const TZ_program* {
        if (kid < 0 || kid >= static_cast<int>(Declaration_Module::kKidSlots))
            return nullptr;
        return Declaration_Module::MW_Kid[static_cast<std::size_t>(kid)].get();
    });
    if (filled)
        kids_->setDragPicture(LibraryRows::dragPixmap(row, width(), kids_->defaultRowHeight()));
    return filled;
}

bool SndMutCont::AddToTopOf(const TZ_program& program)
{
    // StoreTopKid decides whether the program is taken, and the new entry is then the last, at
    // TopKidsCount - 1. Its shown number is the row count plus one, so after three rows it reads
    // "04". Both paths return false.
    if (!Declaration_Module::StoreTopKid(program))
        return false;
    const auto entry = static_cast<std::size_t>(Declaration_Module::TopKidsCount - 1);
    topList_->addRow(QStringLiteral("%1").arg(topList_->rowCount() + 1, 2, 10, QLatin1Char('0')),
        QString::fromLatin1(Declaration_Module::TopKids[entry]->Name()));
    topListLS_->SetMax();
    return false;
}

void SndMutCont::AButton_Action()
{
    // kdrow is the kid slot chosen last; only a whole program image is copied to the top list.
    if (kdrow < 0 || kdrow >= static_cast<int>(Declaration_Module::kKidSlots))
        return;
    const TZ_program* kid = Declaration_Module::MW_Kid[static_cast<std::size_t>(kdrow)].get();
    if (GeneratParClass::wholeImage(kid))
        AddToTopOf(*kid);
}

void SndMutCont::BUT_CT_Changed()
{
    // Only the count is reset. The rows are emptied under a blocker so Change stays quiet.
    Declaration_Module::TopKidsCount = 0;
    const QSignalBlocker quiet(topList_);
    topList_->setRowCount(0);
    topListLS_->SetMax();
}

void SndMutCont::TopList_Change()
{
    if (Declarations::applyingReceivedData())
        return;
    const int row = topList_->firstSelectedRow();
    if (row < 0 || topList_->rowCount() == 0)
        return;
    const QTableWidgetItem* number = topList_->item(row, 0);
    if (!number)
        return;
    // Same mapping as the kids list, bounded by the current TopKidsCount instead of the slot
    // count.
    torow = number->text().toInt() - 1;
    if (torow < 0 || torow >= Declaration_Module::TopKidsCount)
        return;
    const TZ_program* entry = Declaration_Module::TopKids[static_cast<std::size_t>(torow)].get();
    if (!GeneratParClass::wholeImage(entry) || !autoA_->isChecked() || !MIDI_Module::OutputOpen())
        return;
    const Declarations::ReceivedDataGuard receiving;
    ZZZZZ::Send_Edit_Program(*entry, Declaration_Module::LIVEEDIT);
}

bool SndMutCont::TopList_MouseWheel()
{
    topListLS_->SetPosition(topList_->scrollPosition());
    return false;
}

bool SndMutCont::TopList_DragRow(int row)
{
    // Set before filling and cleared on refusal, so it is true only for a drag this list really
    // started.
    TopList_Dragging = true;
    const bool filled
        = GeneticsDragRules::fillDragList(topList_->selectedRowsInOrder(), [](int top) -> const TZ_program* {
              if (top < 0 || top >= Declaration_Module::TopKidsCount)
                  return nullptr;
              return Declaration_Module::TopKids[static_cast<std::size_t>(top)].get();
          });
    if (filled)
        topList_->setDragPicture(LibraryRows::dragPixmap(row, width(), topList_->defaultRowHeight()));
    else
        TopList_Dragging = false;
    return filled;
}

void SndMutCont::TopList_DragEnded()
{
    TopList_Dragging = false;
}

void SndMutCont::TopList_DropObject(const QString& tag)
{
    // Read and cleared at once. The list's own drop arrives inside exec, before DragEnded, so own
    // is true exactly for a drop of its own drag; topListTakes decides from the tag and that flag.
    const bool own = TopList_Dragging;
    TopList_Dragging = false;
    // A missing library means nothing is added, but the scroller is still refreshed.
    if (GeneticsDragRules::topListTakes(tag, own) && NewLibrary_Module::PLIB) {
        for (const TZ_program& program : NewLibrary_Module::PLIB->DRAG) {
            // A full list takes no more of the drop.
            if (Declaration_Module::TopKidsCount >= static_cast<std::int64_t>(Declaration_Module::kTopKidsCapacity))
                break;
            AddToTopOf(program);
        }
    }
    // Runs whether or not anything was taken.
    topListLS_->SetMax();
}

void SndMutCont::BUT_ADD_Changed()
{
    GeneratorPageButtons::addEditBufferToLibrary();
}

void SndMutCont::BUT_WRITE_Changed()
{
    GeneratorPageButtons::showWriteDialog();
}

void SndMutCont::OpenMe()
{
    // Marks the page open, and starts both parent grids on bank 0.
    Loaded = true;
    Declaration_Module::Win_GENE = 1;
    Bank_Module::Populate_Bank(0, PrGM());
    Bank_Module::Populate_Bank(0, PrGD());
    // The scrollers get their lists only here, so they move nothing before OpenMe.
    topListLS_->LSB = topList_;
    kidsLS_->LSB = kids_;
    topListLS_->SetMax();
    kidsLS_->SetMax();
}

void SndMutCont::setBounds(int left, int top, int width, int height)
{
    // setGeometry runs only on a real change, but setSize always runs so the lists follow the
    // height.
    const QRect wanted(left, top, width, height);
    if (geometry() != wanted)
        setGeometry(wanted);
    setSize();
}

void SndMutCont::setSize()
{
    const int pageHeight = height();
    if (pageHeight < kSmallestPage)
        return;
    // The lists reach down to 20 pixels above the page bottom; a 600-high page with the kids at y
    // 297 gives 283. Both lists and both scrollers get that height and keep their widths.
    const int listHeight = pageHeight - kids_->y() - kListBottomMargin;
    if (listHeight < kSmallest)
        return;
    for (QWidget* list : std::initializer_list<QWidget*> { kids_, kidsLS_, topList_, topListLS_ })
        list->resize(list->width(), listHeight);
    topListLS_->SetMax();
    kidsLS_->SetMax();
    // For a 600-high page with the panel at y 31, the panel gets 600 - 31 - 20 = 549.
    const int panelHeight = pageHeight - gft_->y() - kPanelBottomMargin;
    // A panel too small is skipped alone; the lists have already been resized by then.
    if (panelHeight < kSmallest)
        return;
    gft_->ResizeMe(panelHeight);
}

void SndMutCont::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    setSize();
}

bool SndMutCont::Event_KeyDown(const QString& key)
{
    // Each key is handed to the note player, and the return is false whatever the key.
    NotePlayerHooks::playNoteOn(key.toStdString());
    return false;
}

void SndMutCont::Event_Paint(QPainter& g)
{
    // In dark appearance no background is drawn here.
    if (!Appearance::isDark())
        Declaration_Module::MakeBackGround(g, Back_Module::ParGBack, width(), height());
    g.setPen(QColor::fromRgb(kTextColour));
    g.setFont(PixelFont::system(kTextSize));
    const auto label = [&g](const QRect& above, const char* text) {
        // Each label's baseline sits 8 pixels right of and 5 above the top-left corner of the
        // control it names.
        PixelFont::drawAtBaseline(g, above.x() + kLabelRight, above.y() - kLabelAbove, QString::fromLatin1(text));
    };
    label(PrGM().geometry(), "Mommy");
    label(PrGD().geometry(), "Daddy");
    label(kids_->geometry(), "The Kids");
    label(topList_->geometry(), "Top Offspring");
    PixelFont::drawAtBaseline(
        g, autoA_->x() + kAutoLabelRight, autoA_->y() + kAutoLabelBaseline, QStringLiteral("Auto Audition"));
}
