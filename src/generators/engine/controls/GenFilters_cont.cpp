/*
 * Builds the panel's parts once and, each time the panel opens, makes a new engine and fills the
 * list with one row per engine parameter. Exclusion flags live in the engine: per-row flags, read
 * back through GF_FILTER, and per-lamp flags, read back through GF_BUTSET. The list's ticks and
 * the lamps are kept in step with them. A user tick reaches the engine through itemChanged and
 * PPGrid_CellAction. Number or caption clicks, lamps and the reset write the engine first and then
 * set ticks quietly, so they never re-enter PPGrid_CellAction. LoadPref and the handlers that use
 * the list assume Event_Open has already made the engine.
 */
#include "generators/engine/controls/GenFilters_cont.h"

#include "base/Prefer_Module.h"
#include "controls/LscrollClass.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "model/Declarations.h"
#include "model/ParameterGroups.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubBut.h"

#include <QPainter>
#include <QSignalBlocker>

namespace {

constexpr QRgb kTextColour = 0xFFFFFF;
constexpr int kTextSize = 11;
constexpr int kTitleX = 6;
constexpr int kTitleBaseline = 12;
// The column heads sit on a baseline 5 pixels above the list's top edge.
constexpr int kHeadAbove = 5;
constexpr int kNumberHead = 8;
constexpr int kTickHead = 40;
constexpr int kCaptionHead = 70;
// The list spans 160 + 194 = 354 pixels, so the scroller starts 4 pixels to its right.
constexpr int kScrollerLeft = 358;
constexpr int kScrollerWidth = 16;
constexpr int kScrollerHeight = 100;
constexpr int kResetLeft = 30;
constexpr int kResetTop = 42;
constexpr int kResetWidth = 80;
constexpr int kResetHeight = 17;
// Heights below this are ignored by ResizeMe.
constexpr int kSmallestHeight = 10;
constexpr int kListBottomMargin = 10;
// ResizeMe leaves the list's height alone when less than this would remain for it.
constexpr int kSmallestList = 10;
// The tick column, 1, lies between these two.
constexpr int kNumberColumn = 0;
constexpr int kCaptionColumn = 2;

} // namespace

// Each entry gives the lamp's index, its top edge and the section it excludes. A fixed label, when
// present, replaces the section's group name. Tops step by 20 pixels from 72 to 392, and the
// program-name lamp sits lower at 429. The indexes are 0 to 16 and 100; the loops that run 0 to
// kHighestLampIndex reach lamps only through EXCLF.
const std::array<GenFilters_cont::Lamp, 18> GenFilters_cont::kLamps { {
    { 0, 72, 1, nullptr },
    { 1, 92, 2, nullptr },
    { 2, 112, 4, nullptr },
    { 3, 132, 10, nullptr },
    { 4, 152, 11, nullptr },
    { 5, 172, 12, nullptr },
    { 6, 192, 3, nullptr },
    { 7, 212, 7, "LOW FREQUENCY OSC" },
    { 8, 232, 9, nullptr },
    { 9, 252, 8, nullptr },
    { 10, 272, 6, nullptr },
    { 11, 292, 13, nullptr },
    { 12, 312, 14, nullptr },
    { 13, 332, 15, nullptr },
    { 14, 352, 19, nullptr },
    { 15, 372, 17, nullptr },
    { 16, 392, 16, nullptr },
    { 100, 429, ParameterGroup::kNameCharacters, "PROGRAM NAME" },
} };

GenFilters_cont::GenFilters_cont(QWidget* parent)
    : DrawnCanvas(parent)
    , grid_(new GenFiltersGrid(this))
    , scroller_(new LscrollClass(this))
    , reset_(new ZubBut(this))
{
    resize(kWidth, kHeight);
    grid_->setGeometry(kListLeft, kListTop, kListWidth, kListHeight);
    scroller_->setGeometry(kScrollerLeft, kListTop, kScrollerWidth, kScrollerHeight);
    // These are starting values. Event_Open hands the list to the scroller and calls SetMax once
    // rows exist.
    scroller_->Orient = 0;
    scroller_->Value = 0;
    scroller_->Max = 100;
    scroller_->LargeChange = 10;
    reset_->setBounds(kResetLeft, kResetTop, kResetWidth, kResetHeight);
    for (std::size_t n = 0; n < kLamps.size(); ++n) {
        auto* lamp = new LedCheckClass(this);
        lamp->setGeometry(kLampLeft, kLamps[n].top, kLampWidth, kLampHeight);
        const std::int64_t index = kLamps[n].index;
        // The lambda captures the lamp's index, not its array position, so lamp 17 in the array
        // reports index 100.
        lamp->Clicked = [this, index] { EXCLF_Clicked(index); };
        lamps_[n] = lamp;
    }
    grid_->CellClick = [this](int row, int column) { PPGrid_CellClick(row, column); };
    grid_->MouseWheel = [this] { PPGrid_MouseWheel(); };
    // Building the list and setTickQuietly raise no itemChanged, so this only sees ticks the user
    // toggles.
    QObject::connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item)
            PPGrid_CellAction(item->row(), item->column());
    });
    reset_->OpenMe = [this] { ResetBut_OpenMe(); };
    reset_->Changed = [this] { ResetBut_Changed(); };
}

