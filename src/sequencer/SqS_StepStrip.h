#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <functional>

class TZ_program;

// The base of the strips under the note grid (velocity lane, velocity, tie
// and slew rows): the edit buffer's 64 steps as 30-px columns that follow
// the grid's first step.
//
// Each column is painted into a one-column picture and copied into an
// off-screen strip of all 64 columns; a repaint of the screen only copies the
// strip, so a single edit costs one column. The pictures take the height the
// strip first has, and are made when first needed (a strip on a page never
// shown costs nothing); until its first whole repaint the strip is plain
// background. A whole repaint asked for before the strip was ever drawn,
// while it is hidden, is made when it is first drawn or read.
class SqS_StepStrip : public DrawnCanvas {
public:
    static constexpr int kColumnWidth = 30;
    static constexpr std::int64_t kSteps = 64;
    static constexpr std::int64_t kLastStep = kSteps - 1;
    static constexpr int kStripWidth = static_cast<int>(kSteps) * kColumnWidth;
    static constexpr QRgb kBackground = 0xFF0C0C0C;
    static constexpr QRgb kNoteEndLine = ArtPalette::opaque(ArtPalette::kGridSelectedRow);
    static constexpr QRgb kText = ArtPalette::opaque(ArtPalette::kStepText);
    static constexpr int kTextPixelSize = 11;
    static constexpr int kTextBaseline = 13;

    explicit SqS_StepStrip(QWidget* parent = nullptr);

    // The step in the leftmost column, 0..Max_HOR.
    std::int64_t pLeft = 0;
    // The length the strip was last repainted for as a whole.
    std::int64_t pLen = 0;

    // Raised by SetPosition with the step asked for, then with Max_HOR.
    std::function<void(std::int64_t left)> PositionChanged;
    std::function<void(std::int64_t maxLeft)> SetMaxArea;

    // The step under x (truncated toward zero, so -29..29 is pLeft).
    std::int64_t getCol(int x) const;
    // The largest left step for the strip's width.
    std::int64_t Max_HOR() const;
    void setLeft(std::int64_t left);
    // Scrolls to the step, raises both events and repaints every column.
    void SetPosition(std::int64_t left);

    // Paints every column, then asks for one repaint of the screen.
    virtual void PaintMe();

    // The off-screen strip as the screen shows it.
    const QImage& picture() const;

protected:
    // Paints one step into the column picture (already filled with the
    // background), at the strip's height.
    virtual void paintColumn(QPainter& g, std::int64_t step, int height) = 0;

    // Paints one step's column into the strip; with redraw, asks for that
    // column's repaint.
    void paintStep(std::int64_t step, bool redraw);
    // Repaints every column when the length changed since the last time.
    void repaintForLength();

    // Whether the step ends its note: the last step, or the next one is not
    // tied to it.
    static bool endsNote(const TZ_program& program, std::int64_t step);
    // The end-of-note line at the column's right edge.
    static void drawNoteEnd(QPainter& g, int height);
    // A number or flag text centred in the column at the text baseline.
    static void drawCentredText(QPainter& g, const QString& text);

    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the strip's height for the pictures, the first time it has one.
    void notePictureHeight() const;
    // Makes the pictures at that height, once; false while the strip has no
    // height yet.
    bool makePictures() const;
    // Paints every column into the strip.
    void paintWhole();
    // The pictures with any whole repaint still due made; false while the
    // strip has no height yet.
    bool picturesAsShown() const;

    // Made on first need, from whichever reader asks first.
    mutable int pictureHeight_ = 0;
    mutable bool wholePaintDue_ = false;
    mutable QImage column_;
    mutable QImage buff_;
};
