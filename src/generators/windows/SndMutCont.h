#pragma once

#include "generators/windows/GeneratorPicker.h"
#include "platform/widgets/DrawnCanvas.h"

#include <array>
#include <cstdint>

class ArrowButton;
class GenFilters_cont;
class GeneratParClass;
class LscrollClass;
class PadControl;
class ProgramRowsList;
class QCheckBox;
class TZ_program;
class ZubBut;

// The program genetics, page 4 of the main window. The user picks two
// parents ("Mommy" and "Daddy"), breeds 99 offspring from them with one of
// four methods and hears any offspring by choosing its row; the page's
// exclusion panel decides which parameters stay the first parent's.
//
// The page's engine belongs to its exclusion panel (GFT); the page reaches
// the main window only through its page slot and its shown and hidden steps.
class SndMutCont : public DrawnCanvas {
public:
    static constexpr int kDesignWidth = 1000;
    static constexpr int kDesignHeight = 600;
    static constexpr int kBreedingButtons = 4;

    explicit SndMutCont(QWidget* parent = nullptr);
    ~SndMutCont() override;

    // The offspring row last chosen, and the top offspring last chosen.
    int kdrow = 0;
    int torow = 0;
    bool Loaded = false;
    // True while a drag that began on the top list is under way.
    bool TopList_Dragging = false;

    // Breeds with method `mode` (0 Mix, 1 Morph, 2 Mutate, 3 Random) from the
    // two chosen parents and lists the offspring; asks for both parents when
    // one is missing.
    void Generate(std::int64_t mode);
    // The first showing's set-up.
    void OpenMe();
    void setSize();
    void setBounds(int left, int top, int width, int height);

    GeneratorPicker& pickerM() { return pickerM_; }
    GeneratorPicker& pickerD() { return pickerD_; }
    ZubBut* BUT_M(int index) const { return pickerM_.BUT(index); }
    ZubBut* BUT_D(int index) const { return pickerD_.BUT(index); }
    ZubGridCont& PrGM() const { return pickerM_.grid(); }
    ZubGridCont& PrGD() const { return pickerD_.grid(); }
    ZubBut* ButGen(int index) const;
    QCheckBox& AutoA() const { return *autoA_; }
    ZubBut& BUT_ADD() const { return *add_; }
    ZubBut& BUT_WRITE() const { return *write_; }
    GenFilters_cont& GFT() const { return *gft_; }
    ProgramRowsList& Kids() const { return *kids_; }
    LscrollClass& KidsLS() const { return *kidsLS_; }
    // The engine of the exclusion panel, null before the panel opened.
    GeneratParClass* engine() const;
    ProgramRowsList& TopList() const { return *topList_; }
    LscrollClass& TopListLS() const { return *topListLS_; }
    ArrowButton& AButton() const { return *arrow_; }
    ZubBut& BUT_CT() const { return *clear_; }
    PadControl& PadC() const { return *pad_; }

    // Keeps a copy of the program as the next top offspring and lists it;
    // an invalid program, or one past the list's room, is not kept. Answers
    // false whatever happened, as its callers expect.
    bool AddToTopOf(const TZ_program& program);

    void ButGen_Changed(int index);
    void Kids_Change();
    bool Kids_MouseWheel();
    // A drag begins on the list: true when the drag list holds its selected
    // programs.
    bool Kids_DragRow(int row);
    void TopList_Change();
    bool TopList_MouseWheel();
    bool TopList_DragRow(int row);
    void TopList_DragEnded();
    // A program drag of this process dropped on the top list, with its tag.
    void TopList_DropObject(const QString& tag);
    void AButton_Action();
    void BUT_CT_Changed();
    void BUT_ADD_Changed();
    void BUT_WRITE_Changed();

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_KeyDown(const QString& key) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GeneratorPicker pickerM_;
    GeneratorPicker pickerD_;
    std::array<ZubBut*, kBreedingButtons> butGen_ {};
    QCheckBox* autoA_;
    ZubBut* add_;
    ZubBut* write_;
    GenFilters_cont* gft_;
    PadControl* pad_;
    ProgramRowsList* kids_;
    LscrollClass* kidsLS_;
    ArrowButton* arrow_;
    ZubBut* clear_;
    ProgramRowsList* topList_;
    LscrollClass* topListLS_;
};
