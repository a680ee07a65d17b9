#include "library/core/LibraryImport.h"

#include "library/core/Library_Class.h"
#include "model/ProgramImageLayout.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexLayout.h"

namespace LibraryImport {

namespace {

// The first F7 that can close a message is searched from here on: the
// header bytes in front of it never hold one.
constexpr std::size_t kEndSearchFrom = 14;

bool isWholeMessage(std::string_view text)
{
    constexpr char kStart = static_cast<char>(SysexLayout::kSysexStart);
    constexpr char kEnd = static_cast<char>(SysexLayout::kSysexEnd);
    return !text.empty() && text.front() == kStart && text.find(kEnd, kEndSearchFrom) == text.size() - 1;
}

Taken collection(Library_Class& library, std::string_view text, const SysexClass::Ask& ask)
{
    SysexClass collector;
    switch (collector.Load_To_PrgLibrary(text, library, ask)) {
    case SysexClass::Result::Added:
        return Taken::Collection;
    case SysexClass::Result::Cancelled:
        return Taken::Cancelled;
    case SysexClass::Result::NoMessages:
        break;
    }
    return Taken::Nothing;
}

} // namespace

std::optional<TZ_program::Image> singleProgramImage(std::string_view text)
{
    TZ_program program;
    if (text.size() == SysexLayout::kImageLength) {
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
    library.Current_Cat = c;
    return true;
}

Taken Import_Data(Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask)
{
    if (library.file_Load(text))
        return Taken::LibraryFile;
    return Import_NonLibrary(library, text, order, ask);
}

Taken Import_NonLibrary(Library_Class& library, std::string_view text, Order order, const SysexClass::Ask& ask)
{
    if (order == Order::CollectionFirst) {
        const Taken taken = collection(library, text, ask);
        if (taken != Taken::Nothing)
            return taken;
    }
    if (Load_Program_Single_to_Lib(library, text))
        return Taken::SingleProgram;
    if (order == Order::SingleFirst)
        return collection(library, text, ask);
    return Taken::Nothing;
}

} // namespace LibraryImport
