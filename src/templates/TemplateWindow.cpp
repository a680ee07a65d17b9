// The window's design, layout, painting and cell texts.
#include "templates/TemplateWindow.h"

#include "base/Migration_Module.h"
#include "base/widgets/Declaration_Module_Helpers.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "shell/NotePlayerHooks.h"
#include "sysex/Seq_Module.h"
#include "templates/TemplateGridCont.h"
#include "widgets/Back_Module.h"
#include "widgets/ZubBut.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

// The length is passed explicitly since a string_view need not end in a null byte; each byte is
// read as one Latin-1 character.
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The check box's left edge, a little further right in each family.
int checkAutoLeft(TemplateFamilyTable::Family family)
{
    switch (family) {
    case TemplateFamilyTable::Family::Arpeggiator:
        return 331;
    case TemplateFamilyTable::Family::Sequencer:
        return 333;
    case TemplateFamilyTable::Family::Filter:
        break;
    }
    return 329;
}

// The Filter text is also returned for any value outside the three cases.
const char* addTooltip(TemplateFamilyTable::Family family)
{
    switch (family) {
    case TemplateFamilyTable::Family::Arpeggiator:
        return "Add current Arp";
    case TemplateFamilyTable::Family::Sequencer:
        return "Add current Sequence";
    case TemplateFamilyTable::Family::Filter:
        break;
    }
    return "Add current Filter Settings";
}

// The look of the "Auto Send" label that the paint draws beside the check box.
constexpr int kLabelSize = 11;
constexpr QRgb kLabelColour = 0xFFFFFF;

} // namespace

TemplateWindow::TemplateWindow(Family family, QWidget* parent)
    : QWidget(parent)
    , family_(TemplateFamilyTable::of(family))
{
    // Only the sequencer window is a full window; the other two are tool windows.
    setWindowFlag(family == Family::Sequencer ? Qt::Window : Qt::Tool);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setWindowTitle(latin1(family_.windowTitle));
    setObjectName(windowTitle());
    setMinimumSize(kMinimumSize);
    setMaximumSize(32000, 32000);
    resize(kContentSize);
    // The paint covers the whole content; keyboard focus rests on the window
    // so typed keys reach the note player.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The controls are created before DrawnCanvas::openAll, so the list is already a child of the
    // window when openAll is given it.
    CreateControls();
    DrawnCanvas::openAll(this);
}

TemplateWindow::~TemplateWindow() = default;

