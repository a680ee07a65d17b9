/*
 * Runs the morpher page. Two pickers choose programs A and B, the exclusion panel's engine builds
 * a morph series between copies of them, and the slider walks that series step by step. A picker
 * choice or a panel change goes through SetPrograms, which rebuilds the series and sets the slider
 * again. The slider's change sends the step, or loads it into the edit buffer, through qSv_Change,
 * then redraws the graph through showGraph. OpenMe initialises the graph only when Event_Open has
 * already made it from the engine. The backdrop, with its frames and "Reset" captions, is drawn
 * into buff_ once for each page size.
 */
#include "generators/windows/MorpherCont.h"

#include "base/Prefer_Module.h"
#include "base/widgets/Declaration_Module_Helpers.h"
#include "controls/LscrollClass.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/engine/controls/MorphGraph.h"
#include "generators/windows/GeneratorPageButtons.h"
#include "library/core/Library_Class.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/ProgramPlaceTexts.h"
#include "performance/PadControl.h"
#include "platform/widgets/PixelFont.h"
#include "shell/ModPop.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/ZZZZZ.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/LedCheckClass.h"
#include "widgets/MorphScreenClass.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QLabel>
#include <QPainter>

namespace {

// The screen's place until Event_Open moves it to kScreen.
constexpr QRect kScreenAtCreation { 268, 34, 100, 100 };
constexpr QRect kSlider { 172, 150, 280, 16 };
constexpr QRect kLabel { 12, 176, 344, 16 };
constexpr QRect kAdd { 416, 176, 92, 16 };
constexpr QRect kWrite { 514, 176, 92, 16 };
constexpr QRect kResetA { 148, 245, 78, 16 };
constexpr QRect kResetB { 552, 245, 72, 16 };
constexpr QRect kPanel { 659, 5, 383, 620 };
constexpr QRect kPad { 226, 271, 184, 361 };
constexpr int kSliderHorizontal = 1;
constexpr int kSliderLargeChange = 10;

// The double frame around the morph screen.
constexpr QRgb kFrameColour = ArtPalette::kScreenFrame;
// The inner frame sits 2 pixels inside the outer one on each side: 12 + 2 = 14 and 615 - 4 = 611.
constexpr QRect kOuterFrame { 12, 6, 615, 138 };
constexpr QRect kInnerFrame { 14, 8, 611, 134 };
constexpr QRgb kTextColour = 0xFFFFFF;
constexpr int kTextSize = 11;
// Offsets from each LED's top left corner to the right end and baseline of its "Reset" caption.
constexpr int kResetTextRight = 26;
constexpr int kResetTextBaseline = 10;

// A page lower than this, or a list that would come out lower than kSmallestList, leaves the list
// and panel sizes as they are.
constexpr int kSmallestPage = 10;
constexpr int kListBottomMargin = 10;
constexpr int kSmallestList = 10;

// The starting preset of the first showing: user bank 5, programs 51 and 94,
// at 41 %, with the pad's second factory preset.
constexpr std::int64_t kStartBank = 4;
// Zero-based grid rows, hence programs 51 and 94 in the comment above.
constexpr int kStartRowA = 50;
constexpr int kStartRowB = 93;
constexpr int kStartPercent = 41;
constexpr int kStartPadPreset = 1;

// An outline exactly `box` in size: the pen's pixel lies inside the right
// and bottom edges.
void drawOutline(QPainter& g, const QRect& box)
{
    // For example, kOuterFrame becomes drawRect(12, 6, 614, 137), and with the one-pixel pen that
    // covers x 12 to 626 and y 6 to 143.
    g.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
}

std::string slotText(const GeneratorPicker::Slot& slot, const TZ_program& program)
{
    // The slot's bank and program text, two spaces, then the program's trimmed name.
    return Vozavor_DI1_Module::FormatPrg(slot.bank, slot.program) + "  " + program.trimName();
}

} // namespace

