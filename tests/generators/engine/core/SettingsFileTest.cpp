/*
 * Tests how GeneratParClass saves and loads its four blocks as one preferences file, reached only
 * through the GeneratorEngineHooks file functions. The fixture backs those hooks with an in-memory
 * map, logs every name read and written, and can make reads fail or writes return a given error.
 * File positions follow the blocks in order: filters at 0, buttons at 1000, pad bytes at 2000 and
 * the parents record at 2100. Code 77 maps to one file name, 88 to another, and other codes to no
 * file.
 */
#include "generators/engine/GeneratParClass.h"
#include "model/MissingObjectError.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The preferences folder as the engine sees it through its link.
class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both hooks capture this, so TearDown must clear them before the fixture is destroyed. A
        // name missing from the map reads as an empty file.
        GeneratorEngineHooks::loadFile = [this](const std::string& name) -> std::optional<Bytes> {
            reads.push_back(name);
            if (unreadable)
                return std::nullopt;
            const auto found = files.find(name);
            return found == files.end() ? Bytes() : found->second;
        };
        GeneratorEngineHooks::saveFile = [this](const std::string& name, const Bytes& content) {
            writes.push_back(name);
            // A non-empty failure text makes every write fail with that text and store nothing.
            if (!failure.empty())
                return GeneratorEngineHooks::WriteResult { false, failure };
            files[name] = content;
            return GeneratorEngineHooks::WriteResult {};
        };
    }
    void TearDown() override
    {
        GeneratorEngineHooks::loadFile = nullptr;
        GeneratorEngineHooks::saveFile = nullptr;
    }

    std::map<std::string, Bytes> files;
    std::vector<std::string> reads;
    std::vector<std::string> writes;
    bool unreadable = false;
    std::string failure;
};

// An engine whose blocks all hold 0xEE, so every byte a load takes shows.
GeneratParClass markedEngine()
{
    GeneratParClass engine;
    // 0xEE marks the bytes a load did not touch; the test files never contain that value.
    engine.GF_FILTER.fill(0xEE);
    engine.GF_BUTSET.fill(0xEE);
    engine.GF_PADSET.fill(0xEE);
    engine.GF_MOMDAD.fill(0xEE);
    return engine;
}

TEST_F(SettingsFiles, SavesFlagsAndPadRecordUnderThePagesName)
{
    const GeneratParClass fresh;
    EXPECT_TRUE(fresh.File_Save_Instance(77).ok);
    // A save writes 2100 bytes: the filter, button and pad blocks, without the parents record.
    EXPECT_EQ(files["soundGen.prfn"], Bytes(2100, 0));

    EXPECT_TRUE(fresh.File_Save_Instance(5).ok);
    // Code 5 has no file name. The save still reports success but writes nothing.
    EXPECT_EQ(writes, std::vector<std::string> { "soundGen.prfn" });

    GeneratParClass engine;
    engine.set_ParFilter(40, true);
    engine.set_ButFilter(12, true);
    engine.GF_PADSET[50] = 7;
    EXPECT_TRUE(engine.File_Save_Instance(88).ok);
    Bytes expected(2100, 0);
    expected[40] = 1;
    // Button 12 lands at file byte 1012, and pad byte 50 lands at 2050.
    expected[1012] = 1;
    expected[2050] = 7;
    EXPECT_EQ(files["soundMorph.prfn"], expected);

    GeneratParClass loaded;
    EXPECT_TRUE(loaded.File_Load_Instance(88));
    EXPECT_EQ(loaded.GF_FILTER, engine.GF_FILTER);
    EXPECT_EQ(loaded.GF_BUTSET, engine.GF_BUTSET);
    EXPECT_EQ(loaded.GF_PADSET, engine.GF_PADSET);
}

TEST_F(SettingsFiles, FailedSaveReturnsTheReason)
{
    failure = "disk full";
    GeneratParClass engine;
    engine.set_ParFilter(3, true);
    const GeneratorEngineHooks::WriteResult result = engine.File_Save_Instance(88);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "disk full");
    // A failed save leaves the engine's own state as it was.
    EXPECT_EQ(engine.GF_FILTER[3], 1);
    EXPECT_EQ(GeneratParClass::settingsFileName(88), "soundMorph.prfn");
    EXPECT_EQ(GeneratParClass::settingsFileName(5), "");
}

