/*
 * Support code for the grid tests that drives widgets with synthetic input and builds test data
 * for ZubGridCont. The input helpers deliver events through QApplication::sendEvent, so each event
 * is handled before the helper returns; the wheel and key helpers report whether it was accepted.
 * GridOwner answers the grid's caption requests from the parallel BN and PR lists that fillRows
 * fills, and it records value changes and double clicks. Programs are built on a zeroed image of
 * the layout's full size.
 */
#include "GridTestSupport.h"

#include "model/ProgramImageLayout.h"
#include "model/ProgramPlaceTexts.h"
#include "model/TZ_program.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace GridTestSupport {

namespace {

void mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers)
{
    // The held buttons are given apart from the button that changed: a press holds the pressed
    // button, a release holds none, and a drag keeps the button held.
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void press(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    mouse(widget, QEvent::MouseButtonPress, at, button, button, modifiers);
}

void drag(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    mouse(widget, QEvent::MouseMove, at, Qt::NoButton, button, Qt::NoModifier);
}

void release(QWidget& widget, QPoint at, Qt::MouseButton button)
{
    mouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
}

void move(QWidget& widget, QPoint at)
{
    mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

bool wheel(QWidget& widget, int angleDeltaY, QPoint at)
{
    QWheelEvent event(QPointF(at), widget.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // Acceptance is cleared before sending, so the result shows whether the widget itself accepted
    // the wheel rather than the event's initial state.
    event.setAccepted(false);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

bool key(QWidget& widget, int qtKey, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &event);
    // Returns the event's acceptance as it stands after dispatch.
    return event.isAccepted();
}

PaintCounter::PaintCounter(QWidget& widget)
    : QObject(&widget)
{
    // The counter is parented to the widget, so it is deleted along with it.
    widget.installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++count;
    // Returning false lets every event, paints included, go on to the widget.
    return false;
}

void settle()
{
    // Several passes are made so that events posted while earlier ones were handled are delivered
    // too.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

std::shared_ptr<TZ_program> program(
    const char* name, std::int64_t category, bool arpeggiator, int tempo, int effect1, int effect2)
{
    constexpr std::size_t kEffect1Byte = 44;
    constexpr std::size_t kEffect2Byte = 45;
    auto p = std::make_shared<TZ_program>();
    p->SetData(TZ_program::Image(ProgramImageLayout::kImageSize, 0));
    p->SetNameA(name);
    p->SetCat(category);
    p->image()[ProgramImageLayout::kArpeggiatorOnByte] = arpeggiator ? 1 : 0;
    // Each value is stored as one byte, so tempo and effect numbers outside 0 to 255 wrap modulo
    // 256.
    p->image()[ProgramImageLayout::kTempoByte] = static_cast<std::uint8_t>(tempo);
    p->image()[kEffect1Byte] = static_cast<std::uint8_t>(effect1);
    p->image()[kEffect2Byte] = static_cast<std::uint8_t>(effect2);
    return p;
}

GridOwner::GridOwner(ZubGridCont& grid)
{
    // The hooks capture grid by reference and this by pointer, so both the grid and the owner must
    // outlive any call to them.
    grid.GetCaption = [&grid](int row, int column) -> QString {
        const auto r = static_cast<std::size_t>(row);
        // A row beyond either list gives an empty caption instead of indexing out of range.
        if (r >= grid.BN.size() || r >= grid.PR.size())
            return {};
        switch (column) {
        case 0:
            return QString::fromStdString(Vozavor_DI1_Module::FormatPrg(grid.BN[r], grid.PR[r]));
        case 1:
            return nameOf(grid.BN[r], grid.PR[r]);
        case 2:
            return QStringLiteral("Soft Lead");
        default:
            return {};
        }
    };
    grid.ValueChanged = [this](int row) { changes.push_back(row); };
    grid.mouse_DoubleClick = [this] { ++doubleClicks; };
}

QString GridOwner::nameOf(std::int64_t bank, std::int64_t program)
{
    static const char* const kNames[] = { "Velvet Pad", "Acid Line", "Glass Bells", "Dusty Keys", "Warm Strings",
        "Sub Pulse", "Brass Stab", "Noise Sweep" };
    // The same bank and program always give the same name. For example, bank 0, program 9 gives (0
    // + 9) % 8 = 1, which is Acid Line.
    return QString::fromLatin1(kNames[(bank * 99 + program) % 8]);
}

void fillRows(ZubGridCont& grid, int rows)
{
    grid.BN.clear();
    grid.PR.clear();
    // The rows are programs 0 to rows - 1, all in bank 0.
    for (int r = 0; r < rows; ++r) {
        grid.BN.push_back(0);
        grid.PR.push_back(r);
    }
    // Rows is taken from the lists before ResetTopIndex runs.
    grid.Rows = static_cast<int>(grid.PR.size());
    grid.ResetTopIndex();
}

} // namespace GridTestSupport
