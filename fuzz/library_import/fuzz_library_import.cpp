// Feeds arbitrary bytes to the library import's recognisers, in both orders
// and with every answer to the sort question. After every input the records
// the library held before are untouched, each category holds whole records
// carrying their category, and what was added is exactly what the form that
// took the text holds.

#include "common/LibraryRecordsCheck.h"
#include "library/core/LibraryImport.h"
#include "library/core/Library_Class.h"
#include "model/Declarations.h"
#include "model/ProgramImageLayout.h"
#include "sysex/formats/RawSysexSplit.h"
#include "sysex/formats/SysexLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using LibraryRecordsCheck::require;
using LibraryRecordsCheck::requireWholeRecords;

using LibraryImport::Order;
using LibraryImport::Taken;

constexpr std::size_t kRecord = ProgramImageLayout::kImageSize;
constexpr std::int64_t kOldCategory = 3;
constexpr std::int64_t kShown = 7;

std::int64_t recordCount(const Library_Class& library)
{
    std::int64_t count = 0;
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        count += library.getCatSize(c);
    }
    return count;
}

// The program dumps a collection of the text holds, counted apart from the
// collector, and the messages that are not.
struct Messages {
    std::int64_t dumps = 0;
    std::size_t others = 0;
};

Messages messagesIn(std::string_view text)
{
    const std::string_view header(
        reinterpret_cast<const char*>(Declarations::kHeaderBytes), sizeof Declarations::kHeaderBytes);
    Messages counted;
    RawSysexSplit::forEachMessage(text, [&](std::string_view message) {
        if (message.size() == SysexLayout::kProgramDumpLength && message.starts_with(header)
            && static_cast<std::uint8_t>(message[SysexLayout::kCommandOffset]) == SysexLayout::kProgramDumpCommand) {
            ++counted.dumps;
        } else {
            ++counted.others;
        }
    });
    return counted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // The first byte picks the order and the answer; the rest is the text.
    const Order order = (data[0] & 1) != 0 ? Order::CollectionFirst : Order::SingleFirst;
    const int answer = (data[0] >> 1) % 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    Library_Class library;
    TZ_program::Image old(kRecord, 0x41);
    library.AddItem(old, kOldCategory);
    library.Current_Cat = kShown;
    int questions = 0;
    LibraryImport::NotTaken notTaken;
    const Taken taken = LibraryImport::Import_Data(
        library, text, order,
        [&](const std::string&) {
            ++questions;
            return answer;
        },
        &notTaken);

    requireWholeRecords(library);
    require(questions <= 1);
    require(library.getItem(0, kOldCategory) == old);
    const std::int64_t added = recordCount(library) - 1;
    switch (taken) {
    case Taken::Nothing:
    case Taken::Cancelled:
        require(added == 0);
        require(library.Current_Cat == kShown);
        require((taken == Taken::Cancelled) == (questions == 1));
        break;
    case Taken::SingleProgram:
        require(added == 1);
        require(questions == 0);
        require(library.Current_Cat >= 0 && library.Current_Cat <= ProgramImageLayout::kHighestCategory);
        require(library.getCatSize(library.Current_Cat) == (library.Current_Cat == kOldCategory ? 2 : 1));
        break;
    case Taken::Collection: {
        require(questions == 1);
        const Messages messages = messagesIn(text);
        require(added == messages.dumps);
        require(notTaken.taken == static_cast<std::size_t>(added));
        require(notTaken.otherMessages == messages.others);
        require(notTaken.bytesOutside + notTaken.cutMessageBytes <= text.size());
        require(library.Current_Cat == kShown);
        for (std::int64_t c = ProgramImageLayout::kHighestCategory + 1; c < Library_Class::kBlockCount; ++c) {
            require(library.getCatSize(c) == 0);
        }
        if (answer == 2) {
            require(library.getCatSize(kShown) == added);
        }
        break;
    }
    case Taken::LibraryFile:
        require(questions == 0);
        require(added > 0);
        break;
    }
    return 0;
}
