#pragma once

// The vertical scroll bar the drawn lists (program grids, program lists,
// template lists) share, apart from any widget: its position, its range and
// where its thumb stands. A list derives from it, tells it its height and
// repaints when it asks.
//
// Scroll model: V = trunc(Height / RowHeight) whole rows fit. When all rows
// fit the bar is hidden; otherwise Max = Rows - V + 1, one position past the
// one that shows the last row at the bottom. The thumb is 42 px long between
// two 16-px end squares; one position is (Height - 74) / Max pixels, kept in
// single precision, which decides where the thumb lands on a few positions.
//
// The lists grew apart in a few details, which each keeps (Details).
class VerticalScroller {
public:
    static constexpr int kScrollZone = 20; // the right edge the bar owns
    static constexpr int kBarWidth = 16;
    static constexpr int kEndSquare = 16;
    static constexpr int kThumbLength = 42;
    static constexpr int kTrackStep = 10; // a press on the track, whatever LargeChange holds

    struct Details {
        // Without a row height the bar stays hidden; otherwise such a list
        // counts no whole rows and shows the bar for any row.
        bool hiddenWithoutRowHeight = true;
        // A list no taller than both end squares and the thumb never moves
        // its thumb; otherwise its step per position is negative.
        bool shortListHoldsThumb = true;
        // How far below its computed top a press finds the thumb: where it
        // is drawn (kEndSquare), or 0, the computed top itself.
        int thumbPressOffset = kEndSquare;
        // A press on the bar takes it as gone when SetMax hides it.
        bool pressRechecksBar = false;
        // An empty list (Max below 0) first takes a position to Max rather
        // than to 0, so it only keeps a position of -1 as unchanged.
        bool emptyClampsToMax = false;
        // setTopIndex asks for a repaint as well.
        bool repaintOnTopIndex = false;
    };

    explicit VerticalScroller(const Details& details)
        : details_(details)
    {
    }
    virtual ~VerticalScroller() = default;

    int Rows = 0;
    int RowHeight = 0;
    int TopIndex = 0;
    int Value = 0; // the scroll position; TopIndex follows it
    int Max = 100;
    int LargeChange = 10;
    bool scrollVisible = false;

    // Whole rows that fit.
    int visibleRows() const;
    bool hasRowHeight() const { return RowHeight >= 1; }

    void SetMax();
    void setTopIndex(int top);
    int CalculateTop() const; // the thumb's offset within the track
    void SetPosition(int position);
    void Increase(int d);

protected:
    virtual int scrollHeight() const = 0;
    // The position or the top row changed: the list repaints.
    virtual void scrollChanged() = 0;

    // Pixels per scroll position in single precision; 0 without a range.
    float thumbStep() const;
    // A press in the bar's zone at height y: the arrows step by LargeChange,
    // the track beside the thumb by kTrackStep. True when it grabbed the
    // thumb.
    bool pressBar(int y);
    // The thumb's middle follows the pointer.
    void dragThumb(int y);
    // One wheel step (the lists' sign: negative shows earlier rows); over
    // the bar it turns the bar the other way round.
    void wheelScroll(int deltaY, bool overBar);
    // Back to the first row; the position applies even where it was 0.
    void restartAtTop();
    // One position up or down when the selected row left the whole rows.
    void scrollUpTo(int row);
    void scrollDownTo(int row);

private:
    Details details_;
};
