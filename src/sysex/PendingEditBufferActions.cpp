#include "sysex/PendingEditBufferActions.h"

#include "model/Declaration_Module.h"
#include "model/EditBufferWaits.h"
#include "model/InstrumentHooks.h"
#include "model/PhantomLink.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/TickClock.h"
#include "sysex/EditBufferActionHooks.h"
#include "sysex/File_Manager.h"
#include "sysex/LibraryClipboardLink.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Guarded pointer: it reads as null once the object is destroyed, so instance() builds a new one
// instead of using a dangling one.
QPointer<PendingEditBufferActions> service;

// Lowers the flag, then acts; an exception ends only this action.
template <class Action> void runIfRaised(bool& flag, const char* where, Action action)
{
    if (!flag) {
        return;
    }
    flag = false;
    HandlerGuard::run(where, action);
}

void addToPhantomBanks()
{
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    PhantomLink::slot.current().EXE_AddCurrentProg(edit.trimName(), edit.Cat(), true);
}

void showWriteDialog()
{
    EditBufferActionHooks::showWriteDialog();
}

void copyToClipboard()
{
    // clear is true, so afterwards the clipboard holds just this program.
    LibraryClipboardLink::slot.current().copy_Add_OneProgram(Declaration_Module::EVL_EDIT, true);
}

void saveToFile()
{
    const TZ_program& edit = Declaration_Module::EVL_EDIT;
    const std::string message = ZZZZZ::Format_TRZ_program_Edit(edit);
    if (message.empty()) {
        return;
    }
    File_Manager::Save_Single_Program_As(message, edit.Name());
}

} // namespace

// Parented to the application object, which deletes it at shutdown.
PendingEditBufferActions::PendingEditBufferActions()
    : QObject(QCoreApplication::instance())
    , timer_("edit-buffer watchdog", kWatchdogMs, &PendingEditBufferActions::TimerED_Action)
{
}

PendingEditBufferActions& PendingEditBufferActions::instance()
{
    if (!service) {
        service = new PendingEditBufferActions();
    }
    return *service;
}

void PendingEditBufferActions::request(bool& flag)
{
    // Raised before the request goes out, so an answer that is handled at once still finds it
    // raised.
    flag = true;
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
    restartWatchdog();
}

void PendingEditBufferActions::runRaised()
{
    using namespace RUD_MIDI_Module;
    runIfRaised(WRITE_ADD_toPHAN, "add the edit buffer to the phantom banks", addToPhantomBanks);
    runIfRaised(WRITE_ADD_toWRITE, "open the write dialog", showWriteDialog);
    runIfRaised(WRITE_ADD_toCOPY, "copy the edit buffer to the library clipboard", copyToClipboard);
    runIfRaised(WRITE_ADD_toSAVE, "save the edit buffer to a file", saveToFile);
}

void PendingEditBufferActions::TimerED_Action()
{
    using namespace RUD_MIDI_Module;
    const QString text = QString::fromLatin1(InstrumentHooks::kCheckConnection);
    if (WRITE_ADD_toLIB || WRITE_ADD_toPHAN || WRITE_ADD_toCOPY) {
        prompts().message(text);
    }
    if (WRITE_ADD_toSAVE || WRITE_ADD_toWRITE) {
        prompts().message(text);
    }
    WRITE_ADD_toLIB = false;
    WRITE_ADD_toPHAN = false;
    WRITE_ADD_toCOPY = false;
    WRITE_ADD_toSAVE = false;
    WRITE_ADD_toWRITE = false;
}

void PendingEditBufferActions::restartWatchdog()
{
    if (EditBufferWatchdog::start) {
        EditBufferWatchdog::start();
        return;
    }
    instance().timer_.start();
}

bool PendingEditBufferActions::standInWatchdogActive()
{
    return service && service->timer_.isActive();
}

void PendingEditBufferActions::fireStandInWatchdogIfDue()
{
    // Due once the tick clock reaches the start time plus kWatchdogMs; for example, a timer
    // started at 5000 fires from 6000 on.
    if (service && service->timer_.isActive() && *service->timer_.dueAt() <= tickClock().milliseconds()) {
        service->timer_.fire();
    }
}

namespace RUD_MIDI_Module {

void req_DUMP_toPHAN()
{
    // Each starter hands request its own flag by reference.
    PendingEditBufferActions::request(WRITE_ADD_toPHAN);
}

void req_DUMP_toWRITE()
{
    PendingEditBufferActions::request(WRITE_ADD_toWRITE);
}

void req_DUMP_toCOPY()
{
    PendingEditBufferActions::request(WRITE_ADD_toCOPY);
}

void req_DUMP_toSAVE()
{
    PendingEditBufferActions::request(WRITE_ADD_toSAVE);
}

} // namespace RUD_MIDI_Module

namespace EditBufferActionHooks {

void noWriteDialog()
{
    // Used when no write dialog is connected: it reports one failure line and opens nothing.
    ErrorReport::failed("the edit buffer was not offered for writing", "the write dialog is not available");
}

} // namespace EditBufferActionHooks
