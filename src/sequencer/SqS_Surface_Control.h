#pragma once

#include "model/SequencerPageControls.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

// The note grid: the edit buffer's 64 steps as 30-px columns and the 128
// notes as 10-px rows (note 127 on top), each note a bar from its root
// across its tied steps in its root's row, coloured by the root's velocity.
//
// A press on a step without a note creates one and a drag sets its pitch; a
// second press on the very same pixel deletes the note there; a press on a
// note's right end and a release over another column move the note's end by
// setting ties; a press right of the last step lengthens the sequence. The
// edits are recorded, stored and sent through the program's step members.
//
// The empty surface is drawn once; every repaint copies 30-px strips of it
// into a working picture and paints the bars over them.
class SqS_Surface_Control : public DrawnCanvas, public SequencerControls::NoteGrid {
public:
    static constexpr int kColumnWidth = 30;
    static constexpr int kRowHeight = 10;
    static constexpr int kSurfaceWidth = 64 * kColumnWidth;
    static constexpr int kSurfaceHeight = 128 * kRowHeight;
    // Rows above this note take no new notes.
    static constexpr std::int64_t kHighestNewNote = 120;
    static constexpr std::int64_t kNoDrag = 0;
    static constexpr std::int64_t kNoteDrag = 3;
    static constexpr std::int64_t kTieDrag = 5;

    explicit SqS_Surface_Control(QWidget* parent = nullptr);

    // Raised with the pitch stored by Set_NoteValue.
    std::function<void(std::int64_t note, std::int64_t step)> ValueChanged;
    // The position asked of SetPosition, before it was limited.
    std::function<void(std::int64_t left, std::int64_t top)> PositionChanged;
    std::function<void(std::int64_t maxLeft, std::int64_t maxTop)> SetMaxArea;
    // -1, 0 or +1 for every wheel movement; +1 shows lower notes.
    std::function<void(std::int64_t rows)> WheelScroll;

    std::int64_t pLeft = 0;
    std::int64_t pTop = 0;
    std::int64_t Drag_Type = kNoDrag;
    std::int64_t Draw_Mode = 1;
    std::int64_t CurRow = 0;
    std::int64_t CurStep = 0;
    int CurX = 0;
    int CurY = 0;
    std::int64_t b_Step = 0;

    void Set_NoteValue(std::int64_t step, std::int64_t note, bool send);
    void SetPosition(std::int64_t left, std::int64_t top, bool redraw);
    // Sizes are cut to whole columns and rows (a negative size is 0); the
    // position goes back to step 0, note 127 on top, without an event.
    void ResizeMe(int width, int height);
    void CenterIt();
    void PAINT_NOTE(std::int64_t step, bool flag) override;
    void SET_SURFACE(bool flag);
    void PaintSurfaceCol(std::int64_t step, bool flag);

    std::int64_t getRow(int y) const;
    std::int64_t getCol(int x) const;
    void setTOP(std::int64_t top);
    void setLeft(std::int64_t left);
    std::int64_t Max_HOR() const;
    std::int64_t Max_VER() const;
    int First_Note_Pos() const;
    std::int64_t FindEdgeOfNote(int x, int y) const;
    std::int64_t FindNoteOnStep(int x, int y) const;

    // The working picture, as the paint handler copies it to the screen.
    // Made and drawn from the program when asked for before the first paint.
    const QImage& picture();
    // Bar colour of a velocity 1..127.
    static QRgb noteColour(std::int64_t velocity);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseMove(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Make_Surface();
    // False until the control is opened; then makes the pictures if they
    // are not made yet. Only a paint or a request for the picture makes
    // them: until then a step has no picture to go into.
    bool surfaceReady();
    void Drag_Surface(int x, int y);
    void Double_Click(int x, int y);
    void Set_Ties(int x);
    // The first step of the note whose last step lies under x, with x moved
    // into that step's column; -1 when there is none in view.
    std::int64_t lastStepNoteAt(int& x, int& top) const;
    void fillBar(const QRect& rect, QRgb colour, bool flag);
    void requestRect(const QRect& rect, bool flag);

    std::array<bool, 151> Sharp {};
    QImage ppp_;
    QImage buff_;
    bool opened_ = false;
};
