#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

class QPainter;
class TZ_program;

// Program rows in the style of the instrument's display, for every program
// list: the program's place (from the bank and program the caller passes; a
// program does not know its place), its name and, in the larger rows, its
// category, an arpeggiator tag, its tempo and its two effects. Three sizes
// match the lists' three views: names only (20 px), names and category (32)
// and expanded (48).
//
// A selected row is filled blue; an unselected one shows the display strip
// ("MoLCD.bmp", "MoLCD_sm.bmp" for names only) stretched over the row. Every
// row ends with a grey line along its bottom. The painters draw into the
// painter's surface at (0, 0) over `size` and leave the painter's state as
// they found it. A program without its image raises MissingObjectError.
namespace ProgramListRows {

inline constexpr int kNamesOnlyHeight = 20;
inline constexpr int kNamesAndCategoryHeight = 32;
inline constexpr int kExpandedHeight = 48;
// The librarian's bank list moves the expanded row's tags left by this much.
inline constexpr int kBankListInset = 24;

// What a row shows, read before anything is drawn, so that a source that
// fails ends the paint with the caller's painter untouched. The library's
// rows fill it from their records; the bank rows from a program.
struct RowTexts {
    QString place;
    QString name;
    QString category; // empty: no category text
    bool arpeggiator = false;
    QString tempo;
    QString effect1;
    QString effect2;
};

// Where the expanded row puts its category.
enum class CategoryPlace {
    // At x 90, or right-aligned 6 px from the right edge in a row narrower
    // than 350 px, clear of the tags.
    FitToWidth,
    // At x 90 whatever the width.
    Fixed,
};

// The row painters over texts already read.
void drawExpanded(const RowTexts& texts, bool selected, QPainter& painter, QSize size, int inset, CategoryPlace place);
void drawNamesAndCategory(const RowTexts& texts, bool selected, QPainter& painter, QSize size);
void drawNamesOnly(const RowTexts& texts, bool selected, QPainter& painter, QSize size);

// Expanded: place and name on the first line, the category on the second
// (from x 90, or right-aligned 6 px from the right edge in a row narrower
// than 350 px), and the tag line effect 2, effect 1, "ARP" (only when the
// arpeggiator is on) and the tempo, from w - inset - 154, -126, -94, -50.
void ROW_DRAW_exp(const TZ_program& program, bool selected, std::int64_t bank, std::int64_t prog, QPainter& painter,
    QSize size, int inset);

// Names and category: place and name, the category at (100, 28).
void ROW_DRAW_ncat(
    const TZ_program& program, bool selected, std::int64_t bank, std::int64_t prog, QPainter& painter, QSize size);

// Names only: place and name on the small strip.
void ROW_DRAW_nn(
    const TZ_program& program, bool selected, std::int64_t bank, std::int64_t prog, QPainter& painter, QSize size);

// The picture that follows the pointer when one program is dragged: a new
// 32-bit picture of width x height showing the unselected row of that height
// (20 names only, 32 names and category, any other expanded without inset).
// A size without pixels gives a null picture.
QImage Drag_Program(const TZ_program& program, std::int64_t bank, std::int64_t prog, int width, int height);

} // namespace ProgramListRows
