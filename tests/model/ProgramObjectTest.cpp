/*
 * Tests the program object, whose byte image in Data is optional, and its accessors for the name,
 * category, tempo and arpeggiator bytes. Most tests build a program from a patterned 1024-byte
 * image through programWith, run one operation, then compare bytes, so a read or write at the
 * wrong offset shows as a changed byte. Together they pin down four things. Image operations raise
 * MissingObjectError while Data is empty. Every way of setting or taking an image gives a separate
 * buffer. OK() accepts only a 1024-byte image. The name and category setters normalise what they
 * store.
 */
#include "model/CategoryNames.h"
#include "model/DefaultProgram.h"
#include "model/MissingObjectError.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// This is the image length that OK() accepts and CopyFromStr takes. The other constants are byte
// offsets the tests read and write: tempo at 87, arpeggiator switch at 91, category at 106, and
// the name's 20 bytes starting at 107.
constexpr std::size_t kImageSize = 1024;
constexpr std::size_t kTempo = 87;
constexpr std::size_t kArpOn = 91;
constexpr std::size_t kCategory = 106;
constexpr std::size_t kName = 107;

// A recognisable image: byte K holds K mod 251, so any shift or mix-up shows.
TZ_program::Image patternImage(std::size_t size = kImageSize)
{
    TZ_program::Image image(size);
    for (std::size_t k = 0; k < size; ++k) {
        // Values repeat every 251 bytes and never reach 251..255, so byte 251 holds 0, byte 256
        // holds 5 and byte 107 holds 107.
        image[k] = static_cast<std::uint8_t>(k % 251);
    }
    return image;
}

// Goes through SetData, the same public path the tests check, so every test starts from its own
// copy of the given bytes.
TZ_program programWith(const TZ_program::Image& image)
{
    TZ_program program;
    program.SetData(image);
    return program;
}

// Name() yields the stored 20 bytes with their blanks, which is how the SetNameA cases write their
// expected values.
std::string nameBytes(const TZ_program& program)
{
    return program.Name();
}

} // namespace

TEST(ProgramObject, NewProgramHasNoImageUntilOkGivesItAnEmptyOne)
{
    TZ_program program;
    EXPECT_FALSE(program.Data.has_value());
    EXPECT_FALSE(program.Dirty);
    EXPECT_EQ(program.mNoteVelocity, 100);

    // OK() is not read-only: on a program without an image it installs an empty one, then answers
    // false.
    EXPECT_FALSE(program.OK());
    ASSERT_TRUE(program.Data.has_value());
    EXPECT_TRUE(program.Data->empty());
    // Still false although an image now exists, because OK() judges the length and zero bytes is
    // not a whole image.
    EXPECT_FALSE(program.OK());
}

// Unlike OK(), none of these operations creates an image when it raises, so Data must still be
// empty after each throw.
TEST(ProgramObject, EveryImageOperationRaisesWithoutImageAndChangesNothing)
{
    const std::vector<std::pair<const char*, std::function<void(TZ_program&)>>> operations = {
        { "Name", [](TZ_program& p) { (void)p.Name(); } },
        { "SetNameA", [](TZ_program& p) { p.SetNameA("Lead"); } },
        { "Cat", [](TZ_program& p) { (void)p.Cat(); } },
        { "SetCat", [](TZ_program& p) { p.SetCat(3); } },
        { "Category", [](TZ_program& p) { (void)p.Category(); } },
        { "GetData", [](TZ_program& p) { (void)p.GetData(); } },
        { "Arp_ON", [](TZ_program& p) { (void)p.Arp_ON(); } },
        { "Arp_Tempo", [](TZ_program& p) { (void)p.Arp_Tempo(); } },
        { "is_BPM", [](TZ_program& p) { (void)p.is_BPM(); } },
        { "trimName", [](TZ_program& p) { (void)p.trimName(); } },
        { "image", [](TZ_program& p) { (void)p.image(); } },
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // A fresh program per operation means one operation's side effect cannot mask another's.
        TZ_program program;
        EXPECT_THROW(operation(program), MissingObjectError);
        EXPECT_FALSE(program.Data.has_value());
    }

    // is_Unison stays out of the table because it answers false without touching Data and so
    // raises nothing.
    TZ_program program;
    EXPECT_FALSE(program.is_Unison()); // reads no byte
    EXPECT_FALSE(program.Data.has_value());
}

