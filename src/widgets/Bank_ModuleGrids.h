#pragma once

#include <QDrag>
#include <QImage>
#include <QPointer>
#include <cstdint>
#include <functional>

class QWidget;
class ZubGridCont;

// The parts of the slot exchange and of the picker fills that handle program
// grids: the drag under way and the four fills of the morpher's and the
// genetics page's pickers. The exchange itself is model/Bank_Module.h.
namespace Bank_Module {

// The "Obj_Bank" drag a program grid started and that has not been dropped
// on a grid yet; the grid that started it deletes it after the drag.
inline QPointer<QDrag> DPR;

// Lets go of the drag item held in DPR.
void releaseDragItem();

// Starts the "Obj_Bank" drag of a program list or grid: the row picture
// follows the pointer, held by its top left corner; the drag is held in DPR
// while `run` (the framework's modal drag when unset) carries it, and let go
// afterwards, whatever became of it.
void runSlotDrag(QWidget& source, const QImage& picture, const std::function<void(QDrag&)>& run);

// Pops up the 26 category names at the mouse: the chosen category, or -1
// when the menu was dismissed.
std::int64_t chooseCategory();

// Each fill empties the grid's BN and PR, appends one (bank, program) pair
// per listed program, sets Rows to their number and resets the grid (no
// selection, first row at the top).

// Programs 0..98 of one bank.
void Populate_Bank(std::int64_t bank, ZubGridCont& grid);
// Every program of banks 0..9, in bank and program order, whose category is
// the given one; a category byte above the named ones is rewritten as 0 and
// lists under category 0.
void Populate_Cat(std::int64_t category, ZubGridCont& grid);
// Every program of banks 0..9 whose arpeggiator is on.
void Populate_Arp(ZubGridCont& grid);
// Pops up the 26 category names at the mouse; a chosen one is listed, a
// dismissed menu leaves the grid as it was.
void Populate_Cat_Menu(ZubGridCont& grid);
// Copies the generated offspring into the scratch bank 10 and lists them;
// before the first generation nothing changes.
void Populate_FromKids(ZubGridCont& grid);

} // namespace Bank_Module
