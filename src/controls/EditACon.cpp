/*
 * Builds and lays out the voice page. The constructor creates the group panels and the two
 * envelope graphs, all hidden, and keeps them in maps by group number. Event_Open gives the graphs
 * their envelope bytes and NRPN numbers. ArrangeMe places each arranged group from the shared left
 * offsets, a row table and a horizontal shift chosen by the display index, then lays each graph
 * over its group when that group shows and loads its envelope. Drops accept only a local
 * single-program file.
 */
#include "controls/EditACon.h"

#include "base/DOZ_FileTypes.h"
#include "base/FileType.h"
#include "base/WindowState.h"
#include "controls/EnvClass.h"
#include "controls/Group_Class.h"
#include "controls/PanelHooks.h"
#include "controls/ParameterControls.h"
#include "controls/VoicePageState.h"
#include "controls/ZubVirCont.h"
#include "model/Declaration_Module.h"
#include "model/ParameterGroups.h"
#include "platform/HandlerGuard.h"
#include "sysex/File_Manager.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The page bar's "Voice" page in the main window's numbering.
constexpr std::int64_t kVoicePage = 2;
// Display indices that shift the page to the right-hand groups, and the
// group whose left is the shift.
constexpr std::int64_t kRightGroupsIndex = 1;
constexpr std::int64_t kRightGroupsAltIndex = 4;

// Row of each arranged group; group 5 has none and keeps top 0.
std::int64_t rowOf(std::int64_t group)
{
    // Example: group 9 is in row 2, so with no scroll offset its top is 200. Group 5 returns -1,
    // so ArrangeMe never writes its top and it keeps 0.
    switch (group) {
    case 1:
    case 4:
    case 10:
        return 0;
    case 2:
    case 11:
        return 1;
    case 12:
    case 9:
        return 2;
    case 3:
    case 8:
        return 3;
    case 6:
    case 13:
    case 16:
        return 4;
    case 7:
    case 14:
        return 5;
    default:
        return -1;
    }
}

// The first dropped item's local path, or empty.
QString droppedPath(const QMimeData* data)
{
    // Empty for null data, data without URLs, or a first URL that is not a local file. Items after
    // the first are ignored.
    if (!data || !data->hasUrls() || data->urls().isEmpty()) {
        return {};
    }
    const QUrl first = data->urls().constFirst();
    if (!first.isLocalFile()) {
        return {};
    }
    return first.toLocalFile();
}

bool isSingleProgramFile(const QString& path)
{
    // An empty path or a missing file type counts as no match, so nothing is accepted.
    const FileType* type = DOZ_FileTypes::TRZ_SingleProgram();
    return !path.isEmpty() && type && type->accepts(path);
}

} // namespace

EditACon::EditACon(QWidget* parent)
    : DrawnCanvas(parent)
{
    // Creation order is stacking order: each graph lies above its own group.
    auto addGroup = [this](std::int64_t g) {
        auto* panel = new Group_Class(g, this);
        panel->setVisible(false);
        groups_[g] = panel;
    };
    auto addGraph = [this](std::int64_t g) {
        auto* graph = new EnvClass(this);
        graph->setVisible(false);
        graphs_[g] = graph;
    };
    // The build order is groups 1 to 3, the amplifier graph, 4 to 12 (without 10), the filter
    // graph, then 13, 14, 10, 16, 21 and 22. So each graph also lies below every group created
    // after it.
    for (const std::int64_t g : { 1, 2, 3 }) {
        addGroup(g);
    }
    addGraph(kAmplifierGroup);
    for (const std::int64_t g : { 4, 5, 6, 7, 8, 9, 11, 12 }) {
        addGroup(g);
    }
    addGraph(kFilterGroup);
    for (const std::int64_t g : { 13, 14, 10, 16, 21, 22 }) {
        addGroup(g);
    }
}

EditACon::~EditACon() = default;

Group_Class* EditACon::ParGroupA(std::int64_t g) const
{
    const auto found = groups_.find(g);
    // nullptr for a number without a panel. The callers in this file dereference the result
    // unchecked, so they pass only numbers from kArrangedGroups.
    return found == groups_.end() ? nullptr : found->second;
}