TEST(ProgramObject, CopyFromAProgramWithoutImageRaisesAndKeepsTheTarget)
{
    const TZ_program source;
    TZ_program target = programWith(patternImage());
    // The throw must come before the target is touched, since its pattern bytes are compared whole
    // afterwards.
    EXPECT_THROW(target.CopyFrom(source), MissingObjectError);
    EXPECT_EQ(*target.Data, patternImage());
    EXPECT_FALSE(source.Data.has_value());
}

TEST(ProgramObject, ImageSettingOperationsEachGiveAFreshBuffer)
{
    // INITIALIZE: the kept default image is not the program's buffer.
    TZ_program initialised;
    // INITIALIZE gives a whole image taken from DefaultProgram::image(). The checks below write
    // into it to show the two are separate buffers.
    initialised.INITIALIZE();
    EXPECT_TRUE(initialised.OK());
    const std::uint8_t defaultByte0 = DefaultProgram::image()[0];
    (*initialised.Data)[0] = static_cast<std::uint8_t>(defaultByte0 + 1);
    EXPECT_EQ(DefaultProgram::image()[0], defaultByte0);
    TZ_program another;
    another.INITIALIZE();
    // A second INITIALIZE still sees the untouched default byte, so the write above changed only
    // the first program's buffer.
    EXPECT_EQ((*another.Data)[0], defaultByte0);

    // SetData: neither the buffer passed in nor the program sees the other's writes.
    TZ_program::Image buffer = patternImage();
    TZ_program fromBuffer;
    fromBuffer.SetData(buffer);
    buffer[5] = 200;
    // Byte 5 of the pattern holds 5, so any other value here means the program shares the caller's
    // buffer.
    EXPECT_EQ((*fromBuffer.Data)[5], 5);
    (*fromBuffer.Data)[6] = 201;
    EXPECT_EQ(buffer[6], 6);

    // CopyFrom: source and copy are independent both ways.
    TZ_program source = programWith(patternImage());
    TZ_program copy;
    copy.CopyFrom(source);
    (*source.Data)[7] = 202;
    EXPECT_EQ((*copy.Data)[7], 7);
    (*copy.Data)[8] = 203;
    EXPECT_EQ((*source.Data)[8], 8);

    // CopyFromStr: the byte string stays the caller's.
    TZ_program::Image pattern = patternImage();
    // A std::string of the same 1024 bytes is the form CopyFromStr reads, and OK() below confirms
    // it took a whole image.
    std::string bytes(pattern.begin(), pattern.end());
    TZ_program fromString;
    fromString.CopyFromStr(bytes);
    bytes[9] = 'x';
    EXPECT_EQ((*fromString.Data)[9], 9);
    EXPECT_TRUE(fromString.OK());

    // GetData: the returned buffer is a copy.
    TZ_program held = programWith(patternImage());
    TZ_program::Image returned = held.GetData();
    returned[10] = 204;
    EXPECT_EQ((*held.Data)[10], 10);

    // Copying the object copies the image.
    TZ_program original = programWith(patternImage());
    // The object copy carries its own vector, so a write to the original's byte 11 (pattern value
    // 11) cannot reach the duplicate.
    TZ_program duplicate = original;
    (*original.Data)[11] = 205;
    EXPECT_EQ((*duplicate.Data)[11], 11);
}

TEST(ProgramObject, CopyFromItselfKeepsTheImage)
{
    TZ_program program = programWith(patternImage());
    // Source and target are one object, so the image is read while it is being replaced and must
    // come out byte for byte the same.
    program.CopyFrom(program);
    EXPECT_EQ(*program.Data, patternImage());
}

TEST(ProgramObject, CopyFromStrTakesOnlyAWholeImage)
{
    // Every size here is off the 1024 bytes of a whole image. CopyFromStr then leaves an existing
    // image as it was and gives no image to a program that had none.
    for (std::size_t size : { 0u, 1000u, 1023u, 1025u, 1030u }) {
        SCOPED_TRACE(size);
        const std::string bytes(size, '\x55');

        TZ_program withImage = programWith(patternImage());
        withImage.CopyFromStr(bytes);
        EXPECT_EQ(*withImage.Data, patternImage());

        TZ_program withoutImage;
        withoutImage.CopyFromStr(bytes);
        EXPECT_FALSE(withoutImage.Data.has_value());
    }
}

