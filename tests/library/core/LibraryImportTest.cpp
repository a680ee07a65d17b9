#include "RecordingLibraryActions.h"

#include "library/core/LibraryImport.h"
#include "library/core/SysexClass.h"
#include "model/ProgramImageLayout.h"
#include "sysex/formats/RawSysexSplit.h"
#include "sysex/formats/SysexMessages.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Image = TZ_program::Image;
using LibraryImport::Order;
using LibraryImport::Taken;

constexpr std::size_t kCategory = ProgramImageLayout::kCategoryByte;

// A program image with every byte used, top bits included, so that a wrong
// unpack offset shows.
Image programImage(const std::string& name, std::uint8_t category)
{
    Image image = recordImage(name, category);
    for (std::size_t i = 0; i < kCategory; ++i)
        image[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return image;
}

std::string dump(const Image& image)
{
    return SysexMessages::programWrite(image, 2, 40);
}

// The router's cut forms: F0, then the message from its eighth byte on
// (1178 bytes for a program dump, 1176 for an edit-buffer dump).
std::string cutForm(const std::string& message)
{
    return '\xF0' + message.substr(7);
}

std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

std::int64_t recordCount(const Library_Class& library)
{
    std::int64_t count = 0;
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c)
        count += library.getCatSize(c);
    return count;
}

// Answers the sort question from a list, recording each question.
struct ScriptedAsk {
    std::vector<int> answers;
    std::vector<std::string> questions;
    SysexClass::Ask ask()
    {
        return [this](const std::string& question) {
            questions.push_back(question);
            if (questions.size() > answers.size()) {
                ADD_FAILURE() << "unexpected question: " << question;
                return static_cast<int>(SysexClass::kCancel);
            }
            return answers[questions.size() - 1];
        };
    }
};

class LibraryImportTest : public testing::Test {
protected:
    RecordingLibraryActions actions;
    Library_Class library;

    void SetUp() override
    {
        Image old = recordImage("Old One", 3);
        library.AddItem(old, 3);
    }
};

// Which recogniser takes a text, whichever order they are tried in, and what
// lands where. The collection rows answer OK.
TEST_F(LibraryImportTest, EachFormIsTakenByItsRecogniserInBothOrders)
{
    const Image eleven = programImage("Eleven", 11);
    const Image seven = programImage("Seven", 7);
    std::string library3 = std::string(kStart);
    for (std::uint8_t c : { 4, 4, 20 })
        library3 += bytesOf(recordImage("Lib " + std::to_string(c), c));
    library3 += std::string(kEnd);

    struct Case {
        const char* what;
        std::string text;
        Taken taken;
        std::int64_t category; // where the new record lands; -1 none
        std::string name;
        std::size_t questions;
    };
    std::string strayInFront = cutForm(dump(eleven));
    strayInFront = '\x01' + strayInFront.substr(0, strayInFront.size() - 1);
    // An F7 among the header bytes does not end the message; only one from
    // byte 15 on does.
    std::string earlyEnd = cutForm(dump(eleven));
    earlyEnd[5] = static_cast<char>(0xF7);
    std::string onlyEarlyEnd = earlyEnd;
    onlyEarlyEnd.back() = 0x01;
    // 1178 bytes: a whole 1177-byte message, then one byte behind its F7.
    const std::string trailing = cutForm(dump(eleven)).substr(1) + "\x01";
    std::string f0Ahead = cutForm(dump(eleven));
    f0Ahead[1] = static_cast<char>(0xF0);
    const std::vector<Case> cases {
        { "a 1024-byte image", bytesOf(seven), Taken::SingleProgram, 7, "Seven", 0 },
        { "a 1178-byte cut program dump", cutForm(dump(eleven)), Taken::SingleProgram, 11, "Eleven", 0 },
        { "a 1176-byte cut edit-buffer dump", cutForm(SysexMessages::editBufferDump(seven)), Taken::SingleProgram, 7,
            "Seven", 0 },
        { "an 1184-byte program dump", dump(eleven), Taken::Collection, 11, "Eleven", 1 },
        { "a 1178-byte text with a byte in front of its F0", strayInFront, Taken::Nothing, -1, "", 0 },
        { "a 1178-byte text with an F7 before byte 15 and at its end", earlyEnd, Taken::SingleProgram, 11, "Eleven",
            0 },
        { "a 1178-byte text with an F7 only before byte 15", onlyEarlyEnd, Taken::Nothing, -1, "", 0 },
        { "a 1178-byte text with a byte behind its F7", trailing, Taken::Nothing, -1, "", 0 },
        { "a 1178-byte text with a second F0 inside", f0Ahead, Taken::SingleProgram, 11, "Eleven", 0 },
        { "an 1182-byte edit-buffer dump", SysexMessages::editBufferDump(seven), Taken::Nothing, -1, "", 0 },
        { "1000 foreign bytes", std::string(1000, 'x'), Taken::Nothing, -1, "", 0 },
        { "a 1023-byte image", bytesOf(seven).substr(1), Taken::Nothing, -1, "", 0 },
        { "an empty text", "", Taken::Nothing, -1, "", 0 },
        { "a library file", library3, Taken::LibraryFile, 20, "Lib 20", 0 },
    };
    for (Order order : { Order::SingleFirst, Order::CollectionFirst }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (order == Order::SingleFirst ? ", single first" : ", collection first"));
            RecordingLibraryActions freshActions;
            Library_Class fresh;
            Image old = recordImage("Old One", 3);
            fresh.AddItem(old, 3);
            fresh.Current_Cat = 3;
            ScriptedAsk ask { { SysexClass::kOK }, {} };
            EXPECT_EQ(LibraryImport::Import_Data(fresh, c.text, order, ask.ask()), c.taken);
            EXPECT_EQ(ask.questions.size(), c.questions);
            EXPECT_EQ(namesIn(fresh, 3), std::vector<std::string> { "Old One" });
            if (c.category < 0) {
                EXPECT_EQ(recordCount(fresh), 1);
                EXPECT_EQ(fresh.Current_Cat, 3);
                continue;
            }
            ASSERT_FALSE(namesIn(fresh, c.category).empty());
            EXPECT_EQ(namesIn(fresh, c.category).back(), c.name);
            if (c.taken == Taken::SingleProgram)
                EXPECT_EQ(fresh.Current_Cat, c.category);
            else
                EXPECT_EQ(fresh.Current_Cat, 3);
        }
    }
}

