#pragma once

#include "model/TZ_program.h"
#include "platform/core/ByteSink.h"
#include "platform/core/ByteSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the program library needs from the rest of the editor: asking the
// user, the file dialogs, the store in the preferences folder, and the sends
// to the instrument. The application installs the real ones at start-up;
// tests install recording ones. The library itself stays plain data.
class LibraryActionsLink {
public:
    // How a write went: the reason is empty when it worked.
    struct WriteResult {
        bool ok = false;
        std::string error;
    };

    virtual ~LibraryActionsLink() = default;

    // A message with one button.
    virtual void message(const std::string& text) = 0;
    // A yes/no question; true for yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // The category pop-up at the mouse, offering names 0..25 as they are
    // now; the chosen category, or -1 when the menu closed without a choice.
    virtual std::int64_t popUpCategories() = 0;

    // The save dialog for a library file, whose content is written piece by
    // piece; true only when the file was written (a failed write is reported
    // by the dialog's owner).
    virtual bool saveLibraryFile(const ContentWriter& content, const std::string& title, const std::string& suggested)
        = 0;
    // The open dialog for a library file: the whole file, empty when the user
    // cancelled or the file could not be read (the dialog's owner says why).
    virtual std::string loadLibraryFile(const std::string& title) = 0;

    // The store in the preferences folder, to be read piece by piece; no
    // bytes when it is missing, none when it exists but cannot be opened.
    virtual std::unique_ptr<ByteSource> readStore() = 0;
    // What tells the store file as it is now from any other content or file
    // under its name (where it lies on the disk, its size and times); empty
    // when there is none. Actions that cannot tell answer empty.
    virtual std::string storeStamp() { return {}; }
    // Writes the store piece by piece and atomically.
    virtual WriteResult writeStore(const ContentWriter& content) = 0;
    // Keeps a store aside as NAME.bad (an older one replaced): one that is
    // damaged, or that another program changed.
    virtual WriteResult keepStoreAside() = 0;
    // Writes the library atomically into a new file beside the store, under
    // a name no file has, for when the store must not be written over;
    // `savedAs` receives the name.
    virtual WriteResult writeBesideStore(const ContentWriter& content, std::string& savedAs) = 0;
    // The folder the store lies in, for messages; empty when unknown.
    virtual std::string storeFolder() { return {}; }

    // The program goes to the instrument's edit buffer, which the editor's
    // edit buffer takes a copy of and shows first.
    virtual void sendEditProgram(const TZ_program& program) = 0;
    // Writes the program into a slot of the instrument at once, storing a
    // copy in the editor's bank and redrawing the bank's lists; false when
    // nothing went out.
    virtual bool sendWriteProgram(const TZ_program& program, std::int64_t bank, std::int64_t slot) = 0;
    // Requests the instrument's edit buffer; its reply replaces the
    // clipboard, or "Check connection." shows when none comes.
    virtual void requestEditBufferToClipboard() = 0;
    // Queues the clipboard's programs 0.. for slots first..last of the bank
    // in the Send window, which shows the two lines and returns once it has
    // closed.
    virtual void pasteToProgramBank(
        std::int64_t bank, std::int64_t first, std::int64_t last, const std::string& title, const std::string& question)
        = 0;
    // The lists that show the bank redraw.
    virtual void updateProgramBanks(std::int64_t bank) = 0;

    // The genetics page keeps a copy of the program among the top offspring.
    virtual void addToTopOffspring(const TZ_program& program) = 0;
    // The snapshots keep a copy of the program.
    virtual void addSnapshot(const TZ_program& program) = 0;
    // Snapshot row i; none past the end.
    virtual std::optional<TZ_program> snapshot(std::int64_t row) = 0;
    // Program row of the Bank Loader's transfer bank; none when the row holds
    // no program.
    virtual std::optional<TZ_program> loaderProgram(std::int64_t bank, std::int64_t row) = 0;
};