TEST(ProgramObject, SetDataTakesAnyLengthAndOkReportsIt)
{
    TZ_program program;
    // SetData stores the 1000 bytes as given with no length check; only OK() rejects the length.
    program.SetData(patternImage(1000));
    ASSERT_TRUE(program.Data.has_value());
    EXPECT_EQ(program.Data->size(), 1000u);
    EXPECT_FALSE(program.OK());

    program.SetData(patternImage(kImageSize));
    EXPECT_TRUE(program.OK());
}

TEST(ProgramObject, ShortImageRaisesInsteadOfReadingPastItsEnd)
{
    // A 100-byte image ends before the category (106) and name (107) offsets. Bounds-checked reads
    // and writes therefore raise std::out_of_range, and SetNameA leaves no partial write behind.
    TZ_program program = programWith(patternImage(100));
    EXPECT_THROW((void)program.Name(), std::out_of_range);
    EXPECT_THROW(program.SetNameA("Lead"), std::out_of_range);
    EXPECT_THROW((void)program.Cat(), std::out_of_range);
    EXPECT_EQ(*program.Data, patternImage(100));
}

TEST(ProgramObject, SetNameAMapsToPrintableAsciiThenPadsAndCuts)
{
    struct Case {
        const char* label;
        std::string input;
        std::string stored;
    };
    const std::vector<Case> cases = {
        { "long name cut to 20", "Brass Ensemble Lead Pad", "Brass Ensemble Lead " },
        { "accents become one ? each",
            "Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
            "e",
            "Cr?me Br?l?e        " },
        { "empty name is 20 blanks", "", std::string(20, ' ') },
        { "exactly 20", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST" },
        { "25 bytes keep the first 20", "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST" },
        { "control characters and DEL",
            "A\tB\x7F"
            "C",
            "A?B?C               " },
        { "four-byte character is one ?", "Pad \xF0\x9F\x8E\xB9!", "Pad ?!              " },
        { "invalid bytes count one each",
            "\xFF\xC3"
            "ax",
            "??ax                " },
        { "cut-short sequence at the end", "ab\xE2\x82", "ab??                " },
        { "overlong form is not a character", "\xC0\xAF", "??                  " },
        { "multi-byte character at the cut", "1234567890123456789\xC3\xA9xyz", "1234567890123456789?" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TZ_program program = programWith(patternImage());
        program.SetNameA(c.input);
        EXPECT_EQ(nameBytes(program), c.stored);
        // Every byte outside the name field 107..126 must keep its pattern value, which shows the
        // name write stays within its 20 bytes.
        for (std::size_t k = 0; k < kImageSize; ++k) {
            if (k < kName || k >= kName + 20) {
                ASSERT_EQ((*program.Data)[k], patternImage()[k]) << "byte " << k;
            }
        }
    }
}

TEST(ProgramObject, TrimNameDropsOuterWhiteSpace)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        { "", "" },
        { "                    ", "" },
        { "  Warm Pad  ", "Warm Pad" },
        { "Lead", "Lead" },
    };
    for (const auto& [name, trimmed] : cases) {
        SCOPED_TRACE(name);
        TZ_program program = programWith(patternImage());
        // SetNameA pads to 20 blanks, so trimName must strip that padding as well as the caller's
        // own spaces; an all-blank name trims to "".
        program.SetNameA(name);
        EXPECT_EQ(program.trimName(), trimmed);
    }
    // Names from files keep their bytes; a tab or CR at the edge is white space too.
    TZ_program program = programWith(patternImage());
    const std::string raw = "\tBass\r              ";
    // The bytes are written straight into the image because SetNameA would have turned the tab and
    // CR into '?'. raw is 6 bytes plus 14 blanks, exactly the 20-byte field.
    std::copy(raw.begin(), raw.end(), program.Data->begin() + kName);
    EXPECT_EQ(program.trimName(), "Bass");
}

