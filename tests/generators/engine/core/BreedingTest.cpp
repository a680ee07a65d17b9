/*
 * Checks how GeneratParClass breeds 99 offspring into MW_Kid from two parents held in QVM_PROG,
 * and how Morph_Function fills Morphers steps 0 to 100 between MOM_P12 and DAD_P12. Before each
 * test the fixture loads the parameter ranges into ParV and fills every bank slot with a
 * full-length program, so any valid bank and program index reaches a real parent. A
 * RecordingRandom answers and logs every draw, which shows which GF_FILTER rows drew, with which
 * bounds and in which order. The tests also pin morph rounding, clamping of included rows, which
 * slots a call may replace, and the rejection of bad parents.
 */
#include "RecordingRandom.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace {

using Declaration_Module::MW_Kid;
using Declaration_Module::QVM_PROG;
using MorpherModule::Morphers;

// Byte length of every test image. withinRange reads one ParV entry per byte, so ParV must hold at
// least this many entries.
constexpr std::size_t kImage = 1024;

// Each call allocates a new program, so every call yields a distinct pointer that the
// slot-identity checks can compare.
std::shared_ptr<TZ_program> programOf(TZ_program::Image image)
{
    auto program = std::make_shared<TZ_program>();
    program->Data = std::move(image);
    return program;
}

// A different byte almost everywhere, some far outside their ranges.
TZ_program::Image pattern(unsigned seed)
{
    // Byte k is (7k + 31·seed + 3) mod 256. For seed 1, byte 0 is 34 and byte 1 is 41.
    TZ_program::Image image(kImage);
    for (std::size_t k = 0; k < kImage; ++k)
        image[k] = static_cast<std::uint8_t>((k * 7 + seed * 31 + 3) % 256);
    return image;
}

// A program with every byte inside its range.
TZ_program::Image withinRange(unsigned seed)
{
    TZ_program::Image image = pattern(seed);
    for (std::size_t k = 0; k < kImage; ++k) {
        // Rows whose Max is below Min keep the raw pattern byte. Other bytes fold into Min..Max:
        // with range 0..4, a byte of 200 becomes 0 + 200 mod 5 = 0.
        const auto& d = *Vozavor_DI1_Module::ParV[k];
        if (d.Max >= d.Min)
            image[k] = static_cast<std::uint8_t>(d.Min + (image[k] % (d.Max - d.Min + 1)));
    }
    return image;
}

void includeOnly(GeneratParClass& engine, std::initializer_list<std::int64_t> rows)
{
    // Marks every row excluded with 1, then includes only the listed rows with 0. This is the same
    // sense as set_ParFilter(row, true), which writes 1 to exclude.
    engine.GF_FILTER.fill(1);
    for (std::int64_t row : rows)
        engine.GF_FILTER[static_cast<std::size_t>(row)] = 0;
}

class Breeding : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ranges must be loaded before any image is built, because withinRange reads ParV.
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        // Every slot gets its own full-length program, so indices that tests do not set still hold
        // a usable parent.
        for (auto& bank : QVM_PROG)
            for (auto& slot : bank)
                slot = programOf(pattern(5));
    }

    // Parent A at (1, 2), parent B at (3, 4).
    void setParents(const TZ_program::Image& a, const TZ_program::Image& b)
    {
        QVM_PROG[1][2] = programOf(a);
        QVM_PROG[3][4] = programOf(b);
    }

    // Breeds from bank 1 program 2 and bank 3 program 4, the two slots that setParents fills.
    bool breed(GeneratParClass& engine, std::int64_t mode, RandomSource& random)
    {
        return engine.Generate_DI1(mode, 1, 2, 3, 4, random);
    }

    // Reads one byte of offspring i from the shared MW_Kid array that the last breed call filled.
    static std::uint8_t kid(std::size_t i, std::size_t byte) { return MW_Kid[i]->image()[byte]; }
};

