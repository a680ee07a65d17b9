/*
 * Builds the preferences window in code and hands out one window at a time through a guarded
 * pointer. The constructor makes a single tab page holding two caption and combo pairs and an OK
 * button. A choice travels from a combo's index change through ECcom_Change into Pref_Control
 * entries 0 and 1. Each activation reads those entries back into the combos with their signals
 * blocked. Widgets on the page are sized in the constructor but moved only when the window is
 * shown. Closing clears the pointer and schedules deletion, so the next PrefWin() makes a fresh
 * window.
 */
#include "app/PrefWin.h"

#include "base/Pref_Module.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The window PrefWin() hands out. QPointer turns null by itself once that window is destroyed, and
// closeEvent and the destructor clear it as well, so a closed window is never handed out again.
QPointer<PrefWinWindow> instance;

constexpr int kTextPixelSize = 12;
// The longest row fits the combo box only a pixel size smaller.
constexpr int kRowPixelSize = 11;
constexpr QRect kTabPanel1 { 20, 14, 452, 269 };
constexpr QRect kPushButton1 { 361, 284, 80, 22 };
// In window coordinates, although they lie on the tab's page.
constexpr std::array<QRect, 2> kCaptions { QRect(43, 79, 201, 20), QRect(43, 111, 201, 20) };
constexpr std::array<QRect, 2> kCombos { QRect(256, 79, 202, 20), QRect(256, 111, 202, 20) };

// Turns a combo index into an array position. A negative index wraps to a huge value, so the at()
// lookups below throw std::out_of_range for it, just as they do for 2 or more.
std::size_t slot(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

PrefWinWindow::PrefWinWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QLatin1String(kTitle));
    setFixedSize(kSize);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    const QFont font = PixelFont::system(kTextPixelSize);

    tabPanel1_ = new QTabWidget(this);
    tabPanel1_->setGeometry(kTabPanel1);
    // The page has no layout; its children are placed by hand in placeOnPage once the window is
    // shown.
    page_ = new QWidget;
    tabPanel1_->addTab(page_, QLatin1String(kTabCaption));

    const std::array<QString, 2> captions { QLatin1String(kWheelCaption), QLatin1String(kKnobCaption) };
    QStringList wheelRows;
    for (const char* row : kWheelRows)
        wheelRows.append(QLatin1String(row));
    QStringList knobRows;
    for (const char* row : kKnobRows)
        knobRows.append(QLatin1String(row));
    const std::array<QStringList, 2> rows { wheelRows, knobRows };

    for (int index = 0; index < 2; ++index) {
        QLabel* caption = new QLabel(captions[slot(index)], page_);
        // Only the size is set here, because the rectangle's position is in window coordinates and
        // must wait for placeOnPage.
        caption->resize(kCaptions[slot(index)].size());
        caption->setFont(font);
        captions_[slot(index)] = caption;

        auto* combo = new QComboBox(page_);
        combo->resize(kCombos[slot(index)].size());
        combo->setFont(PixelFont::system(kRowPixelSize));
        // Typed text picks a row only when it is one; it never becomes a row.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(rows[slot(index)]);
        // The connect below comes after this call, so this starting row stores nothing;
        // Event_Activate replaces it with the stored value.
        combo->setCurrentIndex(0);
        // The index is captured by value, so each combo's handler stores into its own entry. The
        // row is scrolled back to its start only after the store.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, index] {
            HandlerGuard::run("Preferences choice", [this, index] { ECcom_Change(index); });
            showRowFromItsStart(index);
        });
        ecCom_[slot(index)] = combo;
    }

    pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    pushButton1_->setGeometry(kPushButton1);
    pushButton1_->setFont(font);
    connect(pushButton1_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("Preferences OK", [this] { PushButton1_Action(); }); });
}

PrefWinWindow::~PrefWinWindow()
{
    if (instance == this)
        instance = nullptr;
}

bool PrefWinWindow::exists()
{
    return !instance.isNull();
}

