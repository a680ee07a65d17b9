#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class GenFiltersGrid;
class GeneratParClass;
class LedCheckClass;
class LscrollClass;
class ZubBut;

// The panel "Exclude Program Parameters" of a generator page. It creates and
// owns the page's engine (GEN_OBJ) when it opens, and lets the user exclude
// single rows by their tick (or by a click on their number or caption),
// whole sections by a lamp, or nothing again with "Reset All". The flags
// live in the engine; the panel never writes a file.
//
// Changed is raised once for every tick the user changes, every lamp click
// and every reset; a click on a number or caption and LoadPref raise none.
// Ticks that code sets never reach the tick handler.
class GenFilters_cont : public DrawnCanvas {
public:
    static constexpr int kWidth = 385;
    static constexpr int kHeight = 555;
    static constexpr int kListLeft = 160;
    static constexpr int kListTop = 42;
    static constexpr int kListWidth = 194;
    static constexpr int kListHeight = 288;
    static constexpr int kLampLeft = 2;
    static constexpr int kLampWidth = 146;
    static constexpr int kLampHeight = 13;
    static constexpr int kLabelLeft = 25;
    static constexpr int kLabelBaseline = 12;
    static constexpr int kHighestLampIndex = 120;

    struct Lamp {
        std::int64_t index;
        int top;
        std::int64_t section;
        const char* fixedLabel; // null: the section's group name
    };
    static const std::array<Lamp, 18> kLamps;

    explicit GenFilters_cont(QWidget* parent = nullptr);
    ~GenFilters_cont() override;

    // The page's engine, made when the panel opens.
    std::unique_ptr<GeneratParClass> GEN_OBJ;

    std::function<void()> OpenMe;
    std::function<void()> Changed;

    GenFiltersGrid* PPGrid() const { return grid_; }
    LscrollClass* LS() const { return scroller_; }
    ZubBut* ResetBut() const { return reset_; }
    // The lamp of that index; none for an index without lamp.
    LedCheckClass* EXCLF(std::int64_t index) const;

    void PPGrid_CellAction(int row, int column);
    bool PPGrid_CellClick(int row, int column);
    bool PPGrid_MouseWheel();
    void ResetBut_OpenMe();
    void ResetBut_Changed();
    void EXCLF_Clicked(std::int64_t index);

    void SetParGrid();
    void ExcludeParameters(std::int64_t index, std::int64_t section, bool value);
    void ResizeMe(int height);
    void LoadPref();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;

private:
    GenFiltersGrid* grid_;
    LscrollClass* scroller_;
    ZubBut* reset_;
    std::array<LedCheckClass*, 18> lamps_ {};
};
