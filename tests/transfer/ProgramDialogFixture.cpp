/*
 * Prepares the editor for the single-program dialog tests. It sets up file types and the program
 * library, reroutes the bank-redraw hook into the test's log, and sends undone slot writes back
 * through the write-program call. It also sets a known edit buffer and current slot. The helpers
 * put programs into the editor's slots and read back their names and categories. Undo records are
 * counted from the number present at construction. The destructor first lets closed dialogs be
 * deleted, then clears the undo hook.
 */
#include "ProgramDialogFixture.h"

#include "base/DOZ_FileTypes.h"
#include "library/ProgramLibrarySetup.h"
#include "library/core/Library_Class.h"
#include "model/Bank_Module.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/UndoClass.h"
#include "sysex/SysexHooks.h"
#include "sysex/ZZZZZ.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

ProgramDialogTest::ProgramDialogTest()
{
    DOZ_FileTypes::_Initialize();
    ProgramLibrarySetup::createLibrary();
    // The library's start-up takes over the redraw hook; the test's log
    // stays, and undoing a slot write writes it back as start-up arranges.
    Bank_Module::updateProgramBanks = [this](std::int64_t bank) { redrawn.push_back(bank); };
    UndoClass::writeProgram = &ZZZZZ::Send_Write_Program;
    // Undo records made before the test are remembered, so undoRecords counts only the test's own.
    undoBefore_ = DI1_Module::UNDO_DATA.Count;
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit = programNamed("Deep Drone", 3);
    edit.SetCat(categoryNamed("Noise"));
    Program_Module::Cur_SBn = 6;
    Program_Module::Cur_SPr = 22;
}

ProgramDialogTest::~ProgramDialogTest()
{
    // Pending deletions run while the undo hook is still set; only then is the hook cleared.
    settle();
    UndoClass::writeProgram = nullptr;
}

std::int64_t ProgramDialogTest::categoryNamed(const std::string& name)
{
    // Only the first kNamedCount labels are searched. A name not found fails the test and returns
    // 0, so the test can still go on.
    for (std::size_t k = 0; k < CategoryNames::kNamedCount; ++k) {
        if (CategoryNames::Labels[k] == name)
            return static_cast<std::int64_t>(k);
    }
    ADD_FAILURE() << "no category " << name;
    return 0;
}

Bytes ProgramDialogTest::putSlot(int bank, int program, const std::string& name, std::int64_t category, unsigned seed)
{
    // The category is set before the image is taken, so the returned bytes carry it.
    TZ_program made = programNamed(name, seed);
    made.SetCat(category);
    fillEditorSlot(bank, program, made);
    return made.GetData();
}

std::string ProgramDialogTest::slotName(int bank, int program)
{
    return Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)]->Name();
}

std::int64_t ProgramDialogTest::slotCategory(int bank, int program)
{
    return Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)]->Cat();
}

void ProgramDialogTest::press(QWidget& widget)
{
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(5, 5));
}

void ProgramDialogTest::settle()
{
    // Deferred deletes are sent explicitly, because processEvents alone does not run them outside
    // an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::int64_t ProgramDialogTest::undoRecords() const
{
    return DI1_Module::UNDO_DATA.Count - undoBefore_;
}