void TemplateWindow::CreateControls()
{
    // Creates a named button at fixed design bounds; a null tooltip leaves it without one.
    const auto button = [this](const char* name, QRect bounds, const char* tooltip) {
        auto* b = new ZubBut(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(bounds);
        if (tooltip)
            b->setToolTip(QLatin1String(tooltip));
        return b;
    };
    butLoad_ = button("ButLoad", { 6, 2, 78, 18 }, "Load to Templates");
    butAdd_ = button("ButAdd", { 86, 2, 78, 18 }, addTooltip(family_.family));
    butEdit_ = button("ButEdit", { 166, 2, 78, 18 }, nullptr);
    butSave_ = button("ButSave", { 246, 2, 78, 18 }, "Save Templates");

    checkAuto_ = new QCheckBox(this);
    checkAuto_->setObjectName(QStringLiteral("CheckAuto"));
    checkAuto_->setGeometry(checkAutoLeft(family_.family), 4, 15, 15);
    // The box never takes the keyboard focus, so typed keys keep reaching the window and its note
    // player.
    checkAuto_->setFocusPolicy(Qt::NoFocus);

    grid_ = new TemplateGridCont(family_.family, this);
    grid_->setGeometry(6, kListTop, 321, kListDesignHeight);
    // The list stays hidden until refreshList finds templates in its collection.
    grid_->hide();

    butSend_ = button("ButSend", { 339, 258, 63, 18 }, nullptr);

    buildMenus();
    grid_->GetCaption = [this](int row, int column) { return GetCaption(row, column); };
    // Selecting a row sends the template at once only while AutoSend is on.
    grid_->ValueChanged = [this](int) {
        if (AutoSend)
            Send();
    };
    connect(checkAuto_, &QCheckBox::clicked, this,
        [this] { HandlerGuard::run("Auto Send", [this] { CheckAuto_Action(); }); });
}

// A missing or unusable template gives every column an empty caption. Columns 0 to 2 are the same
// in every family, with 1-based numbers. Sequencer lists leave columns 3 and 4 empty, and Filter
// lists show the route and the serial/parallel mix there. Arp lists prefix their two texts with
// "*" when the arpeggiator is off; both of those are star columns, so the list strips the star and
// dims them.
QString TemplateWindow::GetCaption(int row, int column) const
{
    const std::shared_ptr<TZ_program> t = Seq_Module::templateAt(family_.family, row);
    if (!t || !t->OK())
        return {};
    switch (column) {
    case 0:
        return QString::number(row + 1);
    case 1:
        return latin1(t->Name());
    case 2:
        return latin1(t->Category());
    default:
        break;
    }
    if (column > 4 || family_.family == Family::Sequencer)
        return {};
    if (family_.family == Family::Filter)
        return latin1(column == 3 ? t->Filter_Route() : t->Filter_SerParMix());
    // A template whose arpeggiator is off shows its texts dimmed.
    const QString off = t->Arp_ON() ? QString() : QStringLiteral("*");
    if (column == 3)
        return off + latin1(t->Arp_Tempo()) + QLatin1Char(' ') + latin1(t->Arp_ClockDiv());
    return off + latin1(t->Arp_Mode());
}

void TemplateWindow::refreshList()
{
    grid_->setVisible();
}

// The list height is snapped to whole 46-px rows below kListTop: a window 100 px taller than
// kListTop gets 2 rows, 92 px. A negative count becomes 0. The list is hidden first, and
// refreshList shows it again only if templates exist. The Send button's bottom edge then lines up
// with the list's bottom edge.
void TemplateWindow::ResizeMe()
{
    grid_->hide();
    const int rowHeight = TemplateListModel::kRowHeight;
    const int rows = static_cast<int>(static_cast<double>(height() - kListTop) / static_cast<double>(rowHeight));
    const int listHeight = rowHeight * std::max(rows, 0);
    grid_->setGeometry(grid_->x(), grid_->y(), grid_->width(), listHeight);
    refreshList();
    butSend_->move(butSend_->x(), grid_->y() + listHeight - butSend_->height());
}

void TemplateWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The design layout holds until the user first changes the height.
    if (!event->oldSize().isValid() || event->oldSize().height() == event->size().height())
        return;
    HandlerGuard::run("template window resize", [this] { ResizeMe(); });
}

void TemplateWindow::paintEvent(QPaintEvent*)
{
    HandlerGuard::run("template window paint", [this] {
        QPainter g(this);
        Declaration_Module::MakeBackGround(g, Back_Module::ParGBack, width(), height());
        g.setPen(QColor::fromRgb(kLabelColour));
        g.setFont(PixelFont::system(kLabelSize));
        // The label starts 20 px right of the check box, with its baseline 12 px below the box's
        // top.
        PixelFont::drawAtBaseline(g, checkAuto_->x() + 20, checkAuto_->y() + 12, QStringLiteral("Auto Send"));
    });
}

// While the application runs, closing only hides the window, which keeps the window and its list;
// at quit the close goes ahead.
bool TemplateWindow::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    hide();
    return true;
}

void TemplateWindow::closeEvent(QCloseEvent* event)
{
    bool cancelled = false;
    HandlerGuard::run("template window close", [&] { cancelled = Event_CancelClose(Migration_Module::QUITED); });
    // At quit the store was written by the quit sequence already.
    if (cancelled)
        event->ignore();
    else
        event->accept();
}

void TemplateWindow::keyPressEvent(QKeyEvent* event)
{
    // Typed keys play notes and stay unhandled, so the platform goes on with
    // them.
    const QString text = event->text();
    if (!text.isEmpty())
        HandlerGuard::run("template window key", [&] { NotePlayerHooks::playNoteOn(text.toStdString()); });
    event->ignore();
}

void TemplateWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // On activation no control holds the focus: typed keys reach the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus(Qt::ActiveWindowFocusReason);
}
