#pragma once

#include "library/core/SysexClass.h"
#include "model/TZ_program.h"
#include "platform/core/ByteSource.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Library_Class;

// The recognisers that take a file's content (the import text) into the
// program library: a library file, a single program, and a collection of
// program dumps. The first that takes the text adds its programs; the others
// are not tried. A text none of them takes changes nothing.
namespace LibraryImport {

// Which recogniser took the text.
enum class Taken {
    Nothing,
    // The collection's question was cancelled: nothing changed.
    Cancelled,
    LibraryFile,
    SingleProgram,
    Collection,
};

// The order the recognisers are tried in after the library file: the Import
// dialog, drops and SysEx files try the single program first, the Load
// dialog the collection first. No text satisfies both.
enum class Order { SingleFirst, CollectionFirst };

// The image of a text that is one program: exactly 1024 bytes taken as they
// are, or a 1176- or 1178-byte message that runs from its first byte F0 to
// its last byte F7, with no F7 between byte 14 and the end, unpacked. Its
// category byte, when above the named categories, is 0. None for anything
// else.
std::optional<TZ_program::Image> singleProgramImage(std::string_view text);

// Appends the program of singleProgramImage to the category it names, which
// becomes the library's current category. True when a program was added.
bool Load_Program_Single_to_Lib(Library_Class& library, std::string_view text);

// What a text held besides the programs an import took from it.
struct NotTaken {
    // Programs taken.
    std::size_t taken = 0;
    // A library file that ends before its end marker: its whole records were
    // taken, and this many bytes of the record it is cut off in were not.
    bool cutLibraryFile = false;
    std::size_t cutRecordBytes = 0;
    // SysEx messages that are not program dumps of the instrument: other
    // lengths, other commands, other makers.
    std::size_t otherMessages = 0;
    // Bytes outside any SysEx message.
    std::size_t bytesOutside = 0;
    // The bytes from the last F0 that no F7 closes: the text is cut off in a
    // message.
    std::size_t cutMessageBytes = 0;

    bool any() const { return cutLibraryFile || otherMessages > 0 || bytesOutside > 0 || cutMessageBytes > 0; }
};

// The message that names what was not taken and says how many programs
// were; empty when everything was taken.
std::string describe(const NotTaken& notTaken);

// Tries the recognisers in the order and reports which took the text; with
// notTaken, also what the recogniser that took it left out. A library file
// cut off before its end marker gives its whole records (and keeps the
// library's category names, which it no longer holds).
Taken Import_Data(Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask,
    NotTaken* notTaken = nullptr);
// The library file recogniser alone, over a source read piece by piece, so
// that a library file of any size, whole or cut off, is never held whole.
// True when it took records; nothing changes otherwise.
bool Import_LibraryFile(Library_Class& library, ByteSource& source, NotTaken* notTaken = nullptr);
// The other recognisers, for a text that holds no library file, whole or
// cut off: its recogniser is not tried again.
Taken Import_NonLibrary(Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask,
    NotTaken* notTaken = nullptr);

} // namespace LibraryImport