TEST_F(Breeding, MorphOffspringStepDownwardsInDoublePrecision)
{
    struct Case {
        int a;
        int b;
        std::size_t offspring;
        int expected;
    };
    // The expected values fit a + floor((b − a) × (offspring / 98.0)). For 20 to 69 at offspring
    // 49, the step is 24.5, floored to 24, giving 44. For 90 to 40 at offspring 96, it is about
    // −48.98, floored to −49, giving 41 where truncation would give 42.
    const Case cases[] = {
        // 49 x (2 / 98) is just below 1 in double precision.
        { 20, 69, 2, 20 },
        { 20, 69, 4, 21 },
        { 20, 69, 16, 27 },
        { 20, 69, 49, 44 },
        { 20, 69, 98, 69 },
        // A falling row is floored, not truncated toward zero.
        { 90, 40, 1, 89 },
        { 90, 40, 49, 65 },
        { 90, 40, 96, 41 },
        { 90, 40, 98, 40 },
        { 127, 0, 1, 125 },
    };
    // Byte 7 must accept 127, so the 127-to-0 case stays in range and no clamp can hide the
    // arithmetic.
    ASSERT_EQ(Vozavor_DI1_Module::ParV[7]->Max, 127);
    for (const Case& c : cases) {
        TZ_program::Image a = withinRange(1);
        TZ_program::Image b = withinRange(2);
        a[7] = static_cast<std::uint8_t>(c.a);
        b[7] = static_cast<std::uint8_t>(c.b);
        setParents(a, b);
        GeneratParClass engine;
        RecordingRandom random;
        ASSERT_TRUE(breed(engine, GeneratParClass::kMorph, random));
        EXPECT_EQ(kid(c.offspring, 7), c.expected) << c.a << " to " << c.b << ", offspring " << c.offspring;
        // Morph breeding draws nothing from the random source it is given.
        EXPECT_TRUE(random.requests.empty());
    }
}

TEST_F(Breeding, MorphSeriesTruncatesTowardZero)
{
    struct Case {
        int a;
        int b;
        std::size_t step;
        int expected;
    };
    // Step values truncate toward zero. 0 to 100 at step 29 gives 28, as a product just under 29
    // would. 100 to 0 at step 55 gives 44, one below the exact 45. Equal ends stay put at every
    // step.
    const Case cases[] = {
        { 100, 0, 0, 100 },
        { 100, 0, 50, 50 },
        { 100, 0, 55, 44 },
        { 100, 0, 56, 43 },
        { 100, 0, 99, 1 },
        { 100, 0, 100, 0 },
        { 0, 100, 29, 28 },
        { 33, 33, 0, 33 },
        { 33, 33, 37, 33 },
        { 33, 33, 100, 33 },
    };
    for (const Case& c : cases) {
        TZ_program::Image a = withinRange(1);
        TZ_program::Image b = withinRange(2);
        a[7] = static_cast<std::uint8_t>(c.a);
        b[7] = static_cast<std::uint8_t>(c.b);
        GeneratParClass engine;
        // Morph_Function reads its parents from MOM_P12 and DAD_P12, not from QVM_PROG, so
        // setParents is not needed here.
        engine.MOM_P12 = programOf(a);
        engine.DAD_P12 = programOf(b);
        ASSERT_TRUE(engine.Morph_Function());
        EXPECT_EQ(Morphers[c.step]->image()[7], c.expected) << c.a << " to " << c.b << ", step " << c.step;
    }
}

