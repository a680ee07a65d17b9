#pragma once

#include "TempPreferencesFolder.h"
#include "TransferTestFixture.h"

#include <QPoint>
#include <cstdint>
#include <string>

class QWidget;

// The single-program dialogs and menus over the transfer test world: the
// program library made as start-up makes it (store in a fresh preferences
// folder), the edit buffer named "Deep Drone" in category 22 ("Noise"), and
// the current slot F-2 program 23 (6, 22).
class ProgramDialogTest : public TransferTest {
public:
    ProgramDialogTest();
    ~ProgramDialogTest() override;

    // The category number of a name as the library shows it.
    static std::int64_t categoryNamed(const std::string& name);
    // Puts a program named `name` in category `category` into slot (bank,
    // program) of the editor's banks, and answers its image.
    static Bytes putSlot(int bank, int program, const std::string& name, std::int64_t category, unsigned seed);
    // The name and category of a slot.
    static std::string slotName(int bank, int program);
    static std::int64_t slotCategory(int bank, int program);

    // A press on a label, as the user makes it.
    static void press(QWidget& widget);
    // Lets a closed dialog go (it is deleted on close).
    static void settle();
    // The program-write undo records pushed since the test began.
    std::int64_t undoRecords() const;

    TempPreferencesFolder folder;

private:
    std::int64_t undoBefore_ = 0;
};
