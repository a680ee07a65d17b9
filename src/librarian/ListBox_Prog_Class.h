#pragma once

#include "librarian/LibrarianList.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The librarian's bank list: one row per program of the current bank,
// painted whole by the program row painters (the expanded row's tags moved
// in by the bank list's inset), the selected rows painted again over the
// platform's own highlight. Several rows may be selected; the row height is
// the shared list view's.
//
// Choosing a row makes it the current program and auditions it; the context
// menu copies, pastes, renames and initialises slots, every write into a
// slot going through the Send window's queue or, for drops, straight after
// a yes/no question. The commands, the drag start and the drop are plain
// methods, so they work the same from the pointer and from a test.
class ListBox_Prog_Class : public LibrarianList {
public:
    explicit ListBox_Prog_Class(QWidget* parent = nullptr);

    // Rows of the current bank, each of the default row height.
    void RefreshMe();

    // The bank the rows show: the current bank.
    std::int64_t bank() const;

    // Whether a row is selected.
    bool Assert() const { return ListIndex() >= 0; }

    // The row becomes the current program and is auditioned: selected on
    // the instrument, or with "Use Loaded Data" sent as the edit buffer (with
    // no MIDI output open that send only says "Check connection.").
    void Action(int row);
    // The context menu for a click at (x, y) in list coordinates; false
    // when no row is selected and nothing was shown.
    bool PopUp(int x, int y);
    void EXE_CopyFromBank();
    void EXE_PasteToBank();
    void EXE_RenameProgram();
    void EXE_InitializeInBank();

    // Asked whenever a row is chosen: whether the stored program goes to the
    // edit buffer instead of changing programs on the instrument.
    std::function<bool()> isAUTO;

    // The Send window's two lines for writing slots first..last of a bank:
    // "Write/Replace Program(s): " and the question naming first..last.
    static std::pair<std::string, std::string> writeTexts(std::int64_t bank, std::int64_t first, std::int64_t last);

protected:
    TZ_program rowProgram(std::int64_t row) const override;
    // A bank file replaces the shown bank in the editor.
    void dropFile(const QString& path) override;
    // The dragged programs are written from the current program on, whatever
    // row lies under the pointer, after a question.
    void dropPrograms(const QString& tag) override;
    bool contextClick(int x, int y) override { return PopUp(x, y); }
    void doubleClicked() override { EXE_RenameProgram(); }

private:
    void Event_Change();
    // The slot label with its name, or the range of the selected rows.
    QString menuLabel(const std::vector<std::int64_t>& rows) const;
};