TEST(ProgramObject, SetCatStoresOnlyNamedCategories)
{
    // Only 0..25 are stored as given. 26 and above store 0, and -3 stores 0 rather than wrapping
    // to 253 in the byte.
    const std::vector<std::pair<std::int64_t, int>> cases = {
        { 0, 0 },
        { 13, 13 },
        { 25, 25 },
        { 26, 0 },
        { 255, 0 },
        { 256, 0 },
        { -3, 0 },
    };
    for (const auto& [value, stored] : cases) {
        SCOPED_TRACE(value);
        TZ_program program = programWith(patternImage());
        program.SetCat(value);
        EXPECT_EQ((*program.Data)[kCategory], stored);
        EXPECT_EQ(program.Cat(), stored);
    }
}

TEST(ProgramObject, CatRepairsAByteAboveTheNamedCategories)
{
    // For a byte above 25, Cat() both answers 0 and writes the 0 back into the image, so reading
    // repairs the program.
    for (int byte : { 26, 99, 200, 255 }) {
        SCOPED_TRACE(byte);
        TZ_program program = programWith(patternImage());
        (*program.Data)[kCategory] = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(program.Cat(), 0);
        EXPECT_EQ((*program.Data)[kCategory], 0);
    }
    TZ_program program = programWith(patternImage());
    (*program.Data)[kCategory] = 99;
    // Category() does the same repair and returns the label of slot 0.
    EXPECT_EQ(program.Category(), "- Not Assigned -");
    EXPECT_EQ((*program.Data)[kCategory], 0);
}

TEST(ProgramObject, CategoryNamesFollowRenamesAtOnce)
{
    TZ_program program = programWith(patternImage());
    program.SetCat(24);
    EXPECT_EQ(program.Category(), "Pads");
    program.SetCat(25);
    EXPECT_EQ(program.Category(), "Arpeggiator");

    // Category() reads CategoryNames::Labels at each call, so a new label shows without touching
    // the program. Labels is shared, so the change stays for the rest of the process.
    CategoryNames::Labels[25] = "Arps & Seqs";
    EXPECT_EQ(program.Category(), "Arps & Seqs");
}

TEST(ProgramObject, CategoryNamesHoldTheDefaults)
{
    EXPECT_EQ(CategoryNames::Labels[0], "- Not Assigned -");
    EXPECT_EQ(CategoryNames::Labels[12], "Brass");
    EXPECT_EQ(CategoryNames::Labels[13], "Instruments");
    EXPECT_EQ(CategoryNames::Labels[24], "Pads");
    EXPECT_EQ(CategoryNames::Labels[25], "Arpeggiator");
    // Slots from 26 up to kSlotCount hold no label by default. defaultName gives the built-in
    // labels, with "" for slots past 25 and for negative ones.
    for (std::size_t i = 26; i < CategoryNames::kSlotCount; ++i) {
        EXPECT_EQ(CategoryNames::Labels[i], "") << i;
    }
    EXPECT_EQ(CategoryNames::defaultName(7), "Sync");
    EXPECT_EQ(CategoryNames::defaultName(26), "");
    EXPECT_EQ(CategoryNames::defaultName(-1), "");
}

TEST(ProgramObject, TempoAndArpeggiatorAccessors)
{
    // Both texts render byte 87 as a plain decimal, one with the unit first and one with it last;
    // 0 is printed as "0" with no special case.
    const std::vector<std::tuple<int, const char*, const char*>> tempos = {
        { 250, "BPM 250", "250 BPM" },
        { 120, "BPM 120", "120 BPM" },
        { 0, "BPM 0", "0 BPM" },
    };
    for (const auto& [tempo, bpm, arpTempo] : tempos) {
        TZ_program program = programWith(patternImage());
        (*program.Data)[kTempo] = static_cast<std::uint8_t>(tempo);
        EXPECT_EQ(program.is_BPM(), bpm);
        EXPECT_EQ(program.Arp_Tempo(), arpTempo);
    }

    // Any nonzero byte at 91 counts as on, and is_Unison stays false whatever that byte holds.
    const std::vector<std::pair<int, bool>> arp = { { 0, false }, { 1, true }, { 2, true }, { 255, true } };
    for (const auto& [byte, on] : arp) {
        TZ_program program = programWith(patternImage());
        (*program.Data)[kArpOn] = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(program.Arp_ON(), on) << byte;
        EXPECT_FALSE(program.is_Unison());
    }
}