// Deleting a null pointer does nothing, so discard with no window has no effect.
void PrefWinWindow::discard()
{
    delete instance.data();
    instance = nullptr;
}

void PrefWinWindow::showWindow()
{
    // PrefWin() creates the window if none exists. Raising and activating it lets changeEvent run
    // Event_Activate, which refreshes the combos.
    PrefWinWindow& window = PrefWin();
    window.show();
    window.raise();
    window.activateWindow();
}

QComboBox& PrefWinWindow::ECcom(int index) const
{
    return *ecCom_.at(slot(index));
}

void PrefWinWindow::Event_Activate()
{
    const std::int64_t wheel = Pref_Module::Pref_Control[kWheelEntry];
    const std::int64_t knob = Pref_Module::Pref_Control[kKnobEntry];
    // The blockers last to the end of the function, so both showRowFromItsStart calls also run
    // with signals blocked.
    const QSignalBlocker wheelQuiet(ecCom_[kWheelEntry]);
    const QSignalBlocker knobQuiet(ecCom_[kKnobEntry]);
    // Any wheel value other than the first step shows the second row: 1 shows row 0, while -1 or 0
    // shows row 1.
    ecCom_[kWheelEntry]->setCurrentIndex(wheel == kWheelSteps[0] ? 0 : 1);
    // A drag mode with no row (from a hand-edited file) shows none.
    const bool isRow = knob >= 0 && knob < static_cast<std::int64_t>(kKnobRows.size());
    ecCom_[kKnobEntry]->setCurrentIndex(isRow ? static_cast<int>(knob) : -1);
    showRowFromItsStart(kWheelEntry);
    showRowFromItsStart(kKnobEntry);
}

void PrefWinWindow::showRowFromItsStart(int index)
{
    if (QLineEdit* text = ecCom_.at(slot(index))->lineEdit())
        text->setCursorPosition(0);
}

void PrefWinWindow::ECcom_Change(int index)
{
    // An index of -1, as left by Event_Activate for a drag mode with no row, keeps the entry as it
    // is.
    const int row = ecCom_.at(slot(index))->currentIndex();
    if (row < 0)
        return;
    // A knob row is stored as its own index (0, 1 or 2). Wheel rows map through kWheelSteps, so
    // row 0 stores 1 and row 1 stores -1.
    std::int64_t value = row;
    if (index == kWheelEntry)
        value = row == 0 ? kWheelSteps[0] : kWheelSteps[1];
    Pref_Module::Pref_Control[slot(index)] = value;
}

void PrefWinWindow::PushButton1_Action()
{
    close();
}

void PrefWinWindow::placeOnPage()
{
    // origin is the page's top-left in window coordinates, and subtracting it gives page
    // positions. With an origin of (24, 40), the first combo would move to (232, 39).
    const QPoint origin = page_->mapTo(this, QPoint(0, 0));
    for (std::size_t index = 0; index < 2; ++index) {
        captions_[index]->move(kCaptions[index].topLeft() - origin);
        ecCom_[index]->move(kCombos[index].topLeft() - origin);
    }
}

void PrefWinWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only gaining activation refreshes the combos; losing it is ignored.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerGuard::run("Preferences activation", [this] { Event_Activate(); });
}

void PrefWinWindow::closeEvent(QCloseEvent* event)
{
    // Closing saves nothing: the values wait in memory for the quit sequence.
    event->accept();
    // Clearing instance before the deferred deletion runs lets PrefWin() build a new window at
    // once instead of returning this closing one.
    if (instance == this)
        instance = nullptr;
    deleteLater();
}

void PrefWinWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // This runs after the base show handling, so the tab widget has laid out its page and mapTo
    // returns the page's real offset.
    placeOnPage();
}

PrefWinWindow& PrefWin()
{
    // Creates a window with no parent, which lives until it is closed or discarded.
    if (instance.isNull())
        instance = new PrefWinWindow();
    return *instance;
}
