/*
 * Drives RUD_FileL_Module::Load_Program_Single_File with single-program content in several
 * framings. After each call it checks what EVL_EDIT holds, what sentMessages shows went out and
 * what the events log recorded. Accepted content replaces only the edit buffer, is shown, and goes
 * out as one edit-buffer message, while the QVM_PROG slots keep their data. Refused content leaves
 * the edit buffer, the sent bytes and the log as they were. SysexMessages builds the inputs; its
 * program write is two bytes longer than its edit-buffer dump (1184 against 1182), and the
 * shortened cases depend on that.
 */
#include "FileTestSupport.h"
#include "SysexTestFixture.h"
#include "model/Declaration_Module.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

using namespace FileTestSupport;
using Declaration_Module::EVL_EDIT;
using Declaration_Module::QVM_PROG;

namespace {

using SingleProgramFiles = SysexTest;

// Single chars rather than strings, so they can open brace-initialised strings such as { 'x', kF0
// } and be appended to std::string.
const char kF0 = '\xF0';
const char kF7 = '\xF7';

} // namespace

TEST_F(SingleProgramFiles, AFileTheEditorWroteBecomesTheEditBufferAndGoesOutAsItIs)
{
    // The editor writes a single program as one edit-buffer message.
    const std::string file = SysexMessages::editBufferDump(namedImage(11, "Fixture Edit"));
    // Pins the dump length the other tests build on: keeping F0 and dropping the six bytes after
    // it leaves 1182 − 6 = 1176.
    ASSERT_EQ(file.size(), 1182u);

    EXPECT_TRUE(RUD_FileL_Module::Load_Program_Single_File(file));

    // The edit buffer must hold exactly the unpacked payload of the file; both sides are compared
    // as strings.
    EXPECT_EQ(asText(*EVL_EDIT.Data), RUD_Zip::UnPackData(file));
    EXPECT_EQ(EVL_EDIT.trimName(), "Fixture Edit");
    // Shown, then sent as one edit-buffer message: the very bytes of the file.
    ASSERT_FALSE(events.empty());
    // rfind at position 0 is a starts-with test: the first logged event must be the display
    // request naming the program, ahead of any packet.
    EXPECT_EQ(events.front().rfind("program Fixture Edit", 0), 0u) << events.front();
    EXPECT_EQ(events.back(), "packet");
    EXPECT_EQ(sentMessages(), std::vector<Bytes> { Bytes(file.begin(), file.end()) });
    // Written again, it is the same file byte for byte.
    EXPECT_EQ(ZZZZZ::Format_TRZ_program_Edit(EVL_EDIT), file);
}

TEST_F(SingleProgramFiles, EveryMessageFormThatCarriesAProgramLoadsIntoTheEditBufferOnly)
{
    const Image image = namedImage(81, "Loaded From File");
    // Bank 6, program 3 is the slot whose data is copied below, so the test can see that a program
    // write does not store into it.
    const std::string write = SysexMessages::programWrite(image, 6, 3);
    const std::string dump = SysexMessages::editBufferDump(image);
    struct Case {
        const char* what;
        std::string content;
    };
    // Each substr(7) case drops F0 and the six bytes after it, then puts one F0 back, so the
    // message is six bytes shorter: 1184 − 6 = 1178 and 1182 − 6 = 1176. The foreign-header case
    // keeps 02, bank 6 and program 3 at indices 9–11 and replaces indices 0–8, so the load is
    // expected not to depend on those bytes.
    const std::vector<Case> cases = {
        { "a program write for bank 6, program 3", write },
        { "an edit-buffer message", dump },
        { "a stray byte and a 1178-byte message", std::string { 'x', kF0 } + write.substr(7) },
        { "a 1178-byte message and a stray byte", std::string(1, kF0) + write.substr(7) + "x" },
        { "a stray byte and a 1176-byte message", std::string { 'x', kF0 } + dump.substr(7) },
        // No further F0 is put in front of one that follows the first directly.
        { "an F0 right before the message", std::string(1, kF0) + dump },
        { "a message from another device's header",
            "\xF0\x01\x02\x03\x04\x05\x06\x07\x08\x02\x06\x03" + write.substr(12) },
    };
    for (const Case& c : cases) {
        // Every pass refills the banks and resets the edit buffer, so no case can pass on what an
        // earlier case loaded.
        fillBanks(6, 1, 700);
        const Image slot = *QVM_PROG[6][3]->Data;
        EVL_EDIT.INITIALIZE();

        EXPECT_TRUE(RUD_FileL_Module::Load_Program_Single_File(c.content)) << c.what;
        EXPECT_EQ(*EVL_EDIT.Data, image) << c.what;
        EXPECT_EQ(*QVM_PROG[6][3]->Data, slot) << c.what;
        ASSERT_FALSE(sentMessages().empty());
        // Whatever framing came in, the last message out is the plain edit-buffer dump of the
        // image, not the program write.
        EXPECT_EQ(sentMessages().back(), Bytes(dump.begin(), dump.end())) << c.what;
    }
}

