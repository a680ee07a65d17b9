#pragma once

#include "generators/windows/GeneratorPicker.h"
#include "platform/DrawnCanvas.h"

#include <QImage>
#include <memory>

class GenFilters_cont;
class GeneratParClass;
class LedCheckClass;
class LscrollClass;
class MorphGraph;
class MorphScreenClass;
class PadControl;
class QLabel;
class ZubBut;
class ZubGridCont;

// The morpher, page 3 of the main window. The user picks programs A and B
// with two pickers; the page builds the 101-step morph series between them
// and a slider chooses the step. Every newly chosen step goes to the
// instrument as one whole edit-buffer dump and becomes the edit buffer, so
// it is heard and shown at once (with no MIDI output open it is only shown);
// the graph above the slider shows where the step stands between A and B.
//
// The page's engine belongs to its exclusion panel (GFT); the page reaches
// the main window only through its page slot and its shown and hidden steps.
class MorpherCont : public DrawnCanvas {
public:
    static constexpr int kDesignWidth = 1024;
    static constexpr int kDesignHeight = 632;
    // The morph screen, and the graph drawn in it.
    static constexpr QRect kScreen { 16, 10, 607, 130 };
    static constexpr int kSlidTagNone = -1;
    static constexpr int kLastStep = 100;

    explicit MorpherCont(QWidget* parent = nullptr);
    ~MorpherCont() override;

    // The morph step last sent; kSlidTagNone sends the next one whatever it is.
    int SlidTag = 0;
    // True once OpenMe has run.
    bool Loaded = false;

    // Takes the programs chosen in both lists, rebuilds the series and moves
    // the slider to pos (0..100), sending that step even when the slider
    // stood there. Nothing happens unless both lists have a choice.
    void SetPrograms(int pos);
    // The first showing's set-up, with the starting preset.
    void OpenMe();
    // Fits the lists and the exclusion panel to the page height.
    void setSize();
    void SetMorphPreset(std::int64_t bankA, int rowA, std::int64_t bankB, int rowB, int percent, int padPreset);
    // Sets each of the four that differs, then setSize.
    void setBounds(int left, int top, int width, int height);

    GeneratorPicker& pickerA() { return pickerA_; }
    GeneratorPicker& pickerB() { return pickerB_; }
    ZubBut* BUT_A(int index) const { return pickerA_.BUT(index); }
    ZubBut* BUT_B(int index) const { return pickerB_.BUT(index); }
    ZubGridCont& PrGA() const { return pickerA_.grid(); }
    ZubGridCont& PrGB() const { return pickerB_.grid(); }
    LscrollClass& SCR() const { return *scr_; }
    QLabel& MorphLabel() const { return *label_; }
    ZubBut& BUT_ADD() const { return *add_; }
    ZubBut& BUT_WRITE() const { return *write_; }
    LedCheckClass& ResetMBut() const { return *resetM_; }
    LedCheckClass& ResetDBut() const { return *resetD_; }
    MorphScreenClass& Morph_Screen() const { return *screen_; }
    GenFilters_cont& GFT() const { return *gft_; }
    // The engine of the exclusion panel, null before the panel opened.
    GeneratParClass* engine() const;
    PadControl& PadC() const { return *pad_; }

    // The background as last composed, for the size it was composed at.
    const QImage& BUFF() const { return buff_; }

    QString SCR_GetCaption() const;
    void SCR_Changed();
    void GFT_Changed();
    void BUT_ADD_Changed();
    void BUT_WRITE_Changed();
    void PrGA_ValueChanged();
    void PrGB_ValueChanged();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_KeyDown(const QString& key) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sends the step at the slider when it is not the one sent last; with
    // no output open the step only becomes the edit buffer.
    void qSv_Change();
    // Draws the graph for the slider's step and shows it.
    void showGraph();
    // Composes the background when the page size changed.
    void init_BUFF();

    GeneratorPicker pickerA_;
    GeneratorPicker pickerB_;
    MorphScreenClass* screen_;
    LscrollClass* scr_;
    QLabel* label_;
    ZubBut* add_;
    ZubBut* write_;
    LedCheckClass* resetM_;
    LedCheckClass* resetD_;
    GenFilters_cont* gft_;
    PadControl* pad_;
    std::unique_ptr<MorphGraph> graph_;

    QImage buff_;
    int gwidth = 0;
    int gHeight = 0;
};