TEST_F(Breeding, DrawsGoToTheSourceGivenOffspringByOffspringInListOrder)
{
    setParents(withinRange(1), withinRange(2));
    RecordingRandom elsewhere;
    // A different source is installed globally and must end with no requests. This shows the
    // engine draws only from the source passed to Generate_DI1.
    RandomSource* previous = installRandomSource(&elsewhere);

    GeneratParClass engine;
    includeOnly(engine, { 30, 45 });
    // Row 30 is byte 19 (0..164), row 45 byte 56 (0..11).
    std::deque<int> script;
    // 198 draws are two included rows times 99 offspring. The same script is replayed for Mix and
    // Mutate so their results can be compared.
    for (int i = 0; i < 198; ++i)
        script.push_back((i * 5 / 3) % 2);
    std::map<std::int64_t, std::vector<TZ_program::Image>> made;
    for (std::int64_t mode : { GeneratParClass::kMix, GeneratParClass::kMutate }) {
        RecordingRandom random(script);
        ASSERT_TRUE(breed(engine, mode, random));
        // Each offspring draws uniform(0, 1) once per included row, row 30 before row 45, and
        // nothing else.
        EXPECT_EQ(random.requests, (std::vector<std::pair<int, int>>(198, { 0, 1 })));
        for (std::size_t i = 0; i < 99; ++i)
            made[mode].push_back(MW_Kid[i]->image());
    }
    // Given the same answers, the two modes produce identical offspring.
    EXPECT_EQ(made[GeneratParClass::kMix], made[GeneratParClass::kMutate]);
    // Offspring 1's draws are the script's third and fourth.
    EXPECT_EQ(
        made[GeneratParClass::kMix][1][19], script[2] == 0 ? QVM_PROG[1][2]->image()[19] : QVM_PROG[3][4]->image()[19]);
    EXPECT_EQ(
        made[GeneratParClass::kMix][1][56], script[3] == 0 ? QVM_PROG[1][2]->image()[56] : QVM_PROG[3][4]->image()[56]);

    RecordingRandom random;
    ASSERT_TRUE(breed(engine, GeneratParClass::kRandom, random));
    ASSERT_EQ(random.requests.size(), 198u);
    // Random mode draws each included row's value over its byte's full range, in the same
    // offspring-by-offspring, row-by-row order.
    EXPECT_EQ(random.requests[0], std::make_pair(0, 164));
    EXPECT_EQ(random.requests[1], std::make_pair(0, 11));
    EXPECT_EQ(random.requests[197], std::make_pair(0, 11));

    // Row 95 is byte 114, whose range is 20..127, so each of the 99 offspring draws once with
    // those bounds.
    includeOnly(engine, { 95 });
    RecordingRandom names;
    ASSERT_TRUE(breed(engine, GeneratParClass::kRandom, names));
    EXPECT_EQ(names.requests, (std::vector<std::pair<int, int>>(99, { 20, 127 })));

    RecordingRandom silent;
    // With every row included, neither morph breeding nor Morph_Function draws anything.
    engine.GF_FILTER.fill(0);
    ASSERT_TRUE(breed(engine, GeneratParClass::kMorph, silent));
    engine.MOM_P12 = QVM_PROG[1][2];
    engine.DAD_P12 = QVM_PROG[3][4];
    ASSERT_TRUE(engine.Morph_Function());
    EXPECT_TRUE(silent.requests.empty());

    // With every row excluded, all four modes give exact copies of parent A and draw nothing. A is
    // already within range, so nothing is clamped.
    engine.GF_FILTER.fill(1);
    for (std::int64_t mode = 0; mode < 4; ++mode) {
        ASSERT_TRUE(breed(engine, mode, silent));
        for (std::size_t i = 0; i < 99; ++i)
            EXPECT_EQ(MW_Kid[i]->image(), QVM_PROG[1][2]->image()) << "mode " << mode << ", offspring " << i;
    }
    EXPECT_TRUE(silent.requests.empty());
    EXPECT_TRUE(elsewhere.requests.empty());
    // Restores the previous global source so later tests see the usual one.
    installRandomSource(previous);
}

TEST_F(Breeding, BytesThatAreNotIncludedRowsStayParentAsUnclamped)
{
    // Far outside their ranges, so any clamp or computation would show.
    TZ_program::Image a = pattern(1);
    const TZ_program::Image b = pattern(2);
    a[62] = 9; // 0..4
    a[110] = 5; // 20..127
    setParents(a, b);
    GeneratParClass engine;
    // Excluding rows 30 and 91 leaves 106 of the 108 rows included. computed collects the bytes of
    // those rows; every other byte, listed or not, must keep A's raw value.
    engine.set_ParFilter(30, true);
    engine.set_ParFilter(91, true);
    std::set<std::size_t> computed;
    for (std::int64_t j = 0; j <= engine.GenPar_Count; ++j)
        if (engine.GF_FILTER[static_cast<std::size_t>(j)] == 0)
            computed.insert(static_cast<std::size_t>(engine.GenPar_Inx[static_cast<std::size_t>(j)]));
    ASSERT_EQ(computed.size(), 106u);

    // Compares against a itself, not a clamped copy. Byte 110 belongs to excluded row 91, so it
    // must still read 5 although that is below its range.
    const auto expectUntouched = [&](const TZ_program& made, const std::string& what) {
        for (std::size_t k = 0; k < kImage; ++k)
            if (computed.count(k) == 0)
                ASSERT_EQ(made.image()[k], a[k]) << what << ", byte " << k;
    };
    for (std::int64_t mode = 0; mode < 4; ++mode) {
        RecordingRandom random;
        ASSERT_TRUE(breed(engine, mode, random));
        for (std::size_t i = 0; i < 99; ++i)
            expectUntouched(*MW_Kid[i], "mode " + std::to_string(mode) + ", offspring " + std::to_string(i));
    }
    engine.MOM_P12 = programOf(a);
    engine.DAD_P12 = programOf(b);
    ASSERT_TRUE(engine.Morph_Function());
    // Morph steps 0 through 100 obey the same rule as the offspring.
    for (std::size_t i = 0; i <= 100; ++i)
        expectUntouched(*Morphers[i], "step " + std::to_string(i));

    // A row kept at A's out-of-range value while excluded, clamped once included.
    const std::pair<std::int64_t, std::pair<int, int>> rows[] = { { 51, { 9, 4 } }, { 91, { 5, 20 } } };
    // With equal parents, every non-random mode's result depends only on whether the row is
    // clamped.
    TZ_program::Image same = a;
    setParents(same, same);
    for (const auto& row : rows) {
        const auto byte = static_cast<std::size_t>(engine.GenPar_Inx[static_cast<std::size_t>(row.first)]);
        // Each row is tried excluded, then included. The last setting persists, so both rows end
        // included.
        for (bool excluded : { true, false }) {
            engine.set_ParFilter(row.first, excluded);
            for (std::int64_t mode = 0; mode < 4; ++mode) {
                // Random mode is skipped because an included row there takes a drawn value rather
                // than A's.
                if (mode == GeneratParClass::kRandom)
                    continue;
                RecordingRandom random;
                ASSERT_TRUE(breed(engine, mode, random));
                for (std::size_t i = 0; i < 99; ++i)
                    ASSERT_EQ(kid(i, byte), excluded ? row.second.first : row.second.second)
                        << "byte " << byte << " mode " << mode << " offspring " << i;
            }
        }
    }
}