EnvClass* EditACon::EnvA(std::int64_t g) const
{
    const auto found = graphs_.find(g);
    return found == graphs_.end() ? nullptr : found->second;
}

void EditACon::installPanelHooks()
{
    // Cleared first, so a second call replaces the earlier connections instead of adding copies.
    hooks_.clear();
    hooks_.push_back(PanelHooks::isVoicePageVisible.connect([this] { return !isHidden(); }));
    hooks_.push_back(PanelHooks::setVoicePageVisible.connect([this](bool visible) { setVisible(visible); }));
    hooks_.push_back(PanelHooks::ArrangeMe.connect([this](std::int64_t index) { ArrangeMe(index); }));
}

void EditACon::Event_Open()
{
    setAcceptDrops(true);
    // This relies on the constructor having created both graphs, since EnvA's result is used
    // unchecked.
    EnvA(kAmplifierGroup)
        ->InitializePar(kAmplifierBytes[0], kAmplifierBytes[1], kAmplifierBytes[2], kAmplifierBytes[3]);
    EnvA(kAmplifierGroup)->InitializeNR(kAmplifierNrpns[0], kAmplifierNrpns[1], kAmplifierNrpns[2], kAmplifierNrpns[3]);
    EnvA(kFilterGroup)->InitializePar(kFilterBytes[0], kFilterBytes[1], kFilterBytes[2], kFilterBytes[3]);
    EnvA(kFilterGroup)->InitializeNR(kFilterNrpns[0], kFilterNrpns[1], kFilterNrpns[2], kFilterNrpns[3]);
}

void EditACon::setBounds(int left, int top, int width, int height)
{
    // Each bound is compared and changed on its own, so a bound that did not change causes no move
    // or resize.
    if (x() != left) {
        move(left, y());
    }
    if (y() != top) {
        move(x(), top);
    }
    if (this->width() != width) {
        resize(width, this->height());
    }
    if (this->height() != height) {
        resize(this->width(), height);
    }
}

void EditACon::Par_SetValue(std::int64_t index, std::int64_t value, bool send)
{
    // A byte index with no control is ignored.
    if (ZubVirCont* control = ParameterControls::controlAt(index)) {
        control->setValue(value, send);
    }
}

void EditACon::loadEnvelope(std::int64_t group, const std::array<std::int64_t, 4>& bytes)
{
    EnvClass* graph = EnvA(group);
    const TZ_program::Image& image = Declaration_Module::EVL_EDIT.image();
    auto byte
        = [&image](std::int64_t index) { return static_cast<std::int64_t>(image.at(static_cast<std::size_t>(index))); };
    // Attack sets X of point 1, decay X of point 2, sustain Y of point 2 and release X of point 4,
    // each read from the edit buffer's image at the given byte.
    graph->SetValueX(1, byte(bytes[0]));
    graph->SetValueX(2, byte(bytes[1]));
    graph->SetValueY(2, byte(bytes[2]));
    graph->SetValueX(4, byte(bytes[3]));
    graph->PaintMeP();
    graph->reDraw(false);
}

void EditACon::SetEnvelopesVCA()
{
    loadEnvelope(kAmplifierGroup, kAmplifierBytes);
}

void EditACon::SetEnvelopesFLT()
{
    loadEnvelope(kFilterGroup, kFilterBytes);
}

std::int64_t EditACon::horizontalOffset(std::int64_t index) const
{
    // Example: index 1 shifts every group left by group 8's left, so group 8 lands at x 0. Index 2
    // uses group 12's left and index 4 group 9's. Index 100 adds 10000 to every x, hiding each
    // group on any page narrower than that. Unlisted indices shift nothing.
    switch (index) {
    case kRightGroupsIndex:
        return gLeft[8];
    case 2:
        return gLeft[kFilterGroup];
    case 3:
    case 7:
        return gLeft[0];
    case kRightGroupsAltIndex:
        return gLeft[9];
    case 6:
        return gLeft[22];
    case kHideAll:
        return kHideAllOffset;
    default:
        return 0;
    }
}

