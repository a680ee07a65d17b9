#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;
class TZ_program;
class ZubBut;
class ZubGridCont;

// One program picker of the generator pages: a block of source buttons above
// a two-column program grid. A source button fills the grid with a list of
// bank slots; the picker's choice is the grid's selected row, and the program
// behind it is the bank slot named by the grid's BN and PR at that row. The
// picker keeps no program of its own and writes nothing outside its grid
// (the "From Kids" fill refreshes the scratch bank it lists).
//
// The morpher's pickers (A, B) have twelve sources and hand every choice to
// their page at once; the genetics page's (Mommy, Daddy) have "From Kids" as
// well and audition a chosen parent while their page says so.
class GeneratorPicker {
public:
    static constexpr int kButtonWidth = 40;
    static constexpr int kWideButtonWidth = 82;
    static constexpr int kButtonHeight = 18;
    static constexpr int kSecondRowBelow = 21;
    static constexpr int kBankSources = 10; // 0..4 user banks, 5..9 factory banks
    static constexpr int kArpsSource = 10;
    static constexpr int kCategorySource = 11;
    static constexpr int kKidsSource = 12;
    static constexpr int kMostSources = 13;

    enum class Kind { Morpher, Genetics };

    // Places relative to the page.
    struct Layout {
        std::array<int, 5> lefts; // buttons 0..4, and 5..9 below them
        int top; // buttons 0..4
        QPoint arps; // button 10
        QPoint byCategory; // button 11
        QPoint fromKids; // button 12, genetics only
        QRect grid;
    };
    static const Layout kProgramA;
    static const Layout kProgramB;
    static const Layout kMommy;
    static const Layout kDaddy;

    GeneratorPicker(QWidget& page, const Layout& layout, Kind kind);

    int sourceCount() const { return kind_ == Kind::Genetics ? kMostSources : kMostSources - 1; }
    // The source button of that index, or null.
    ZubBut* BUT(int index) const;
    ZubGridCont& grid() const { return *grid_; }

    // The slot chosen: the grid's Row when it lies within the list.
    struct Slot {
        std::int64_t bank;
        std::int64_t program;
    };
    std::optional<Slot> choice() const;
    // The program in the chosen slot, or null.
    TZ_program* chosenProgram() const;
    // Makes the row the choice without the grid's change event, and shows it.
    void showChoice(int row);
    // Scrolls the grid, after a choice or a change of its height, so that
    // the chosen row shows and no position past the last one is left.
    void scrollChoiceIntoView();

    // Raised for a row choice within the list (the morpher's pages rebuild).
    std::function<void()> Chosen;
    // Genetics: whether a chosen parent is auditioned ("Auto Audition").
    std::function<bool()> AutoAudition;

    void BUT_OpenMe(int index);
    void BUT_Changed(int index);
    QString GetCaption(int row, int column) const;
    void ValueChanged(int row);

    // The caption of source button i.
    static QString sourceCaption(int index);

private:
    std::optional<Slot> slotAt(int row) const;

    Kind kind_;
    std::array<ZubBut*, kMostSources> buttons_ {};
    ZubGridCont* grid_ = nullptr;
};