// Places each control at its design position. The pickers' Chosen hooks lead to the A and B
// handlers, so a row choice in either list rebuilds the series.
MorpherCont::MorpherCont(QWidget* parent)
    : DrawnCanvas(parent)
    , pickerA_(*this, GeneratorPicker::kProgramA, GeneratorPicker::Kind::Morpher)
    , pickerB_(*this, GeneratorPicker::kProgramB, GeneratorPicker::Kind::Morpher)
    , screen_(new MorphScreenClass(this))
    , scr_(new LscrollClass(this))
    , label_(new QLabel(QStringLiteral("Morph"), this))
    , add_(new ZubBut(this))
    , write_(new ZubBut(this))
    , resetM_(new LedCheckClass(this))
    , resetD_(new LedCheckClass(this))
    , gft_(new GenFilters_cont(this))
    , pad_(new PadControl(this))
{
    resize(kDesignWidth, kDesignHeight);
    setFocusPolicy(Qt::ClickFocus);
    screen_->setGeometry(kScreenAtCreation);

    scr_->setGeometry(kSlider);
    scr_->Orient = kSliderHorizontal;
    scr_->Value = 0;
    // The slider runs from step 0 to kLastStep, and its value is also the percent shown in its
    // caption.
    scr_->Max = kLastStep;
    scr_->LargeChange = kSliderLargeChange;
    scr_->GetCaption = [this] { return SCR_GetCaption(); };
    scr_->Changed = [this] { SCR_Changed(); };

    label_->setGeometry(kLabel);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setFont(PixelFont::system(kTextSize));
    QPalette labelColours = label_->palette();
    labelColours.setColor(QPalette::WindowText, QColor::fromRgb(kTextColour));
    label_->setPalette(labelColours);

    add_->setBounds(kAdd.x(), kAdd.y(), kAdd.width(), kAdd.height());
    add_->OpenMe = [this] {
        add_->SetMe(QStringLiteral("Add to Lib"), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
    };
    add_->Changed = [this] { BUT_ADD_Changed(); };
    write_->setBounds(kWrite.x(), kWrite.y(), kWrite.width(), kWrite.height());
    write_->OpenMe = [this] {
        write_->SetMe(QStringLiteral("Write"), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
    };
    write_->Changed = [this] { BUT_WRITE_Changed(); };

    resetM_->setGeometry(kResetA);
    resetD_->setGeometry(kResetB);
    gft_->setGeometry(kPanel);
    gft_->Changed = [this] { GFT_Changed(); };
    pad_->setGeometry(kPad);

    pickerA_.Chosen = [this] { PrGA_ValueChanged(); };
    pickerB_.Chosen = [this] { PrGB_ValueChanged(); };
}

MorpherCont::~MorpherCont() = default;

GeneratParClass* MorpherCont::engine() const
{
    return gft_->GEN_OBJ.get();
}

void MorpherCont::Event_Open()
{
    // The controls inside opened first: the panel has made the engine.
    screen_->setBounds(kScreen.x(), kScreen.y(), kScreen.width(), kScreen.height());
    // Without an engine no graph is made, and showGraph and OpenMe then skip their graph work.
    if (engine())
        graph_ = std::make_unique<MorphGraph>(*engine());
    resetM_->Value = true;
    resetD_->Value = true;
    // The backdrop is composed at the first paint.
}

void MorpherCont::SetPrograms(int pos)
{
    const std::optional<GeneratorPicker::Slot> a = pickerA_.choice();
    const std::optional<GeneratorPicker::Slot> b = pickerB_.choice();
    GeneratParClass* gen = engine();
    // Returns quietly without a choice in both lists or without an engine; the label and the old
    // series then stay as they were.
    if (!a || !b || !gen)
        return;
    const TZ_program* programA = pickerA_.chosenProgram();
    const TZ_program* programB = pickerB_.chosenProgram();
    // A slot without a whole program would leave a series half made.
    if (!GeneratParClass::wholeImage(programA) || !GeneratParClass::wholeImage(programB))
        return;

    label_->setText(QString::fromLatin1(slotText(*a, *programA) + " to -> " + slotText(*b, *programB)));
    // The series works on copies: later changes to the slots reach it only
    // through the next choice.
    gen->MOM_P12 = std::make_shared<TZ_program>(*programA);
    gen->DAD_P12 = std::make_shared<TZ_program>(*programB);
    // The label reads as "<A slot> to -> <B slot>" before the engine rebuilds the series from the
    // two copies.
    gen->Morph_Function();

    // qSv_Change skips the step held in SlidTag. Clearing it lets the rebuilt series send even the
    // step the slider already showed.
    SlidTag = kSlidTagNone;
    // A position no step has, so the slider takes pos whatever it showed and
    // its change sends the step.
    scr_->Value = kSlidTagNone;
    scr_->SetPosition(pos);
}

// Both lists are first filled with bank 0, and the starting preset then fills them again with its
// own bank.
void MorpherCont::OpenMe()
{
    Loaded = true;
    if (graph_)
        graph_->mh_InitializeMe(kScreen.x(), kScreen.y(), kScreen.width(), kScreen.height());
    Bank_Module::Populate_Bank(0, PrGA());
    Bank_Module::Populate_Bank(0, PrGB());
    SetMorphPreset(kStartBank, kStartRowA, kStartBank, kStartRowB, kStartPercent, kStartPadPreset);
}

void MorpherCont::SetMorphPreset(std::int64_t bankA, int rowA, std::int64_t bankB, int rowB, int percent, int padPreset)
{
    Bank_Module::Populate_Bank(bankA, PrGA());
    Bank_Module::Populate_Bank(bankB, PrGB());
    // Chosen without the lists' own change events.
    pickerA_.showChoice(rowA);
    pickerB_.showChoice(rowB);
    SetPrograms(0);
    // When the slider already stands at percent, the step is sent and the graph drawn directly, as
    // SCR_Changed would do. For example, percent 41 after SetPrograms(0) goes through
    // SetPosition(41).
    if (scr_->Value != percent) {
        scr_->SetPosition(percent);
    } else {
        qSv_Change();
        showGraph();
    }
    pad_->Set_Preset(padPreset);
}

// Only the parts of the geometry that differ are changed, and setGeometry runs only when something
// did. setSize runs every time.
void MorpherCont::setBounds(int left, int top, int width, int height)
{
    QRect wanted = geometry();
    if (wanted.x() != left)
        wanted.moveLeft(left);
    if (wanted.y() != top)
        wanted.moveTop(top);
    if (wanted.width() != width)
        wanted.setWidth(width);
    if (wanted.height() != height)
        wanted.setHeight(height);
    if (wanted != geometry())
        setGeometry(wanted);
    setSize();
}

void MorpherCont::setSize()
{
    const int pageHeight = height();
    if (pageHeight < kSmallestPage)
        return;
    // Both lists take their height from list A's top. With a page 640 high and a list at y 271,
    // each list becomes 640 - 271 - 10 = 359 high.
    const int listHeight = pageHeight - PrGA().y() - kListBottomMargin;
    if (listHeight < kSmallestList)
        return;
    for (GeneratorPicker* picker : { &pickerA_, &pickerB_ }) {
        ZubGridCont& grid = picker->grid();
        // After a height change the scroll range is set again and the choice brought back into
        // view.
        if (grid.height() != listHeight) {
            grid.resize(grid.width(), listHeight);
            grid.SetMax();
            picker->scrollChoiceIntoView();
        }
    }
    gft_->ResizeMe(pageHeight);
}

void MorpherCont::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    setSize();
}

QString MorpherCont::SCR_GetCaption() const
{
    // For example, "41 %" at step 41.
    return QStringLiteral("%1 %").arg(scr_->Value);
}

void MorpherCont::SCR_Changed()
{
    qSv_Change();
    showGraph();
}

void MorpherCont::qSv_Change()
{
    const int step = scr_->Value;
    // The step already sent, and any step outside 0 to kLastStep, is left alone.
    if (step == SlidTag || step < 0 || step > kLastStep)
        return;
    const std::shared_ptr<TZ_program>& program = MorpherModule::Morphers[static_cast<std::size_t>(step)];
    // A series never built has nothing to send.
    if (!GeneratParClass::wholeImage(program.get()))
        return;
    if (MIDI_Module::OutputOpen()) {
        ZZZZZ::Send_Edit_Program(*program, true);
    } else {
        // With no instrument to hear it the step still becomes the edit
        // buffer the editor shows, so the page, the slider and the voice
        // page agree; the dump that cannot go out is not even paced out.
        Declaration_Module::EVL_EDIT.CopyFrom(*program);
        Declaration_Module::EVL_EDIT.Display_Sound();
    }
    // SlidTag is set only after a send or copy, so a step that was not built yet is tried again
    // the next time.
    SlidTag = step;
}

void MorpherCont::showGraph()
{
    // The graph draws into the screen's PPP picture, so nothing is drawn while that picture is
    // null.
    if (!graph_ || screen_->PPP.isNull())
        return;
    graph_->mh_SetGraph(screen_->PPP, scr_->Value);
    screen_->ReDraw();
}

void MorpherCont::GFT_Changed()
{
    // A change of the panel's exclusions rebuilds the series at the step now shown.
    SetPrograms(scr_->Value);
}

void MorpherCont::BUT_ADD_Changed()
{
    GeneratorPageButtons::addEditBufferToLibrary();
}

void MorpherCont::BUT_WRITE_Changed()
{
    GeneratorPageButtons::showWriteDialog();
}

void MorpherCont::PrGA_ValueChanged()
{
    // With A's Reset lit a new A starts the series at step 0, and with B's lit a new B starts it
    // at kLastStep. Otherwise the slider keeps its step.
    SetPrograms(resetM_->Value ? 0 : scr_->Value);
}

void MorpherCont::PrGB_ValueChanged()
{
    SetPrograms(resetD_->Value ? kLastStep : scr_->Value);
}

bool MorpherCont::Event_KeyDown(const QString& key)
{
    // A key pressed on the page is played as a note.
    NotePlayerHooks::playNoteOn(key.toStdString());
    return false;
}

void MorpherCont::Event_Paint(QPainter& g)
{
    init_BUFF();
    if (!buff_.isNull())
        g.drawImage(0, 0, buff_);
}

void MorpherCont::init_BUFF()
{
    // The buffer is rebuilt only when the page size changed. A zero or negative size empties it,
    // so nothing is painted.
    if (width() == gwidth && height() == gHeight)
        return;
    gwidth = width();
    gHeight = height();
    if (gwidth <= 0 || gHeight <= 0) {
        buff_ = QImage();
        return;
    }
    buff_ = QImage(gwidth, gHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&buff_);
    Declaration_Module::MakeBackGround(g, Back_Module::ParGBack, gwidth, gHeight);
    g.setPen(QColor::fromRgb(kFrameColour));
    g.setBrush(Qt::NoBrush);
    drawOutline(g, kOuterFrame);
    drawOutline(g, kInnerFrame);
    g.setPen(QColor::fromRgb(kTextColour));
    g.setFont(PixelFont::system(kTextSize));
    // The captions follow the LEDs' positions at the time the buffer is built.
    for (const LedCheckClass* led : { resetM_, resetD_ })
        PixelFont::drawAtBaseline(
            g, led->x() + kResetTextRight, led->y() + kResetTextBaseline, QStringLiteral("Reset"));
}
