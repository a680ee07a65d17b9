#pragma once

#include "librarian/LibrarianList.h"
#include "model/TZ_program.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The librarian's library list: one row per record of the library's current
// category, several rows selectable, each row painted whole in the style of
// the row height, with a send button unless "Auto Audition" is on. Its
// height fits its rows, up to the window's bottom margin; only then does its
// scroll bar show.
//
// It carries the library operations too (copy, paste, cut, delete, move
// between categories, clear, new library, add), each a plain method that
// ends by announcing the change, so that the window redisplays the list and
// the category boxes.
class ListBox_ProgLib_Class : public LibrarianList {
public:
    static constexpr int kFrameAllowance = 4; // the border above and below the rows
    static constexpr int kBottomMargin = 20;

    explicit ListBox_ProgLib_Class(QWidget* parent = nullptr);

    // --- Display --------------------------------------------------------
    // Category c becomes current and its records the rows; an empty
    // category hides the list.
    void fun_DisplayCat(std::int64_t c);
    // Fits the height to the rows, capped by the window's content height.
    void setHeight();
    // "(12)", or "-" for an empty category.
    static QString fun_getCatSizeString(std::int64_t c);

    // --- Selection and audition ----------------------------------------
    // A row is selected.
    bool Assert() const;
    // The row names no record of the list.
    bool notAsserted(int row) const;
    // With "Auto Audition" on, the row is sent to the edit buffer.
    void Change_LibSelection(int row);
    // With "Auto Audition" off, the row is sent to the edit buffer.
    void send_LibSelection(int row);
    // Sends the row's record to the edit buffer whatever the audition says.
    // Like every audition of the list, with no MIDI output open it says
    // "Check connection." and leaves the edit buffer as it is.
    void SEND(int row);
    // Whether cell point (x, y) of a row hits its send button.
    bool sendButtonHit(double x, double y) const;
    // A press at cell point (x, y) of the row; true when the send button
    // took it.
    bool Event_CellClick(int row, int x, int y);
    void RenameItem();

    // --- Operations -----------------------------------------------------
    // A 1024-byte record appended as a copy to c, which is shown.
    void fun_Add_Program(const TZ_program::Image& record, std::int64_t c);
    bool PopUp(int x, int y);
    void fun_CopyProgramsFromLib();
    void fun_Add_FromCopyToLib(std::int64_t c);
    void fun_DeleteSelected();
    void fun_DeleteCurrentCat();
    void fun_Delete_All();
    void fun_New_Library();
    void fun_MoveFromCurCatToOtherCat(std::int64_t c);
    void fun_Add_FromDragToLib(std::int64_t c);
    void Select_CurCat(std::int64_t c);
    void selectAll() override;

    // --- Files ----------------------------------------------------------
    // Files taken into the library: the Load dialog (library files), the
    // Import dialog (bank, program, library and raw SysEx files) and a
    // library file dropped on the list. A file that adds nothing says so; a
    // file that cannot be read is named with the reason.
    void Load_LibraryPrg_As();
    void Load_LibraryPrg_Import_As();
    // Only the path is read.
    void Drop_File_toLib(const std::string& path, const std::string& kind, std::int64_t category);
    // The programs of a file's content into the library, by the first form
    // that takes it; the librarian, when it exists, shows the outcome. Says
    // when the content holds no programs. True when a form took it. Needs no
    // window: SysEx files loaded from the main window come this way.
    static bool Import_Data(std::string_view text);

    // The category the move arrow moves the selected records to.
    std::int64_t Cur_MoveTo = 0;

    // The window's content height (0 unanswered: no cap).
    std::function<int()> getParentHeight;
    // Whether a chosen row is sent to the edit buffer.
    std::function<bool()> isAUTO;
    // The current category or its records changed.
    std::function<void()> ChangeCategory;

    // --- Transfers with the bank ------------------------------------------
    // Copies of the bank's programs appended to c, or each to its own
    // category when c is below 0; the shown category stays.
    void fun_Add_ProgramsFromBankToLIB(const std::vector<std::int64_t>& programs, std::int64_t bank, std::int64_t c);
    // The sorting question with its three buttons: OK gives -1 (each
    // program into its own category), NO category 0, Cancel none.
    static std::optional<std::int64_t> askSortTarget(const char* question);
    // All 99 programs of the current bank, after the sorting question;
    // false when it was cancelled.
    bool fun_Add_BankToLib();
    // The selected records into the slots from the bank list's selected row
    // on, through the Send window. The library does not change.
    void fun_WriteProgramsFromLib();
    // The bank list's selected row, or -1 (unanswered: no row).
    std::function<int()> getCurProgram;

protected:
    TZ_program rowProgram(std::int64_t row) const override;
    // A library file goes to the import.
    void dropFile(const QString& path) override;
    // "Obj_Program" and "Obj_Library" drags only: "Obj_Bank" fills no drag
    // list, so stale programs there never land.
    void dropPrograms(const QString& tag) override;
    // The list takes every contextual click, menu or not.
    bool contextClick(int x, int y) override
    {
        PopUp(x, y);
        return true;
    }
    bool cellPress(int row, int x, int y) override { return Event_CellClick(row, x, y); }
    void doubleClicked() override { RenameItem(); }

private:
    bool autoAudition() const { return isAUTO && isAUTO(); }
    void announce();
    // Sends the record of the row under the received-data guard.
    void audition(int row);
    QString rowLabel(std::int64_t row) const;
};
