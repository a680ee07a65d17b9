#pragma once

#include "FakeTickClock.h"

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class TZ_program;
class ZubGridCont;

namespace GridTestSupport {

// Mouse events as the framework delivers them, with the modifiers held.
void press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void drag(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void release(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void move(QWidget& widget, QPoint at);
// One wheel notch as the framework reports it (negative: turned towards the
// user); answers whether the widget used it.
bool wheel(QWidget& widget, int angleDeltaY, QPoint at = { 5, 5 });
// One key press; answers whether the widget used it.
bool key(QWidget& widget, int qtKey, const QString& text = {});

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget);
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Lets the event loop deliver what is pending (repaints among it).
void settle();

// A program with a whole image: its name, category, arpeggiator switch,
// tempo and two effect types.
std::shared_ptr<TZ_program> program(const char* name, std::int64_t category = 0, bool arpeggiator = false,
    int tempo = 120, int effect1 = 0, int effect2 = 0);

// The owner of a picker grid as the morpher and genetics pages are: column 0
// the place of the row's program, column 1 a name made from it, column 2 a
// category text; every ValueChanged recorded.
struct GridOwner {
    explicit GridOwner(ZubGridCont& grid);
    static QString nameOf(std::int64_t bank, std::int64_t program);
    std::vector<int> changes;
    int doubleClicks = 0;
};

// Fills a grid with `rows` rows of bank 0 (programs beyond 98 go on counting)
// the way the fill operations do, and resets it.
void fillRows(ZubGridCont& grid, int rows);

// A tick clock that moves a second forward before each press, so that no two
// presses make a double click unless a test wants one.
class PressClock {
public:
    FakeTickClock clock { 1000000 };
    void apart() { clock.advance(1000); }
};

} // namespace GridTestSupport