TEST_F(SingleProgramFiles, ThousandTwentyFourBytesAreAnImageEitherBareOrFramedByF0AndF7)
{
    // Exactly one image's length, not opening with F0: the image itself,
    // even with F0 and F7 bytes inside.
    Image bare = namedImage(82, "Bare Image");
    // Byte 0 is moved off F0 so the 1024 bytes count as a bare image; the F0 and F7 at 500 and 700
    // must not be read as framing.
    bare[0] = 0x10;
    bare[500] = 0xF0;
    bare[700] = 0xF7;
    EXPECT_TRUE(RUD_FileL_Module::Load_Program_Single_File(asText(bare)));
    EXPECT_EQ(*EVL_EDIT.Data, bare);

    // F0 at 0, F7 at 1023 and no other F7 from index 14 on: taken as it is,
    // and so refused, since byte 0 cannot hold 0xF0.
    Image framed = namedImage(83, "Framed Image");
    // Clearing every other F0 and F7 leaves index 1023 as the only F7 from 14 on, so the frame
    // spans all 1024 bytes.
    for (std::size_t k = 1; k < 1023; ++k) {
        if (framed[k] == 0xF0 || framed[k] == 0xF7) {
            framed[k] = 0x00;
        }
    }
    framed.front() = 0xF0;
    framed.back() = 0xF7;
    EXPECT_FALSE(RUD_FileL_Module::Load_Program_Single_File(asText(framed)));
    // The refused load changed nothing: the edit buffer still holds the bare image, and only the
    // first load's message was sent.
    EXPECT_EQ(*EVL_EDIT.Data, bare);
    EXPECT_EQ(sentMessages().size(), 1u);
}

TEST_F(SingleProgramFiles, AnImageThatIsNoProgramOfTheInstrumentIsRefusedInEveryFraming)
{
    const Image before = *EVL_EDIT.Data;
    Image outOfRange = namedImage(85, "Out Of Range");
    outOfRange[7] = 0x80;
    Image badName = namedImage(86, "Bad Name");
    badName[107] = 0x0D;
    // Three refused images, each tried bare, as a program write, as an edit-buffer dump and in
    // both shortened stray-byte framings: 15 calls in all.
    for (const Image& image : { outOfRange, badName, Image(1024, 0xFF) }) {
        const std::string write = SysexMessages::programWrite(image, 6, 3);
        const std::string dump = SysexMessages::editBufferDump(image);
        const std::vector<std::string> framings = {
            asText(image),
            write,
            dump,
            std::string { 'x', kF0 } + write.substr(7),
            std::string { 'x', kF0 } + dump.substr(7),
        };
        for (const std::string& content : framings) {
            // The five framings have different lengths (1024, 1184, 1182, 1179, 1177), so the
            // printed size tells which one failed.
            EXPECT_FALSE(RUD_FileL_Module::Load_Program_Single_File(content)) << content.size();
        }
    }
    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(SingleProgramFiles, ContentWithoutAProgramLeavesTheEditBufferAsItWas)
{
    const Image image = namedImage(84, "Never Loaded");
    const std::string dump = SysexMessages::editBufferDump(image);
    struct Case {
        const char* what;
        std::string content;
    };
    // Inserting one byte at index 12 gives 1183 bytes, which matches neither the 1182- nor the
    // 1184-byte form. The 1025-byte run is one byte over an image and holds no F0, so no framing
    // fits it.
    const std::vector<Case> cases = {
        { "no F0", dump.substr(1) },
        { "no F7", dump.substr(0, dump.size() - 1) },
        { "a span of 1183 bytes", dump.substr(0, 12) + "z" + dump.substr(12) },
        { "a short message", std::string("\xF0\x01\x02\x03", 4) + std::string(20, 'a') + kF7 },
        { "1025 bytes with no F0", std::string(1025, 'a') },
        { "nothing", "" },
    };
    const Image before = *EVL_EDIT.Data;
    for (const Case& c : cases) {
        EXPECT_FALSE(RUD_FileL_Module::Load_Program_Single_File(c.content)) << c.what;
        EXPECT_EQ(*EVL_EDIT.Data, before) << c.what;
    }
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(events.empty());
}