TEST_F(LibraryImportTest, SingleProgramKeepsEveryByteAndFilesAnUnnamedCategoryInZero)
{
    Image image = programImage("Far Away", 200);
    ASSERT_EQ(LibraryImport::Import_Data(library, bytesOf(image), Order::SingleFirst, {}), Taken::SingleProgram);
    image[kCategory] = 0;
    EXPECT_EQ(library.getItem(0, 0), image);
    EXPECT_EQ(library.Current_Cat, 0);

    // The packed forms bring back the very image that was packed.
    const Image eleven = programImage("Eleven", 11);
    ASSERT_TRUE(LibraryImport::Load_Program_Single_to_Lib(library, cutForm(dump(eleven))));
    EXPECT_EQ(library.getItem(0, 11), eleven);
    const Image seven = programImage("Seven", 30);
    ASSERT_TRUE(LibraryImport::Load_Program_Single_to_Lib(library, cutForm(SysexMessages::editBufferDump(seven))));
    EXPECT_EQ(library.getItem(1, 0)[kCategory], 0);
    EXPECT_EQ(library.Current_Cat, 0);
}

// A raw SysEx file of two program dumps around other messages: one question,
// and the answer decides where the dumps go.
TEST_F(LibraryImportTest, CollectionAsksOnceAndFilesByTheAnswer)
{
    std::string globalDump = dump(programImage("Global", 1));
    globalDump[9] = 0x0F;
    const std::string syx = dump(programImage("Bell A", 19)) + globalDump + dump(programImage("Bell B", 28))
        + SysexMessages::editBufferRequest().substr(0, 10) + "\xF7";
    ASSERT_EQ(SysexMessages::editBufferRequest().size(), 11u);

    struct Case {
        int answer;
        Taken taken;
        std::map<std::int64_t, std::vector<std::string>> filed;
    };
    const std::vector<Case> cases {
        { SysexClass::kOK, Taken::Collection, { { 19, { "Bell A" } }, { 0, { "Bell B" } } } },
        { SysexClass::kNO, Taken::Collection, { { 6, { "Bell A", "Bell B" } } } },
        { SysexClass::kCancel, Taken::Cancelled, {} },
        { 7, Taken::Cancelled, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        RecordingLibraryActions freshActions;
        Library_Class fresh;
        fresh.Current_Cat = 6;
        ScriptedAsk ask { { c.answer }, {} };
        EXPECT_EQ(LibraryImport::Import_Data(fresh, syx, Order::SingleFirst, ask.ask()), c.taken);
        EXPECT_EQ(
            ask.questions, std::vector<std::string> { "Sort bank programs into corresponding library categories?" });
        std::int64_t expectedCount = 0;
        for (const auto& [category, names] : c.filed) {
            EXPECT_EQ(namesIn(fresh, category), names) << category;
            expectedCount += static_cast<std::int64_t>(names.size());
        }
        EXPECT_EQ(recordCount(fresh), expectedCount);
        for (std::int64_t k = 0; k < fresh.getCatSize(0); ++k)
            EXPECT_EQ(fresh.getItem(k, 0)[kCategory], 0);
        EXPECT_EQ(fresh.Current_Cat, 6);
    }
}

TEST_F(LibraryImportTest, SplittingKeepsOnlyWholeProgramLengthMessages)
{
    const std::string text = bytes({ 0x55, 0xF0, 0x01, 0xF7, 0xF7, 0xF0, 0x02, 0xF0, 0x03, 0xF7, 0xF0 });
    EXPECT_EQ(RawSysexSplit::split(text),
        (std::vector<std::string> { bytes({ 0xF0, 0x01, 0xF7 }), bytes({ 0xF0, 0x02, 0xF0, 0x03, 0xF7 }) }));
    ScriptedAsk ask;
    EXPECT_EQ(LibraryImport::Import_Data(library, text, Order::SingleFirst, ask.ask()), Taken::Nothing);
    EXPECT_TRUE(ask.questions.empty());

    // A stray F0 in front of a dump opens the message there: the dump is
    // swallowed into a longer one and is not kept; the next one is.
    const std::string dumpA = dump(programImage("A", 1));
    const std::string dumpB = dump(programImage("B", 1));
    SysexClass collector;
    collector.Extract(bytes({ 0xF0, 0x01 }) + dumpA + "junk" + dumpB);
    ASSERT_EQ(collector.Count(), 1);
    EXPECT_EQ(collector.SYX[0], dumpB);
    EXPECT_EQ(collector.syxType(0), SysexClass::kProgramDump);
    EXPECT_EQ(collector.syxType(1), SysexClass::kOtherMessage);
    EXPECT_EQ(collector.syxType(-1), SysexClass::kOtherMessage);

    // A collector filled again starts afresh.
    collector.Extract(dumpA + dumpA);
    EXPECT_EQ(collector.Count(), 2);
}

TEST_F(LibraryImportTest, CollectionOfOtherMessagesStillAsksAndAddsNothing)
{
    std::string notADump = dump(programImage("Other", 1));
    notADump[9] = 0x0F;
    for (int answer : { SysexClass::kOK, SysexClass::kNO }) {
        ScriptedAsk ask { { answer }, {} };
        EXPECT_EQ(LibraryImport::Import_Data(library, notADump + notADump, Order::CollectionFirst, ask.ask()),
            Taken::Collection);
        EXPECT_EQ(ask.questions.size(), 1u);
        EXPECT_EQ(recordCount(library), 1);
    }
}

// No fixed room: every dump of a long file comes in, after one question.
TEST_F(LibraryImportTest, FifteenHundredDumpsAreAllAdded)
{
    std::string syx;
    for (int i = 0; i < 1500; ++i)
        syx += dump(programImage('P' + std::to_string(i), static_cast<std::uint8_t>(i % 26)));
    ScriptedAsk ask { { SysexClass::kNO }, {} };
    library.Current_Cat = 9;
    ASSERT_EQ(LibraryImport::Import_Data(library, syx, Order::SingleFirst, ask.ask()), Taken::Collection);
    EXPECT_EQ(ask.questions.size(), 1u);
    const std::vector<std::string> names = namesIn(library, 9);
    ASSERT_EQ(names.size(), 1500u);
    EXPECT_EQ(names.front(), "P0");
    EXPECT_EQ(names.back(), "P1499");
}

// A library file whose end marker cuts a record, or with a category byte
// past the library's blocks: the whole records come in, the bad one filed
// unassigned, and no piece of a record ever does.
TEST_F(LibraryImportTest, DamagedLibraryFileAddsOnlyWholeRecords)
{
    const std::string cut = std::string(kStart) + bytesOf(recordImage("Whole", 2)) + bytesOf(recordImage("Bad", 40))
        + bytesOf(recordImage("Half", 2)).substr(0, 500) + std::string(kEnd) + "CATEGORY00- Not Assigned -";
    ScriptedAsk ask;
    EXPECT_EQ(LibraryImport::Import_Data(library, cut, Order::SingleFirst, ask.ask()), Taken::LibraryFile);
    EXPECT_EQ(namesIn(library, 2), std::vector<std::string> { "Whole" });
    EXPECT_EQ(namesIn(library, 0), std::vector<std::string> { "Bad" });
    EXPECT_EQ(recordCount(library), 3);
}

} // namespace