TEST_F(Breeding, EqualParentsWithinRangeGiveCopiesOfA)
{
    const TZ_program::Image a = withinRange(3);
    setParents(a, a);
    GeneratParClass engine;
    for (std::int64_t mode : { GeneratParClass::kMix, GeneratParClass::kMorph, GeneratParClass::kMutate }) {
        // Scripted answers of 1 choose the second parent where a mode draws. With both parents
        // equal to A, every choice still yields A's bytes.
        RecordingRandom random({ 1, 0, 1, 1 });
        ASSERT_TRUE(breed(engine, mode, random));
        for (std::size_t i = 0; i < 99; ++i)
            ASSERT_EQ(MW_Kid[i]->image(), a) << "mode " << mode << ", offspring " << i;
    }
    engine.MOM_P12 = programOf(a);
    engine.DAD_P12 = programOf(a);
    ASSERT_TRUE(engine.Morph_Function());
    for (std::size_t i = 0; i <= 100; ++i)
        ASSERT_EQ(Morphers[i]->image(), a) << "step " << i;
}

TEST_F(Breeding, EveryCallWritesNewProgramsAndOnlyItsOwnSlots)
{
    setParents(withinRange(1), withinRange(2));
    const auto sentinel = programOf(pattern(9));
    // Sentinels sit just past the slots a call may write: MW_Kid[99] after the 99 offspring, and
    // Morphers from 101 after steps 0..100.
    MW_Kid[99] = sentinel;
    for (std::size_t i = 101; i < MorpherModule::kMorpherSlots; ++i)
        Morphers[i] = sentinel;
    // Snapshot of every bank pointer. It is checked after breeding to show that QVM_PROG slots are
    // never reassigned.
    std::vector<std::shared_ptr<TZ_program>> store;
    for (const auto& bank : QVM_PROG)
        store.insert(store.end(), bank.begin(), bank.end());
    // The scratch bank holds copies of offspring, but breeding never writes it.
    QVM_PROG[10][0] = programOf(pattern(4));
    // Index 10 × bank size is the first slot of bank 10 in the flattened snapshot.
    store[10 * QVM_PROG[0].size()] = QVM_PROG[10][0];
    const TZ_program::Image scratch = QVM_PROG[10][0]->image();

    GeneratParClass engine;
    RecordingRandom first;
    ASSERT_TRUE(breed(engine, GeneratParClass::kRandom, first));
    // Holding MW_Kid[5] across a second call shows the engine stores a new program rather than
    // rewriting the old one in place.
    const std::shared_ptr<TZ_program> held = MW_Kid[5];
    const TZ_program::Image heldImage = held->image();
    // Only the first eight draws are scripted; every later draw answers its low bound.
    RecordingRandom second({ 3, 3, 3, 3, 3, 3, 3, 3 });
    ASSERT_TRUE(breed(engine, GeneratParClass::kRandom, second));
    EXPECT_NE(MW_Kid[5], held);
    EXPECT_EQ(held->image(), heldImage);

    engine.MOM_P12 = QVM_PROG[1][2];
    engine.DAD_P12 = QVM_PROG[3][4];
    ASSERT_TRUE(engine.Morph_Function());
    const std::shared_ptr<TZ_program> step = Morphers[40];
    const TZ_program::Image stepImage = step->image();
    // Changing only DAD_P12 and morphing again must replace Morphers[40], while the held step
    // keeps its bytes.
    engine.DAD_P12 = programOf(withinRange(7));
    ASSERT_TRUE(engine.Morph_Function());
    EXPECT_NE(Morphers[40], step);
    EXPECT_EQ(step->image(), stepImage);

    EXPECT_EQ(MW_Kid[99], sentinel);
    for (std::size_t i = 101; i < MorpherModule::kMorpherSlots; ++i)
        EXPECT_EQ(Morphers[i], sentinel) << i;
    std::size_t n = 0;
    for (const auto& bank : QVM_PROG)
        for (const auto& slot : bank)
            EXPECT_EQ(slot, store[n++]);
    EXPECT_EQ(QVM_PROG[10][0]->image(), scratch);

    // Offspring of the scratch bank's parents are as good as any.
    ASSERT_TRUE(engine.Generate_DI1(GeneratParClass::kMix, 10, 0, 10, 98, first));
}

