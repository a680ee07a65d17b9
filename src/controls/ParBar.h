#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <cstdint>
#include <map>

class HorScrollClass;
class ZubBut;

// The page bar under the program display: the "BANKS", "VOICE",
// "SEQUENCER" and "GLOBAL" buttons, whose command codes take the main window
// to its bank, voice, sequencer and global settings pages through the command
// router. Its page scroller is created hidden and stays hidden; moved from
// code it would click the button of its position.
//
// The bar keeps no state: no button marks the page shown.
class ParBar : public DrawnCanvas {
public:
    // The bar's own layout; its holder gives it its size.
    static constexpr int kLayoutWidth = 1282;
    static constexpr int kLayoutHeight = 17;
    static constexpr int kButtonHeight = 17;
    // Command codes of the router.
    static constexpr std::int64_t kBanksCommand = 99;
    static constexpr std::int64_t kVoiceCommand = 1000;
    static constexpr std::int64_t kSequencerCommand = 991;
    static constexpr std::int64_t kGlobalCommand = 106;
    // Indexes of the button array.
    static constexpr std::int64_t kVoiceButton = 0;
    static constexpr std::int64_t kSequencerButton = 5;
    static constexpr std::int64_t kGlobalButton = 6;
    // The voice page, as the main window numbers its pages.
    static constexpr std::int64_t kVoicePage = 2;
    // The scroller reaches the bar's right edge only when that leaves it
    // longer than this.
    static constexpr int kLeastScrollerWidth = 16;

    explicit ParBar(QWidget* parent = nullptr);

    // The button of that index in the array (0, 5 and 6), or null.
    ZubBut* BUT(std::int64_t index) const;
    ZubBut* BUTB() const { return banks_; }
    HorScrollClass* HorScr() const { return scroller_; }

    // The scroller moved: the voice page comes in front first if it is not,
    // then the button of the scroller's position is clicked, if there is one.
    void HorScr_Changed();

    void Event_Open() override;
    void Event_Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ZubBut* addButton(std::int64_t index, int left, int width);

    ZubBut* banks_ = nullptr;
    std::map<std::int64_t, ZubBut*> buttons_;
    HorScrollClass* scroller_ = nullptr;
};