void EditACon::placeGraph(std::int64_t group)
{
    const Group_Class* panel = ParGroupA(group);
    // A missing or hidden group leaves its graph hidden, because ArrangeMe hid both graphs before
    // this.
    if (!panel || !panel->IsVisible) {
        return;
    }
    EnvClass* graph = EnvA(group);
    // The graph sits 438 px right and 13 px down from its panel's mLeft and mTop.
    graph->setBounds(static_cast<int>(panel->mLeft) + kGraphLeft, static_cast<int>(panel->mTop) + kGraphTop,
        EnvClass::kCanvasWidth, EnvClass::kCanvasHeight);
    graph->setVisible(true);
    if (group == kFilterGroup) {
        SetEnvelopesFLT();
    } else {
        SetEnvelopesVCA();
    }
}

void EditACon::ArrangeMe(std::int64_t index)
{
    Vozavor_DI1_Module::DispIndex = index;
    // From another page this brings the voice page in front, which lays it
    // out once with index 0; the steps below then lay it out as asked.
    PanelHooks::OrganizeEdit(kVoicePage);

    // The rows move only while the side panel's scroller shows. Example: EditTop 40 puts row 0 at
    // 40 and row 3 at 340.
    const std::int64_t y0 = Declaration_Module::EditResize ? Declaration_Module::EditTop : 0;
    // Only entries 0 to 20 are copied from GrpLEFT; entries 21 to 28 keep their earlier values.
    for (std::int64_t i = 0; i <= kLastGroupLeftRead; ++i) {
        gLeft[static_cast<std::size_t>(i)] = Vozavor_DI1_Module::GrpLEFT[static_cast<std::size_t>(i)];
    }
    for (const std::int64_t g : kArrangedGroups) {
        const std::int64_t row = rowOf(g);
        if (row >= 0) {
            gTop[static_cast<std::size_t>(g)] = y0 + row * kRowHeight;
        }
    }
    const std::int64_t d = horizontalOffset(index);

    // Both graphs are hidden before the groups move. placeGraph shows again only those whose group
    // stays visible.
    EnvA(kFilterGroup)->setVisible(false);
    EnvA(kAmplifierGroup)->setVisible(false);

    const std::int64_t w = width();
    for (const std::int64_t g : kArrangedGroups) {
        Group_Class* panel = ParGroupA(g);
        const std::int64_t x = gLeft[static_cast<std::size_t>(g)] - d;
        // A group whose shifted left is negative or beyond the page width is hidden but still
        // moved, so its position matches this arrangement when it shows again.
        if (x < 0 || x > w) {
            panel->HideMe();
        } else {
            panel->ShowMe();
        }
        panel->setPosition(x, gTop[static_cast<std::size_t>(g)]);
    }

    // Runs after the group loop, so placeGraph reads each panel as this arrangement left it.
    placeGraph(kFilterGroup);
    placeGraph(kAmplifierGroup);

    PanelHooks::repaintLeftSidePanel();
}

void EditACon::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts only when the first item is a local single-program file; otherwise the drag stays
    // unaccepted.
    if (isSingleProgramFile(droppedPath(event->mimeData()))) {
        event->acceptProposedAction();
    }
}

void EditACon::dragMoveEvent(QDragMoveEvent* event)
{
    // The same test runs on every move, so the drop stays offered only over a matching file.
    if (isSingleProgramFile(droppedPath(event->mimeData()))) {
        event->acceptProposedAction();
    }
}

void EditACon::dropEvent(QDropEvent* event)
{
    HandlerGuard::run("voice page drop", [event] {
        // Accepted only once the file was checked and taken, so the source
        // learns of a refused file too.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        const QString path = droppedPath(event->mimeData());
        if (!isSingleProgramFile(path)) {
            return;
        }
        // The path goes to Drop_File as a std::string, with the voice-page target and 0. A false
        // result leaves the drop ignored.
        if (File_Manager::Drop_File(path.toStdString(), File_Manager::kDropOnVoicePage, 0)) {
            event->acceptProposedAction();
        }
    });
}
