/*
 * Takes import text into a Library_Class through three recognisers tried in a fixed order.
 * Import_Data first reads the text as a library file through file_LoadRecovering. Only when that
 * takes nothing does it pass the text to Import_NonLibrary, which tries the single-program image
 * and the SysexClass collection in the order the caller picks. Each path fills a NotTaken record,
 * and describe turns it into one user message. The single-program path accepts a bare image or one
 * whole wrapped dump, unpacks it if needed, and files it under its own category byte.
 */
#include "library/core/LibraryImport.h"

#include "library/core/Library_Class.h"
#include "model/ProgramImageLayout.h"
#include "model/SynthName.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

#include <vector>

namespace LibraryImport {

namespace {

// The first F7 that can close a message is searched from here on: the
// header bytes in front of it never hold one.
constexpr std::size_t kEndSearchFrom = 14;

bool isWholeMessage(std::string_view text)
{
    constexpr char kStart = static_cast<char>(SysexLayout::kSysexStart);
    constexpr char kEnd = static_cast<char>(SysexLayout::kSysexEnd);
    // An empty text is refused before front() is read. An end byte anywhere in the body makes find
    // stop there, so the test fails.
    return !text.empty() && text.front() == kStart && text.find(kEnd, kEndSearchFrom) == text.size() - 1;
}

// Runs a fresh SysexClass collector over the text into the library. It fills notTaken only when
// programs were added. A cancelled question or a text with no messages leaves notTaken as the
// caller reset it.
Taken collection(Library_Class& library, std::string_view text, const SysexClass::Ask& ask, NotTaken& notTaken)
{
    SysexClass collector;
    switch (collector.Load_To_PrgLibrary(text, library, ask)) {
    case SysexClass::Result::Added:
        notTaken.taken = static_cast<std::size_t>(collector.Added);
        // Messages of other lengths plus those counted but not added. For example, OtherLengths 2,
        // Count() 10 and Added 7 give 5.
        notTaken.otherMessages = static_cast<std::size_t>(collector.OtherLengths + collector.Count() - collector.Added);
        notTaken.bytesOutside = collector.BytesOutside;
        notTaken.cutMessageBytes = collector.CutTail;
        return Taken::Collection;
    case SysexClass::Result::Cancelled:
        return Taken::Cancelled;
    case SysexClass::Result::NoMessages:
        break;
    }
    return Taken::Nothing;
}

// The singular form is used only for exactly one: 1 gives "1 byte", and 0 gives "0 bytes".
std::string count(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string describe(const NotTaken& notTaken)
{
    if (!notTaken.any())
        return {};
    std::vector<std::string> parts;
    if (notTaken.cutLibraryFile) {
        // With no bytes of a part record left out, the cut fell where the names should begin.
        parts.push_back(notTaken.cutRecordBytes > 0 ? "the last " + count(notTaken.cutRecordBytes, "byte", "bytes")
                    + ", part of a program where the file is cut off"
                                                    : "the category names, which the file is cut off before");
    }
    if (notTaken.otherMessages > 0) {
        parts.push_back(count(notTaken.otherMessages, "SysEx message that is", "SysEx messages that are")
            + " not a program dump of the " + NewLibrary_Module::SYNTH_NAME);
    }
    if (notTaken.cutMessageBytes > 0) {
        parts.push_back("the last " + count(notTaken.cutMessageBytes, "byte", "bytes")
            + ", a SysEx message the file is cut off in");
    }
    if (notTaken.bytesOutside > 0)
        parts.push_back(count(notTaken.bytesOutside, "byte", "bytes") + " outside any SysEx message");
    // For example, taken 3 with 2 bytes outside reads "3 programs were taken from this file. Not
    // taken: 2 bytes outside any SysEx message."
    std::string text = notTaken.taken == 0
        ? std::string("No programs were taken from this file.")
        : count(notTaken.taken, "program was", "programs were") + " taken from this file.";
    text += " Not taken: ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : "; ") + parts[i];
    return text + ".";
}

std::optional<TZ_program::Image> singleProgramImage(std::string_view text)
{
    TZ_program program;
    if (text.size() == SysexLayout::kImageLength) {
        // A bare image is taken byte for byte, with no framing check.
        program.Data = TZ_program::Image(text.begin(), text.end());
    } else if (text.size() == SysexLayout::kCutEditBufferDumpLength
        || text.size() == SysexLayout::kCutProgramDumpLength) {
        // A text with bytes around its message is no single program: unpacked
        // by its length, it would read the wrong bytes.
        if (!isWholeMessage(text))
            return std::nullopt;
        const std::string image = RUD_Zip::UnPackData(text);
        program.Data = TZ_program::Image(image.begin(), image.end());
    } else {
        return std::nullopt;
    }
    // Cat() runs over the image before it is handed back, so the category byte that
    // Load_Program_Single_to_Lib files by has passed through it.
    program.Cat();
    return std::move(program.Data);
}

bool Load_Program_Single_to_Lib(Library_Class& library, std::string_view text)
{
    std::optional<TZ_program::Image> image = singleProgramImage(text);
    if (!image)
        return false;
    const std::int64_t c = (*image)[ProgramImageLayout::kCategoryByte];
    library.AddItem(*image, c);
    // The new program's category becomes current, so the librarian shows where it went.
    library.Current_Cat = c;
    return true;
}

Taken Import_Data(
    Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask, NotTaken* notTaken)
{
    // The text is wrapped as a byte source, so the library file recogniser reads it the same way
    // it reads a file.
    TextSource source(text);
    if (Import_LibraryFile(library, source, notTaken))
        return Taken::LibraryFile;
    return Import_NonLibrary(library, text, order, ask, notTaken);
}

bool Import_LibraryFile(Library_Class& library, ByteSource& source, NotTaken* notTaken)
{
    // A load that took no record changes nothing, so the other recognisers see the library as it
    // was.
    const std::optional<Library_Class::FileLoad> load = library.file_LoadRecovering(source);
    if (!load)
        return false;
    if (notTaken != nullptr) {
        *notTaken = NotTaken {};
        // A cut-off file's records are counted in the message that names
        // what was left out; a whole file leaves nothing out.
        if (load->cutOff) {
            notTaken->taken = load->records;
            notTaken->cutLibraryFile = true;
            notTaken->cutRecordBytes = load->cutRecordBytes;
        }
    }
    return true;
}

Taken Import_NonLibrary(
    Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask, NotTaken* notTaken)
{
    NotTaken ignored;
    // Without a caller's record, the counts go to a local one, so collection always has somewhere
    // to write.
    NotTaken& left = notTaken != nullptr ? *notTaken : ignored;
    left = NotTaken {};
    if (order == Order::CollectionFirst) {
        const Taken taken = collection(library, text, ask, left);
        // A cancelled question also returns here, so the single program is not tried after the
        // user said no.
        if (taken != Taken::Nothing)
            return taken;
    }
    if (Load_Program_Single_to_Lib(library, text))
        return Taken::SingleProgram;
    if (order == Order::SingleFirst)
        return collection(library, text, ask, left);
    // With CollectionFirst, a failed single program ends here without running the collection a
    // second time.
    return Taken::Nothing;
}

} // namespace LibraryImport
