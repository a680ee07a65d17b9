#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QRect>
#include <cstdint>
#include <map>

class Group_Class;
class MIDIIndicator;
class OnlineStatusTimer;
class OLEDClass;
class OnLineClass;
class ParBar;
class QTimer;

// The strip across the top of the main window, 112 px high, that stays
// while the pages below it change: the program display with the page bar
// under it, the connection status and the MIDI lamps above them, and the
// CLOCK, ARPEGGIATOR, SEQUENCER and MISCELLANEOUS group panels, always shown.
//
// The main window creates it as a child, opens it with its window (the
// groups are placed and shown when it opens) and gives it its bounds with
// setBounds on every layout pass. It owns the online status timer, which
// the online test arms, for the whole run.
class TopFrame : public DrawnCanvas {
public:
    static constexpr int kHeight = 112;
    // The frame's own layout.
    static constexpr int kLayoutWidth = 1000;
    // The frame is at most this wide, centred in a wider window.
    static constexpr int kMostWidth = 1110;
    // The groups stand side by side from here.
    static constexpr int kGroupsLeft = 270;
    static constexpr int kGroupsTop = 14;
    static constexpr int kProgramDisplayTop = 15;
    // The invisible logo keeps this much room at the right.
    static constexpr int kLogoLeast = 670;
    static constexpr int kLogoRightRoom = 20;

    explicit TopFrame(QWidget* parent = nullptr);
    ~TopFrame() override;

    // The factor last passed to ScaleMe.
    float ScaleWN = 0.0F;

    OLEDClass* OLED() const { return oled_; }
    ParBar* ParamBar() const { return bar_; }
    // The group panel of that number (15, 17, 18, 19), or null.
    Group_Class* ParGroupA(std::int64_t index) const;
    QWidget* Logo() const { return logo_; }
    MIDIIndicator* M_INDI() const { return lamps_; }
    QTimer* TimerONLINE() const;
    OnLineClass* STAT_OnLine() const { return onlineLabel_; }

    // A new factor goes on to the program display; the same one does
    // nothing.
    void ScaleMe(float factor);
    // Sets left, top, width and height in that order, each only when it
    // differs.
    void setBounds(int left, int top, int width, int height);
    // The online timer ran out: the status label repaints.
    void TimerONLINE_Action();
    void Event_Resized();

    // The bounds the main window's layout gives the frame: the edit area
    // while it is at most 1110 px wide, else 1110 px centred in the window.
    static QRect boundsInWindow(int editLeft, int editWidth, int windowWidth);

    void Event_Open() override;

protected:
    void Event_Paint(QPainter& g) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Group_Class* addGroup(std::int64_t group, const QRect& layout);

    OLEDClass* oled_ = nullptr;
    ParBar* bar_ = nullptr;
    std::map<std::int64_t, Group_Class*> groups_;
    QWidget* logo_ = nullptr;
    MIDIIndicator* lamps_ = nullptr;
    OnLineClass* onlineLabel_ = nullptr;
    OnlineStatusTimer* onlineTimer_ = nullptr;
};