GenFilters_cont::~GenFilters_cont() = default;

// This is a linear search of the 18 entries. It gives null for any index without a lamp, such as
// 17 to 99, which the reset and LoadPref loops rely on to skip gaps.
LedCheckClass* GenFilters_cont::EXCLF(std::int64_t index) const
{
    for (std::size_t n = 0; n < kLamps.size(); ++n)
        if (kLamps[n].index == index)
            return lamps_[n];
    return nullptr;
}

void GenFilters_cont::Event_Open()
{
    // Every open replaces any earlier engine, and with it every flag set before.
    GEN_OBJ = std::make_unique<GeneratParClass>();
    for (std::size_t n = 0; n < kLamps.size(); ++n)
        lamps_[n]->GroupType = kLamps[n].section;
    // Clearing to zero rows drops the old items before SetParGrid builds new ones.
    grid_->setRowCount(0);
    SetParGrid();
    OwnerEvent::raise(OpenMe);
    // The scroller gets the list only after OpenMe has run, and its range is then worked out from
    // the filled list.
    scroller_->LSB = grid_;
    scroller_->SetMax();
}

void GenFilters_cont::SetParGrid()
{
    // Blocks itemChanged while items are made, so building rows sets no engine flag and raises no
    // Changed.
    const QSignalBlocker quiet(grid_);
    const GeneratParClass& engine = *GEN_OBJ;
    // Rows run 0 to GenPar_Count inclusive. For example, a count of 150 gives 151 rows, numbered
    // "000" to "150".
    grid_->setRowCount(static_cast<int>(engine.GenPar_Count + 1));
    for (int row = 0; row <= engine.GenPar_Count; ++row) {
        auto* number = new QTableWidgetItem(QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0')));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Every tick starts clear whatever the engine holds; LoadPref copies the engine's flags in
        // afterwards.
        tick->setCheckState(Qt::Unchecked);
        auto* caption = new QTableWidgetItem(QString::fromStdString(engine.GenPar_Desc[static_cast<std::size_t>(row)]));
        caption->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid_->setItem(row, kNumberColumn, number);
        grid_->setItem(row, GenFiltersGrid::kTickColumn, tick);
        grid_->setItem(row, kCaptionColumn, caption);
    }
}

void GenFilters_cont::PPGrid_CellAction(int row, int column)
{
    // Only the tick column counts, and nothing is recorded while received data is being applied.
    if (row < 0 || column != GenFiltersGrid::kTickColumn || Declarations::applyingReceivedData() || !GEN_OBJ)
        return;
    if (row > GEN_OBJ->GenPar_Count)
        return;
    // The flag follows the box's state as the list now shows it.
    GEN_OBJ->set_ParFilter(row, grid_->isTicked(row));
    OwnerEvent::raise(Changed);
}

bool GenFilters_cont::PPGrid_CellClick(int row, int column)
{
    // Tick-column presses are left to the list, which toggles the box and reports it through
    // itemChanged.
    if (row < 0 || column == GenFiltersGrid::kTickColumn || !GEN_OBJ || row > GEN_OBJ->GenPar_Count)
        return false;
    // A row whose flag is 0 becomes excluded and any other row becomes included. The tick is set
    // quietly, so this click raises no Changed.
    const bool exclude = GEN_OBJ->GF_FILTER[static_cast<std::size_t>(row)] == 0;
    GEN_OBJ->set_ParFilter(row, exclude);
    grid_->setTickQuietly(row, exclude);
    return false;
}

bool GenFilters_cont::PPGrid_MouseWheel()
{
    // The scroller shows where the list was before this wheel step.
    scroller_->SetPosition(grid_->scrollPosition());
    return false;
}

void GenFilters_cont::ResetBut_OpenMe()
{
    // kRaiseChanged makes the button raise Changed, which ResetBut_Changed answers.
    reset_->SetMe(QStringLiteral("Reset All"), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
}

void GenFilters_cont::ResetBut_Changed()
{
    if (!GEN_OBJ)
        return;
    // The list's row count matches GenPar_Count + 1 once SetParGrid has run.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        GEN_OBJ->set_ParFilter(row, false);
        grid_->setTickQuietly(row, false);
    }
    // Indexes 0 to 120 cover every lamp index; EXCLF skips the gaps. Changed is raised once for
    // the whole reset.
    for (std::int64_t i = 0; i <= kHighestLampIndex; ++i) {
        if (LedCheckClass* lamp = EXCLF(i)) {
            lamp->SetValue(false);
            GEN_OBJ->set_ButFilter(i, false);
        }
    }
    OwnerEvent::raise(Changed);
}

void GenFilters_cont::EXCLF_Clicked(std::int64_t index)
{
    const LedCheckClass* lamp = EXCLF(index);
    if (!lamp || !GEN_OBJ)
        return;
    // The lamp's current Value becomes the flag for its section.
    ExcludeParameters(index, lamp->GroupType, lamp->Value);
    OwnerEvent::raise(Changed);
}

void GenFilters_cont::ExcludeParameters(std::int64_t index, std::int64_t section, bool value)
{
    // Records the lamp's own flag first, then sets every row of the section to the same value.
    // Switching a lamp off therefore also clears rows in that section that were ticked one by one.
    GEN_OBJ->set_ButFilter(index, value);
    for (std::int64_t r = 0; r <= GEN_OBJ->GenPar_Count; ++r) {
        if (GEN_OBJ->GenPar_Group[static_cast<std::size_t>(r)] == section) {
            GEN_OBJ->set_ParFilter(r, value);
            grid_->setTickQuietly(static_cast<int>(r), value);
        }
    }
}

// The list grows or shrinks to end 10 pixels above the panel's bottom. For example, a height of
// 555 with the list at y 42 gives 503.
void GenFilters_cont::ResizeMe(int newHeight)
{
    if (newHeight < kSmallestHeight)
        return;
    resize(width(), newHeight);
    const int room = height() - grid_->y() - kListBottomMargin;
    // When under 10 pixels would remain, the panel takes the new height but the list keeps its old
    // one.
    if (room < kSmallestList)
        return;
    grid_->resize(grid_->width(), room);
    // The scroller's range is recomputed for the new visible height.
    scroller_->SetMax();
}

// Copies the engine's flags into the ticks and lamps without raising Changed. It writes Value
// directly, where the reset uses SetValue.
void GenFilters_cont::LoadPref()
{
    const GeneratParClass& engine = *GEN_OBJ;
    for (int row = 0; row <= engine.GenPar_Count; ++row)
        grid_->setTickQuietly(row, engine.GF_FILTER[static_cast<std::size_t>(row)] != 0);
    for (std::int64_t i = 0; i <= kHighestLampIndex; ++i) {
        if (LedCheckClass* lamp = EXCLF(i))
            lamp->Value = engine.GF_BUTSET[static_cast<std::size_t>(i)] != 0;
    }
}

void GenFilters_cont::Event_Paint(QPainter& g)
{
    g.setPen(QColor::fromRgb(kTextColour));
    g.setFont(PixelFont::system(kTextSize, true));
    PixelFont::drawAtBaseline(g, kTitleX, kTitleBaseline, QStringLiteral("Exclude Program Parameters"));
    g.setFont(PixelFont::system(kTextSize, false));
    const int headBaseline = grid_->y() - kHeadAbove;
    PixelFont::drawAtBaseline(g, grid_->x() + kNumberHead, headBaseline, QStringLiteral("No."));
    PixelFont::drawAtBaseline(g, grid_->x() + kTickHead, headBaseline, QStringLiteral("E"));
    PixelFont::drawAtBaseline(g, grid_->x() + kCaptionHead, headBaseline, QStringLiteral("Parameters"));
    for (std::size_t n = 0; n < kLamps.size(); ++n) {
        const Lamp& lamp = kLamps[n];
        // A lamp without a fixed label shows the group name of the section given to it in
        // Event_Open.
        const QString label = lamp.fixedLabel
            ? QString::fromLatin1(lamp.fixedLabel)
            : QString::fromStdString(Vozavor_DI1_Module::GrpName.at(static_cast<std::size_t>(lamps_[n]->GroupType)));
        PixelFont::drawAtBaseline(g, kLabelLeft, lamps_[n]->y() + kLabelBaseline, label);
    }
}
