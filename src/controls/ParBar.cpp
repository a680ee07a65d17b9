/*
 * Lays out the page bar: a banks button and three indexed page buttons at the left, and a hidden
 * horizontal scroller at the right. Each change of the scroller clicks the button whose index
 * matches its value. The constructor places everything at fixed coordinates; Event_Open then gives
 * each button its command, style and caption. A resize stretches the scroller toward the bar's
 * right edge.
 */
#include "controls/ParBar.h"

#include "base/Prefer_Module.h"
#include "controls/PanelHooks.h"
#include "platform/HandlerGuard.h"
#include "widgets/HorScrollClass.h"
#include "widgets/ZubBut.h"

namespace {

struct Place {
    int left;
    int width;
};

constexpr Place kBanksPlace { 0, 52 };
constexpr Place kVoicePlace { 53, 52 };
constexpr Place kSequencerPlace { 106, 76 };
constexpr Place kGlobalPlace { 183, 55 };

constexpr int kScrollerLeft = 669;
constexpr int kScrollerWidth = 209;
constexpr int kScrollerHeight = 15;
constexpr int kScrollerMax = 7;
constexpr int kScrollerLargeChange = 2;

int buttonStyle()
{
    return static_cast<int>(Prefer_Module::ButStyle_app);
}

} // namespace

ParBar::ParBar(QWidget* parent)
    : DrawnCanvas(parent)
{
    resize(kLayoutWidth, kLayoutHeight);
    // The banks button is kept apart from buttons_, so BUT and the scroller never reach it.
    banks_ = new ZubBut(this);
    banks_->setBounds(kBanksPlace.left, 0, kBanksPlace.width, kButtonHeight);
    addButton(kVoiceButton, kVoicePlace.left, kVoicePlace.width);
    addButton(kSequencerButton, kSequencerPlace.left, kSequencerPlace.width);
    addButton(kGlobalButton, kGlobalPlace.left, kGlobalPlace.width);

    scroller_ = new HorScrollClass(this);
    scroller_->setGeometry(kScrollerLeft, 0, kScrollerWidth, kScrollerHeight);
    scroller_->Value = 0;
    scroller_->Max = kScrollerMax;
    scroller_->Orient = 1;
    scroller_->LargeChange = kScrollerLargeChange;
    scroller_->setVisible(false);
    // The scroller starts hidden, with positions 0..7 and a large step of 2.
    scroller_->Changed = [this] { HorScr_Changed(); };
}

ZubBut* ParBar::addButton(std::int64_t index, int left, int width)
{
    auto* button = new ZubBut(this);
    button->Index = index;
    button->setBounds(left, 0, width, kButtonHeight);
    // Adding a second button with an index already in use replaces the first one in the map.
    buttons_[index] = button;
    return button;
}

ZubBut* ParBar::BUT(std::int64_t index) const
{
    const auto found = buttons_.find(index);
    return found == buttons_.end() ? nullptr : found->second;
}

void ParBar::Event_Open()
{
    // BUT gives null for an index with no button; all three indices used here are added in the
    // constructor.
    BUT(kVoiceButton)->SetMe(QString(), kVoiceCommand, buttonStyle());
    BUT(kSequencerButton)->SetMe(QString(), kSequencerCommand, buttonStyle());
    BUT(kVoiceButton)->SetCaption(QStringLiteral("VOICE"));
    BUT(kSequencerButton)->SetCaption(QStringLiteral("SEQUENCER"));
    BUTB()->SetMe(QStringLiteral("BANKS"), kBanksCommand, buttonStyle());
    BUT(kGlobalButton)->SetMe(QString(), kGlobalCommand, buttonStyle());
    BUT(kGlobalButton)->SetCaption(QStringLiteral("GLOBAL"));
}

void ParBar::Event_Resized()
{
    // The scroller stretches to the right edge only when that leaves it wider than
    // kLeastScrollerWidth; otherwise it keeps its width.
    const int room = width() - scroller_->x();
    if (room > kLeastScrollerWidth) {
        scroller_->resize(room, scroller_->height());
    }
}

void ParBar::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    HandlerGuard::run("page bar resize", [this] { Event_Resized(); });
}

void ParBar::HorScr_Changed()
{
    if (!PanelHooks::isVoicePageVisible()) {
        PanelHooks::OrganizeEdit(kVoicePage);
    }
    // The value picks the button with the same Index: for example, Value 3 clicks button 3 if one
    // was added, and a value with no button does nothing.
    if (ZubBut* button = BUT(scroller_->Value)) {
        button->Clicked();
    }
}