TEST_F(Breeding, ModeOutsideTheFourKeepsParentAClamped)
{
    TZ_program::Image a = withinRange(1);
    a[62] = 9;
    setParents(a, withinRange(2));
    GeneratParClass engine;
    RecordingRandom random;
    // Mode 7 is none of the four modes. Each offspring is A with out-of-range byte 62 clamped from
    // 9 to its maximum of 4, and no draws are made.
    ASSERT_TRUE(breed(engine, 7, random));
    TZ_program::Image expected = a;
    expected[62] = 4;
    for (std::size_t i = 0; i < 99; ++i)
        ASSERT_EQ(MW_Kid[i]->image(), expected) << i;
    EXPECT_TRUE(random.requests.empty());
}

TEST_F(Breeding, BadParentsEndTheCallBeforeAnythingIsWritten)
{
    setParents(withinRange(1), withinRange(2));
    const auto kidBefore = programOf(pattern(8));
    MW_Kid.fill(kidBefore);
    // Every output slot starts as one known pointer, so any write by a rejected call would show.
    Morphers.fill(kidBefore);
    // Three failing parents: an empty slot, an image one byte short, and a default-constructed
    // program.
    QVM_PROG[0][7] = nullptr;
    QVM_PROG[0][8] = programOf(TZ_program::Image(1023));
    QVM_PROG[0][9] = std::make_shared<TZ_program>();

    struct Case {
        std::int64_t bank;
        std::int64_t program;
    };
    // Banks outside 0..10 and programs outside 0..98 are rejected, as are the three bad slots,
    // whether they stand as the first or the second parent.
    const Case cases[] = { { -1, 0 }, { 11, 0 }, { 0, -1 }, { 0, 99 }, { 0, 100 }, { 0, 7 }, { 0, 8 }, { 0, 9 } };
    GeneratParClass engine;
    for (const Case& c : cases) {
        for (std::int64_t mode = 0; mode < 4; ++mode) {
            RecordingRandom random;
            EXPECT_FALSE(engine.Generate_DI1(mode, c.bank, c.program, 3, 4, random)) << c.bank << "/" << c.program;
            EXPECT_FALSE(engine.Generate_DI1(mode, 1, 2, c.bank, c.program, random)) << c.bank << "/" << c.program;
            // Rejection happens before any draw.
            EXPECT_TRUE(random.requests.empty());
        }
    }
    for (const auto& kid : MW_Kid)
        EXPECT_EQ(kid, kidBefore);

    // Morph_Function also refuses a null, short or default-constructed parent on either side and
    // leaves every Morphers slot untouched.
    const std::shared_ptr<TZ_program> parents[] = { nullptr, QVM_PROG[0][8], QVM_PROG[0][9] };
    for (const auto& bad : parents) {
        engine.MOM_P12 = bad;
        engine.DAD_P12 = QVM_PROG[3][4];
        EXPECT_FALSE(engine.Morph_Function());
        engine.MOM_P12 = QVM_PROG[3][4];
        engine.DAD_P12 = bad;
        EXPECT_FALSE(engine.Morph_Function());
    }
    for (const auto& step : Morphers)
        EXPECT_EQ(step, kidBefore);
}

} // namespace
