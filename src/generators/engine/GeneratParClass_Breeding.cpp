#include "generators/engine/GeneratParClass.h"

#include "generators/engine/MorpherModule.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"
#include "platform/core/RandomSource.h"

#include <cmath>
#include <vector>

namespace {

constexpr std::size_t kImageLength = InstrumentNumbers::kImageLength;
constexpr std::int64_t kMorphDivisor = 98; // offspring 98 is parent B
constexpr std::int64_t kSeriesDivisor = 100; // step 100 is program B

// One included row: its byte and its range.
struct Gene {
    std::size_t byte;
    int min;
    int max;
};

// The included rows in list order, with their ranges; false when the
// parameter table has not been built, so no program can be made.
bool collectGenes(const GeneratParClass& engine, std::vector<Gene>& genes)
{
    const auto& table = Vozavor_DI1_Module::ParV;
    if (table.size() < kImageLength)
        return false;
    genes.clear();
    for (std::int64_t j = 0; j <= engine.GenPar_Count; ++j) {
        const auto row = static_cast<std::size_t>(j);
        if (engine.GF_FILTER[row] != 0)
            continue;
        const auto byte = static_cast<std::size_t>(engine.GenPar_Inx[row]);
        const ParameterDescriptor* descriptor = table[byte].get();
        if (!descriptor)
            return false;
        genes.push_back({ byte, static_cast<int>(descriptor->Min), static_cast<int>(descriptor->Max) });
    }
    return true;
}

int clamped(int value, const Gene& gene)
{
    // Maximum first, as a range whose bounds cross must still give one answer.
    if (value > gene.max)
        value = gene.max;
    if (value < gene.min)
        value = gene.min;
    return value;
}

std::shared_ptr<TZ_program> programOf(const std::vector<int>& working)
{
    auto program = std::make_shared<TZ_program>();
    TZ_program::Image image(kImageLength);
    for (std::size_t k = 0; k < kImageLength; ++k)
        image[k] = static_cast<std::uint8_t>(working[k]);
    program->Data = std::move(image);
    return program;
}

// N new programs from parents a and b: the working image starts as A and is
// kept from one program to the next; each included row takes
// value(i, gene, A's value, B's value), clamped.
template <std::size_t N, typename Value>
std::array<std::shared_ptr<TZ_program>, N> series(
    const TZ_program::Image& a, const TZ_program::Image& b, const std::vector<Gene>& genes, Value value)
{
    // Copies, since a parent may be one of the programs being replaced.
    const std::vector<int> parentA(a.begin(), a.end());
    const std::vector<int> parentB(b.begin(), b.end());
    std::vector<int> working = parentA;
    std::array<std::shared_ptr<TZ_program>, N> made;
    for (std::size_t i = 0; i < N; ++i) {
        for (const Gene& gene : genes) {
            int& w = working[gene.byte];
            w = clamped(value(static_cast<std::int64_t>(i), gene, parentA[gene.byte], parentB[gene.byte], w), gene);
        }
        made[i] = programOf(working);
    }
    return made;
}

} // namespace

bool GeneratParClass::Generate_DI1(std::int64_t mode, std::int64_t bankA, std::int64_t programA, std::int64_t bankB,
    std::int64_t programB, RandomSource& random)
{
    const auto inStore = [](std::int64_t bank, std::int64_t program) {
        return bank >= 0 && bank < static_cast<std::int64_t>(Declaration_Module::kBankStoreBanks) && program >= 0
            && program < InstrumentNumbers::kProgramsPerBank;
    };
    if (!inStore(bankA, programA) || !inStore(bankB, programB))
        return false;
    const TZ_program::Image* a = wholeImage(
        Declaration_Module::QVM_PROG[static_cast<std::size_t>(bankA)][static_cast<std::size_t>(programA)].get());
    const TZ_program::Image* b = wholeImage(
        Declaration_Module::QVM_PROG[static_cast<std::size_t>(bankB)][static_cast<std::size_t>(programB)].get());
    std::vector<Gene> genes;
    if (!a || !b || !collectGenes(*this, genes))
        return false;

    const auto kids
        = series<kOffspringCount>(*a, *b, genes, [&](std::int64_t i, const Gene& gene, int valueA, int valueB, int w) {
              switch (mode) {
              case kMix:
              case kMutate: {
                  // "Mutate" is "Mix" by another name: A + (chosen - A).
                  const int chosen = random.uniform(0, 1) == 0 ? valueA : valueB;
                  return valueA + static_cast<int>(std::floor(static_cast<double>(chosen - valueA)));
              }
              case kMorph: {
                  const double t = static_cast<double>(i) / static_cast<double>(kMorphDivisor);
                  const double d = static_cast<double>(valueB - valueA) * t;
                  return valueA + static_cast<int>(std::floor(d));
              }
              case kRandom:
                  return random.uniform(gene.min, gene.max);
              default:
                  return w;
              }
          });
    std::copy(kids.begin(), kids.end(), Declaration_Module::MW_Kid.begin());
    return true;
}

bool GeneratParClass::Morph_Function()
{
    const TZ_program::Image* a = wholeImage(MOM_P12.get());
    const TZ_program::Image* b = wholeImage(DAD_P12.get());
    std::vector<Gene> genes;
    if (!a || !b || !collectGenes(*this, genes))
        return false;

    const auto steps = series<kMorphSteps>(*a, *b, genes, [](std::int64_t i, const Gene&, int valueA, int valueB, int) {
        const double t = static_cast<double>(i) / static_cast<double>(kSeriesDivisor);
        const double v = static_cast<double>(valueB - valueA) * t + static_cast<double>(valueA);
        return static_cast<int>(std::trunc(v));
    });
    std::copy(steps.begin(), steps.end(), MorpherModule::Morphers.begin());
    return true;
}

const TZ_program::Image* GeneratParClass::wholeImage(const TZ_program* program)
{
    if (!program || !program->Data || program->Data->size() != kImageLength)
        return nullptr;
    return &*program->Data;
}
