#pragma once

#include "model/SequencerPageControls.h"
#include "model/StepUndoLink.h"
#include "platform/widgets/DrawnCanvas.h"
#include "sequencer/SqS_CapSlew_control.h"
#include "sequencer/SqS_CapTie_control.h"
#include "sequencer/SqS_CapVel_Control.h"
#include "sequencer/SqS_Hor_Control.h"
#include "sequencer/SqS_Mode_Control.h"
#include "sequencer/SqS_Surface_Control.h"
#include "sequencer/SqS_Velocity_Control.h"

#include <QLabel>
#include <QScrollBar>
#include <cstdint>
#include <memory>

class Group_Class;
class HorScrollClass;
class NoteVelCntr;
class RecWarn;
class RecordingNoticeLink;
class SqS_Ver_Control;
class ZubBut;

// Page 5 of the main window: the edit buffer's sequence as a piano roll
// (note grid, step ruler, note list, two scroll bars) with the velocity
// lane, the velocity, tie and slew rows below it and the length group, the
// length scroller and "FUNCTIONS" along the top.
//
// The page owns no data. It lays its controls out for its size, keeps grid,
// ruler, list, lane, rows and scroll bars on one step and note row whatever
// scrolls them, relays a velocity change to the velocity row and the grid,
// turns a velocity-row click into a rest toggle and the length scroller into
// a length edit, and hands typed keys to the note player. The program's
// refresh reaches its controls through the editor surface, the sequencer
// undo stack the page as step undo target, and the received-parameter drain
// the page's recording notice.
class SeqEditCon : public DrawnCanvas, public SequencerPageControls, public StepUndoLink {
public:
    static constexpr int kCreatedWidth = 1000;
    static constexpr int kCreatedHeight = 600;
    static constexpr std::int64_t kLengthGroup = 99;
    static constexpr int kSliderTMinimum = 7;

    explicit SeqEditCon(QWidget* parent = nullptr);
    ~SeqEditCon() override;
    SeqEditCon(const SeqEditCon&) = delete;
    SeqEditCon& operator=(const SeqEditCon&) = delete;

    // The page's named controls.
    SqS_Surface_Control* SqS_Surf() override { return surf_; }
    QScrollBar* SliderL() const { return sliderL_; }
    QScrollBar* SliderT() const { return sliderT_; }
    SqS_Velocity_Control* SqS_Vel() override { return vel_; }
    SqS_CapVel_Control* SqS_CapV() override { return capV_; }
    NoteVelCntr* NVC() const { return nvc_; }
    SqS_CapSlew_control* SqS_CapS() override { return capS_; }
    QLabel* LabC_Slew() const { return labSlew_; }
    QLabel* LabC_Vel() const { return labVel_; }
    Group_Class* GroupSeq(std::int64_t index) const { return index == kLengthGroup ? groupSeq_ : nullptr; }
    QLabel* StaticText1() const { return staticText1_; }
    HorScrollClass* lengthScroller() const { return scrLen_; }
    SqS_Ver_Control* SVC() const { return svc_; }
    SqS_Hor_Control* SHC() override { return shc_; }
    SqS_Mode_Control* SMC() const { return smc_; }
    QLabel* LabC_Tie() const { return labTie_; }
    SqS_CapTie_control* SqS_CapT() override { return capT_; }
    ZubBut* SeqFunctions() const { return seqFunctions_; }

    // The program's refresh reaches the scroller and the length group
    // through these.
    SequencerControls::LengthScroller* ScrLen() override { return &scrollerLink_; }
    SequencerControls::LengthGroup* GroupSeq() override { return &groupLink_; }

    // Lays the controls out for the page's size.
    void SetSize();
    // Redraws the page from the edit buffer, brings the first step's note
    // into view and shows the page.
    void ShowMe();
    // Changes only what differs, then lays out in any case.
    void setBounds(int left, int top, int width, int height);

    // Handlers of the controls' events.
    void SqS_Surf_SetMaxArea(std::int64_t maxLeft, std::int64_t maxTop);
    void SqS_Surf_PositionChanged(std::int64_t step, std::int64_t top);
    void SqS_Surf_WheelScroll(std::int64_t rows);
    void SliderL_ValueChanged();
    void SliderT_ValueChanged();
    void SqS_Vel_ValueChanged(std::int64_t step, std::int64_t velocity);
    void SqS_CapV_ValueChanged(std::int64_t step);
    void ScrLen_Changed();
    // Shows the one "Sequencer Functions" window, made when there is none.
    void SeqFunctions_Changed();

    // The recording notice, installed while the page exists.
    RecWarn& recordingNotice() { return *recWarn_; }

    // Step undo target: the edit buffer's readers, the grid's and the
    // lane's and rows' setters with sending on.
    std::int64_t get_Value_Note(std::int64_t step) override;
    std::int64_t get_Value_Vel(std::int64_t step) override;
    std::int64_t get_Value_Slew(std::int64_t step) override;
    std::int64_t get_Value_Tie(std::int64_t step) override;
    void setNote(std::int64_t step, std::int64_t note) override;
    void setVelocity(std::int64_t step, std::int64_t velocity) override;
    void setSlew(std::int64_t step, std::int64_t slew) override;
    void setTie(std::int64_t step, std::int64_t tie) override;

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_KeyDown(const QString& key) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ScrollerLink : SequencerControls::LengthScroller {
        SeqEditCon* page = nullptr;
        void SetPosition(std::int64_t position) override;
    };
    struct GroupLink : SequencerControls::LengthGroup {
        SeqEditCon* page = nullptr;
        void Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send) override;
    };

    // Sets a scroll bar's value without raising its handler.
    static void setQuietly(QScrollBar* bar, int value);

    SqS_Surface_Control* surf_;
    QScrollBar* sliderL_;
    QScrollBar* sliderT_;
    SqS_Velocity_Control* vel_;
    SqS_CapVel_Control* capV_;
    NoteVelCntr* nvc_;
    SqS_CapSlew_control* capS_;
    QLabel* labSlew_;
    QLabel* labVel_;
    Group_Class* groupSeq_;
    QLabel* staticText1_;
    HorScrollClass* scrLen_;
    SqS_Ver_Control* svc_;
    SqS_Hor_Control* shc_;
    SqS_Mode_Control* smc_;
    QLabel* labTie_;
    SqS_CapTie_control* capT_;
    ZubBut* seqFunctions_;
    ScrollerLink scrollerLink_;
    GroupLink groupLink_;
    StepUndoLink* previousUndoTarget_ = nullptr;
    std::unique_ptr<RecWarn> recWarn_;
    RecordingNoticeLink* previousNotice_ = nullptr;
};
