/*
 * Exercises the 100-byte GF_MOMDAD record that describes a pair of parents. The combined and
 * per-field setters write fixed offsets: the name from byte 0 for up to 60 bytes, the mother at 60
 * and 61, the father at 70 and 71, the function at 80, the percentage at 90 and a marker at 99.
 * The getters read these back. A marker of 0 makes every setter a no-op, and values wider than a
 * byte keep only their low eight bits.
 */
#include "generators/engine/GeneratParClass.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Record = std::array<std::uint8_t, 100>;

TEST(ParentsRecord, CombinedSetterWritesEveryField)
{
    GeneratParClass engine;
    // Marker 3 goes to byte 99, the name's bytes start at byte 0, and each number goes to its own
    // offset. Unset bytes stay 0.
    engine.set_MOMDAD(3, "Warm", 1, 7, 6, 12, 2, 75);
    Record expected {};
    expected[0] = 0x57;
    expected[1] = 0x61;
    expected[2] = 0x72;
    expected[3] = 0x6D;
    expected[60] = 1;
    expected[61] = 7;
    expected[70] = 6;
    expected[71] = 12;
    expected[80] = 2;
    expected[90] = 75;
    expected[99] = 3;
    EXPECT_EQ(engine.GF_MOMDAD, expected);
    EXPECT_EQ(engine.get_MOMDAD_name(), "Warm");
    EXPECT_EQ(engine.get_MOMDAD_BN_mom(), 1);
    EXPECT_EQ(engine.get_MOMDAD_PR_mom(), 7);
    EXPECT_EQ(engine.get_MOMDAD_BN_dad(), 6);
    EXPECT_EQ(engine.get_MOMDAD_PR_dad(), 12);
    EXPECT_EQ(engine.get_MOMDAD_fun(), 2);
    EXPECT_EQ(engine.get_MOMDAD_perc(), 75);
}

TEST(ParentsRecord, SettersTouchOnlyTheirBytesAndNothingWithMarkerZero)
{
    GeneratParClass engine;
    engine.set_MOMDAD(9, "Mother of all", 4, 5, 6, 7, 8, 9);
    const Record before = engine.GF_MOMDAD;
    // Marker 0 turns every setter, the combined one included, into a no-op.
    engine.set_MOMDAD(0, "x", 1, 1, 1, 1, 1, 1);
    engine.set_MOMDAD_mom(0, 1, 1);
    engine.set_MOMDAD_dad(0, 1, 1);
    engine.set_MOMDAD_fun(0, 1);
    engine.set_MOMDAD_perc(0, 1);
    engine.set_MOMDAD_name(0, "y");
    EXPECT_EQ(engine.GF_MOMDAD, before);

    struct Case {
        const char* what;
        std::function<void(GeneratParClass&)> set;
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
    };
    // Only the low byte is kept: 261 gives 5, 257 gives 1, 300 gives 44, and −1 gives 255. Each
    // setter also writes its marker to byte 99.
    const Case cases[] = {
        { "mom", [](GeneratParClass& e) { e.set_MOMDAD_mom(5, 4, 50); }, { { 99, 5 }, { 60, 4 }, { 61, 50 } } },
        { "dad", [](GeneratParClass& e) { e.set_MOMDAD_dad(261, 257, 300); }, { { 99, 5 }, { 70, 1 }, { 71, 44 } } },
        { "function", [](GeneratParClass& e) { e.set_MOMDAD_fun(2, -1); }, { { 99, 2 }, { 80, 255 } } },
        { "percentage", [](GeneratParClass& e) { e.set_MOMDAD_perc(7, 100); }, { { 99, 7 }, { 90, 100 } } },
    };
    for (const Case& c : cases) {
        // Each case starts from the same record, so only its own bytes may differ.
        engine.GF_MOMDAD = before;
        c.set(engine);
        Record expected = before;
        for (const auto& byte : c.bytes)
            expected[byte.first] = byte.second;
        EXPECT_EQ(engine.GF_MOMDAD, expected) << c.what;
    }
}

TEST(ParentsRecord, NameKeepsRawBytesUpToTheLastNonZero)
{
    struct Case {
        std::string written;
        std::string read;
    };
    const std::string seventy(70, 'n');
    std::string cutName(59, 'e');
    cutName.push_back('\xC3');
    std::string accented = cutName;
    accented.push_back('\xA9');
    // The name is cut to 60 bytes and read back up to its last non-zero byte. Inner zeros survive,
    // trailing zeros vanish, and an empty name reads back empty.
    const Case cases[] = {
        { "", "" },
        { "Warm", "Warm" },
        { seventy, seventy.substr(0, 60) },
        { std::string("ab\0c", 4), std::string("ab\0c", 4) },
        { std::string("ab\0\0", 4), "ab" },
        // Cut inside a two-byte character: the bytes stay as they are.
        { accented, cutName },
    };
    for (const Case& c : cases) {
        GeneratParClass engine;
        engine.set_MOMDAD_name(1, c.written);
        EXPECT_EQ(engine.get_MOMDAD_name(), c.read) << c.written.size() << " bytes";
    }

    GeneratParClass engine;
    engine.set_MOMDAD_name(1, "0123456789");
    // A shorter name zeroes the rest of the 60-byte field instead of leaving the old tail.
    engine.set_MOMDAD_name(1, "abc");
    EXPECT_EQ(engine.get_MOMDAD_name(), "abc");
    for (std::size_t k = 3; k < 60; ++k)
        EXPECT_EQ(engine.GF_MOMDAD[k], 0) << k;
}

TEST(ParentsRecord, FreshRecordAndDefaultLeaveEverythingAlone)
{
    GeneratParClass engine;
    EXPECT_EQ(engine.get_MOMDAD_name(), "");
    EXPECT_EQ(engine.get_MOMDAD_BN_mom() + engine.get_MOMDAD_PR_mom() + engine.get_MOMDAD_BN_dad()
            + engine.get_MOMDAD_PR_dad() + engine.get_MOMDAD_fun() + engine.get_MOMDAD_perc(),
        0);
    engine.set_MOMDAD(1, "Kept", 1, 2, 3, 4, 5, 6);
    const Record before = engine.GF_MOMDAD;
    // default_MOMDAD leaves the record unchanged for every code tried, including 0, negative and
    // large ones.
    for (std::int64_t code : { 77, 88, 0, -5, 1000 }) {
        engine.default_MOMDAD(code);
        EXPECT_EQ(engine.GF_MOMDAD, before) << code;
    }
}

} // namespace