TEST_F(SettingsFiles, LoadTakesOnlyTheBytesItReadsAndHas)
{
    struct Case {
        const char* what;
        std::size_t size;
        bool loads;
        // Engine byte ranges expected from the file ([first, last]); the rest stay 0xEE.
        std::size_t filterRows;
        std::size_t lamps;
        std::size_t padBytes;
        bool parents;
    };
    // Files under 1000 bytes are refused. Larger files supply only the first 108 filter rows, up
    // to 121 buttons and up to 100 pad bytes. The parents record is taken only when all 100 of its
    // bytes are present. A 2050-byte file, for example, gives 121 buttons but only 50 pad bytes.
    const Case cases[] = {
        { "missing", 0, false, 0, 0, 0, false },
        { "512 bytes", 512, false, 0, 0, 0, false },
        { "999 bytes", 999, false, 0, 0, 0, false },
        { "1000 bytes", 1000, true, 108, 0, 0, false },
        { "1060 bytes", 1060, true, 108, 60, 0, false },
        { "2050 bytes", 2050, true, 108, 121, 50, false },
        { "2100 bytes", 2100, true, 108, 121, 100, false },
        { "2199 bytes", 2199, true, 108, 121, 100, false },
        { "2200 bytes", 2200, true, 108, 121, 100, true },
        { "3000 bytes", 3000, true, 108, 121, 100, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files.clear();
        if (c.size > 0) {
            // Byte k of the file holds k's low bits plus one, never 0 or 0xEE.
            Bytes file(c.size);
            for (std::size_t k = 0; k < c.size; ++k)
                file[k] = static_cast<std::uint8_t>(k % 200 + 1);
            files["soundGen.prfn"] = file;
        }
        GeneratParClass engine = markedEngine();
        EXPECT_EQ(engine.File_Load_Instance(77), c.loads);
        const auto fileByte = [](std::size_t k) { return static_cast<std::uint8_t>(k % 200 + 1); };
        for (std::size_t j = 0; j < 1000; ++j)
            ASSERT_EQ(engine.GF_FILTER[j], j < c.filterRows ? fileByte(j) : 0xEE) << "row " << j;
        for (std::size_t i = 0; i < 1000; ++i)
            ASSERT_EQ(engine.GF_BUTSET[i], i < c.lamps ? fileByte(1000 + i) : 0xEE) << "lamp " << i;
        for (std::size_t k = 0; k < 100; ++k)
            ASSERT_EQ(engine.GF_PADSET[k], k < c.padBytes ? fileByte(2000 + k) : 0xEE) << "pad " << k;
        for (std::size_t k = 0; k < 100; ++k)
            ASSERT_EQ(engine.GF_MOMDAD[k], c.parents ? fileByte(2100 + k) : 0xEE) << "parents " << k;
        // A load, even a full one, leaves Pref_Loaded false.
        EXPECT_FALSE(engine.Pref_Loaded);
    }
}

TEST_F(SettingsFiles, ParentsRecordComesOnlyFromALongFile)
{
    Bytes file(2200, 0);
    // Bytes 2170 and 2171 are offsets 70 and 71 of the parents record, which get_MOMDAD_BN_dad and
    // get_MOMDAD_PR_dad read.
    file[2170] = 3;
    file[2171] = 20;
    files["soundMorph.prfn"] = file;
    GeneratParClass engine;
    engine.set_MOMDAD_dad(1, 8, 9);
    ASSERT_TRUE(engine.File_Load_Instance(88));
    EXPECT_EQ(engine.get_MOMDAD_BN_dad(), 3);
    EXPECT_EQ(engine.get_MOMDAD_PR_dad(), 20);

    // At 2100 bytes the record is absent, so the values set earlier survive.
    file.resize(2100);
    files["soundMorph.prfn"] = file;
    GeneratParClass shorter;
    shorter.set_MOMDAD_dad(1, 8, 9);
    ASSERT_TRUE(shorter.File_Load_Instance(88));
    EXPECT_EQ(shorter.get_MOMDAD_BN_dad(), 8);
    EXPECT_EQ(shorter.get_MOMDAD_PR_dad(), 9);
}

TEST_F(SettingsFiles, UnreadableFileOrUnknownCodeChangesNothing)
{
    files["soundGen.prfn"] = Bytes(2100, 1);
    unreadable = true;
    GeneratParClass engine = markedEngine();
    const GeneratParClass before = engine;
    // A failed read makes the load return false and leaves every block as it was.
    EXPECT_FALSE(engine.File_Load_Instance(77));
    EXPECT_EQ(engine.GF_FILTER, before.GF_FILTER);

    unreadable = false;
    reads.clear();
    // An unknown code returns false without reading any file.
    EXPECT_FALSE(engine.File_Load_Instance(5));
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(engine.GF_FILTER, before.GF_FILTER);
    EXPECT_EQ(engine.GF_BUTSET, before.GF_BUTSET);
}

TEST_F(SettingsFiles, UnconnectedLinkIsNamed)
{
    // With no load hook connected, loading throws a MissingObjectError whose message names the
    // hook.
    GeneratorEngineHooks::loadFile = nullptr;
    GeneratParClass engine;
    try {
        engine.File_Load_Instance(77);
        FAIL() << "no error";
    } catch (const MissingObjectError& error) {
        EXPECT_NE(std::string(error.what()).find("GeneratorEngineHooks::loadFile"), std::string::npos);
    }
}

} // namespace
