#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>

class GroupPrgClass;
class OLEDClass;
class OneShotTimer;
class PM_lock_Class;
class PatchMakerSelector;
class QLabel;
class Single_Class;
class TZ_program;
class ZubBut;

// The "Patch Maker" window: the user assembles the edit buffer from the
// voice of one bank program and the parameter sections of others. Each of
// twenty source selectors names a bank program; a choice on a section
// selector copies that section of the program into the edit buffer at once,
// and a choice on the voice selector copies the whole voice (name and
// category stay) and sets every section selector to the same program. The
// edit buffer goes to the instrument as one dump 200 ms after the last choice
// of a burst, and then shows in the editor. Three value controls edit the
// volume, the arpeggiator switch and the BPM like the editor's own knobs;
// their locks keep those values across a replacement. The window writes the
// edit buffer or adds it to the library. Typed keys play notes.
//
// There is at most one window, reached through PatchMaker(). Closing it sends
// a pending change first, then discards it with all its state.
class PatchMakerWindow : public DrawnCanvas {
public:
    static constexpr int kWidth = 719;
    static constexpr int kHeight = 491;
    static constexpr int kSelectors = 20;
    static constexpr int kVoiceSelector = 0;
    static constexpr int kSpareSelector = 19;
    static constexpr std::int64_t kVoiceCode = 0;
    static constexpr int kSendDelayMs = 200;
    // The status strip and where its piece of the background comes from.
    static constexpr QRect kStrip { 110, 92, 624, 14 };
    static constexpr QRgb kStatusColour = 0xE5E5E5;
    static constexpr int kStatusTextSize = 12;
    static constexpr int kStatusX = 2;
    static constexpr int kStatusBaseline = 10;

    enum Button { kClose = 0, kWrite = 1, kAddToLibrary = 2, kButtons = 3 };

    static bool exists();
    // Shows the window (made first when there is none), not modal, in front.
    static void showPatchMaker();
    // Deletes the window at once, sending nothing; for the end of a test.
    static void discard();

    ~PatchMakerWindow() override;

    // The last status text.
    QString Stat_Caption;
    // The status strip, drawn at kStrip's place.
    QImage StatPic;

    // Selector 0..19; null for any other index.
    PatchMakerSelector* GroupPrgA(std::int64_t index) const;
    QLabel& STL() const { return *stl_; }
    // The caption beside section selector 1..19; null for any other index.
    QLabel* LayerLab(std::int64_t selector) const;
    OneShotTimer& TimerSend() const { return *timerSend_; }
    QLabel& StatH() const { return *statH_; }
    // Button 0 "CLOSE", 1 "WRITE", 2 "ADD TO LIBRARY"; null for any other.
    ZubBut* ButF(std::int64_t index) const;
    OLEDClass& OLED() const { return *oled_; }
    Single_Class& VOLX() const { return *volx_; }
    PM_lock_Class& VOLX_L() const { return *volxL_; }
    Single_Class& ARPX() const { return *arpx_; }
    PM_lock_Class& ARPX_L() const { return *arpxL_; }
    Single_Class& BPMX() const { return *bpmx_; }
    PM_lock_Class& BPMX_L() const { return *bpmxL_; }

    void GroupPrgA_Changed(GroupPrgClass& sender);
    void GroupPrgA_MouseEnter(GroupPrgClass& sender);
    void GroupPrgA_MouseExit(GroupPrgClass& sender);
    // The timer's shot: the edit buffer goes out whole, then the locks put
    // their kept values back.
    void TimerSend_Action();
    void ButF_OpenMe(ZubBut& sender);
    void ButF_Changed(ZubBut& sender);
    // Each time the window comes to the front: the display and the value
    // controls show the edit buffer as the editor does, and keys come here.
    void Event_Activate();

    void ShowMe();
    // Keeps the text and draws it on a fresh piece of the background.
    void Stat(const QString& text);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_KeyDown(const QString& key) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PatchMakerWindow();
    friend PatchMakerWindow& PatchMaker();

    void Layout();
    void CreateControls();
    void createSelectors();
    void createButtons();
    void createValueControls();
    // The strip's background: the piece of the panel it covers.
    void paintStripBackground();

    std::array<PatchMakerSelector*, kSelectors> selectors_ {};
    std::array<QLabel*, kSelectors> labels_ {};
    std::array<ZubBut*, kButtons> buttons_ {};
    QLabel* stl_ = nullptr;
    QLabel* statH_ = nullptr;
    OLEDClass* oled_ = nullptr;
    Single_Class* volx_ = nullptr;
    Single_Class* arpx_ = nullptr;
    Single_Class* bpmx_ = nullptr;
    PM_lock_Class* volxL_ = nullptr;
    PM_lock_Class* arpxL_ = nullptr;
    PM_lock_Class* bpmxL_ = nullptr;
    OneShotTimer* timerSend_ = nullptr;
};

// The one patch maker window, made and opened when there is none.
PatchMakerWindow& PatchMaker();
