#pragma once

#include "generators/engine/GeneratorEngineHooks.h"
#include "model/MenuEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RandomSource;
class TZ_program;

// The program generator engine: the fixed list of the program bytes that the
// generators may change (108 rows, each a byte, a caption and a section), the
// exclusion flags of those rows, the lamp flags of the exclusion panel, the
// page's pad record and the parents record, and the algorithms that make new
// programs from two parents. Every generator page owns one engine through its
// exclusion panel, and the X-Y pad one more for its list and menu; engines
// share nothing.
//
// The engine draws, sends and asks nothing of its own: its files and its one
// menu go through GeneratorEngineHooks, which start-up connects.
class GeneratParClass {
public:
    // Breeding modes, the index of the genetics page's buttons.
    static constexpr std::int64_t kMix = 0;
    static constexpr std::int64_t kMorph = 1;
    static constexpr std::int64_t kMutate = 2;
    static constexpr std::int64_t kRandom = 3;

    static constexpr std::int64_t kOffspringCount = 99;
    static constexpr std::int64_t kMorphSteps = 101; // 0 % .. 100 %

    // Settings file codes and names.
    static constexpr std::int64_t kGeneticsCode = 77;
    static constexpr std::int64_t kMorpherCode = 88;
    static constexpr const char* kGeneticsFileName = "soundGen.prfn";
    static constexpr const char* kMorpherFileName = "soundMorph.prfn";

    static constexpr std::size_t kFlagBlockLength = 1000;
    static constexpr std::size_t kPadRecordLength = 100;
    static constexpr std::size_t kParentsRecordLength = 100;

    // A settings file: the row flags, the lamp flags and the pad record, as
    // the editor writes it, and with the parents record behind them. A file
    // shorter than one flag block gives nothing.
    static constexpr std::size_t kSettingsFileLength = 2 * kFlagBlockLength + kPadRecordLength;
    static constexpr std::size_t kSettingsFileWithParentsLength = kSettingsFileLength + kParentsRecordLength;
    static constexpr std::size_t kShortestSettingsFile = kFlagBlockLength;

    // "NONE" in the assignment menu, and a menu closed without choice.
    static constexpr std::int64_t kNoParameter = -1;
    static constexpr std::int64_t kMenuClosed = 10000;
    // The pop-up service takes only tags of 0 or more, so "NONE" travels
    // under a stand-in above every row.
    static constexpr std::int64_t kNoneStandInTag = 9999;

    GeneratParClass();

    // Row j: the program byte, its caption and its section (a parameter
    // group, 100 for the name characters).
    std::vector<std::int64_t> GenPar_Inx;
    std::vector<std::string> GenPar_Desc;
    std::vector<std::int64_t> GenPar_Group;
    // Index of the last row (107), and of the last sound-parameter row (80).
    std::int64_t GenPar_Count = 0;
    std::int64_t GenUsablePar_Count = 0;

    // Programs A and B of the morpher, set by the morpher page.
    std::shared_ptr<TZ_program> MOM_P12;
    std::shared_ptr<TZ_program> DAD_P12;

    // Set by the page switching once it has tried to load the settings file.
    bool Pref_Loaded = false;

    // Byte i: lamp i of the exclusion panel lit (1) or dark (0).
    std::array<std::uint8_t, kFlagBlockLength> GF_BUTSET {};
    // Byte j: 0 when row j is generated, anything else when it keeps A's value.
    std::array<std::uint8_t, kFlagBlockLength> GF_FILTER {};
    // The page's X-Y pad record, carried unread.
    std::array<std::uint8_t, kPadRecordLength> GF_PADSET {};
    // The parents record: name 0..59, mom 60/61, dad 70/71, function 80,
    // percentage 90, marker 99.
    std::array<std::uint8_t, kParentsRecordLength> GF_MOMDAD {};

    // Appends the list's rows; the constructor runs it once.
    void Init_Generator();

    // The assignment menu: "NONE", then one submenu per sound section. The
    // tree is left in Declaration_Module::BaseMenu; shown at the mouse, the
    // answer is a row, kNoParameter, or kMenuClosed.
    MenuEntry Pad_PopMenu() const;
    std::int64_t Pad_Pop(std::int64_t x, std::int64_t y) const;

    // Breeds 99 offspring of QVM_PROG(bankA, programA) and QVM_PROG(bankB,
    // programB) into Declaration_Module::MW_Kid 0..98, drawing from `random`.
    // False, with nothing written, for a parent address outside the bank
    // store or a slot without a whole image.
    bool Generate_DI1(std::int64_t mode, std::int64_t bankA, std::int64_t programA, std::int64_t bankB,
        std::int64_t programB, RandomSource& random);
    // The 101 steps from MOM_P12 to DAD_P12 into MorpherModule::Morphers
    // 0..100. False, with nothing written, while either is unset or has no
    // whole image.
    bool Morph_Function();

    // The settings file of a page code: true when a file of at least 1000
    // bytes was taken over. An unknown code reads nothing.
    bool File_Load_Instance(std::int64_t code);
    // Writes flags and pad record (2100 bytes) for a page code; an unknown
    // code writes nothing and succeeds.
    GeneratorEngineHooks::WriteResult File_Save_Instance(std::int64_t code) const;
    // The image of a program that has a whole one (1024 bytes), else none.
    static const std::vector<std::uint8_t>* wholeImage(const TZ_program* program);

    // The file name of a page code; empty for an unknown code.
    static std::string settingsFileName(std::int64_t code);

    void set_ButFilter(std::int64_t index, bool on);
    void set_ParFilter(std::int64_t row, bool on);

    // The parents record. A marker of 0 makes a setter do nothing; any other
    // goes to byte 99 first. Numbers are stored modulo 256.
    void set_MOMDAD(std::int64_t marker, std::string_view name, std::int64_t momBank, std::int64_t momProgram,
        std::int64_t dadBank, std::int64_t dadProgram, std::int64_t function, std::int64_t percentage);
    void set_MOMDAD_mom(std::int64_t marker, std::int64_t bank, std::int64_t program);
    void set_MOMDAD_dad(std::int64_t marker, std::int64_t bank, std::int64_t program);
    void set_MOMDAD_fun(std::int64_t marker, std::int64_t function);
    void set_MOMDAD_perc(std::int64_t marker, std::int64_t percentage);
    // The raw bytes of the name, cut to 60.
    void set_MOMDAD_name(std::int64_t marker, std::string_view name);
    std::int64_t get_MOMDAD_BN_dad() const;
    std::int64_t get_MOMDAD_PR_dad() const;
    std::int64_t get_MOMDAD_BN_mom() const;
    std::int64_t get_MOMDAD_PR_mom() const;
    std::int64_t get_MOMDAD_fun() const;
    std::int64_t get_MOMDAD_perc() const;
    // Bytes 0 up to the last non-zero one; inner zero bytes stay.
    std::string get_MOMDAD_name() const;
    // For a file without parents record: the record stays as it is.
    void default_MOMDAD(std::int64_t code);

private:
    // Whether row j is generated.
    bool included(std::size_t row) const { return GF_FILTER[row] == 0; }
};
