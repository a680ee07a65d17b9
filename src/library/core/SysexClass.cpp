/*
 * Splits a block of text into system-exclusive messages and keeps those with the length of a
 * program dump, while counting messages of other lengths, bytes lying outside any message and an
 * unclosed message at the end. Extract must run first, since syxType, programImages and Count work
 * on what it kept. Load_To_PrgLibrary calls Extract, asks how to sort, unpacks every dump and only
 * then adds them to the library.
 */
#include "library/core/SysexClass.h"

#include "library/core/Library_Class.h"
#include "model/Declarations.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/RawSysexSplit.h"
#include "sysex/formats/SysexLayout.h"

void SysexClass::Extract(std::string_view text)
{
    SYX.clear();
    OtherLengths = 0;
    BytesOutside = 0;
    CutTail = 0;
    std::size_t after = 0;
    RawSysexSplit::forEachMessage(text, [&](std::string_view message) {
        const auto at = static_cast<std::size_t>(message.data() - text.data());
        // Bytes between the end of the previous message and the start of this one count as
        // outside.
        BytesOutside += at - after;
        after = at + message.size();
        if (message.size() != SysexLayout::kProgramDumpLength)
            ++OtherLengths;
        additem(message);
    });
    // A start byte after the last message opens one never closed: with 10 bytes left and the start
    // byte at the fourth of them, 3 bytes count as outside and CutTail is 7.
    const std::size_t open = text.find(static_cast<char>(SysexLayout::kSysexStart), after);
    if (open == std::string_view::npos) {
        BytesOutside += text.size() - after;
    } else {
        BytesOutside += open - after;
        CutTail = text.size() - open;
    }
}

void SysexClass::additem(std::string_view message)
{
    // A message of any other length is dropped here and shows only in OtherLengths.
    if (message.size() == SysexLayout::kProgramDumpLength)
        SYX.emplace_back(message);
}

std::int64_t SysexClass::syxType(std::int64_t i) const
{
    // An index outside the kept messages is reported as another kind of message, not as a failure.
    if (i < 0 || i >= Count())
        return kOtherMessage;
    const std::string& message = SYX[static_cast<std::size_t>(i)];
    const std::string_view header(
        reinterpret_cast<const char*>(Declarations::kHeaderBytes), sizeof Declarations::kHeaderBytes);
    // Bank and program bytes are not looked at: the programs land in text
    // order whatever slots they came from.
    if (message.size() == SysexLayout::kProgramDumpLength && message.starts_with(header)
        && static_cast<std::uint8_t>(message[SysexLayout::kCommandOffset]) == SysexLayout::kProgramDumpCommand)
        return kProgramDump;
    return kOtherMessage;
}

std::vector<TZ_program::Image> SysexClass::programImages() const
{
    std::vector<TZ_program::Image> images;
    for (std::int64_t i = 0; i < Count(); ++i) {
        if (syxType(i) != kProgramDump)
            continue;
        const std::string image = RUD_Zip::UnPackData(SYX[static_cast<std::size_t>(i)]);
        images.emplace_back(image.begin(), image.end());
    }
    return images;
}

SysexClass::Result SysexClass::Load_To_PrgLibrary(std::string_view text, Library_Class& library, const Ask& ask)
{
    Extract(text);
    if (Count() == 0)
        return Result::NoMessages;
    const int answer = ask(kSortQuestion);
    // Any answer other than kOK or kNO cancels before the library is touched.
    if (answer != kOK && answer != kNO)
        return Result::Cancelled;
    // Everything is unpacked before the first program goes in, so a failure
    // never leaves part of the file in the library.
    std::vector<TZ_program::Image> images = programImages();
    Added = 0;
    const std::int64_t shown = library.Current_Cat;
    for (TZ_program::Image& image : images) {
        std::int64_t c = shown;
        // With kOK, each program is filed under the category read from its own image; with kNO,
        // all of them go under the category being shown.
        if (answer == kOK) {
            TZ_program program;
            program.Data = std::move(image);
            c = program.Cat();
            image = std::move(*program.Data);
        }
        library.AddItem(image, c);
        ++Added;
    }
    return Result::Added;
}
