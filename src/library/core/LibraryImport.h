#pragma once

#include "library/core/SysexClass.h"
#include "model/TZ_program.h"

#include <optional>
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

// Tries the recognisers in the order and reports which took the text.
Taken Import_Data(Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask);
// The same, for a text that is known to hold no library container: its
// recogniser is not tried again.
Taken Import_NonLibrary(Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask);

} // namespace LibraryImport
