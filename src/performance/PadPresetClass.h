#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GeneratParClass;

// The presets of one X-Y pad: ten factory assignments of up to four
// parameters (slots A-X, B-X, A-Y and B-Y, each a row of the generator list
// or -1 for none), followed by those added from pad records, and the one
// that is current. The presets live in memory only; a pad's host keeps the
// current one across runs as a 100-byte pad record.
//
// Indices are highest indices, not counts: Size() is the number of presets
// less one, as are PST_Factory_Size and the generator list's counts.
class PadPresetClass {
public:
    using Record = std::vector<std::uint8_t>;

    static constexpr std::size_t kRecordLength = 100;
    static constexpr std::size_t kNameLength = 60;
    // Where each slot's row sits in a record, high byte first. The record's
    // order (A-X, A-Y, B-X, B-Y) is not the order of the slots elsewhere.
    static constexpr std::size_t kXAOffset = 60;
    static constexpr std::size_t kYAOffset = 70;
    static constexpr std::size_t kXBOffset = 80;
    static constexpr std::size_t kYBOffset = 90;
    // A row read above this drives nothing; this one itself is kept.
    static constexpr std::int64_t kHighestRecordRow = 10000;
    static constexpr std::int64_t kNoParameter = -1;
    static constexpr std::int64_t kMenuDismissed = -1;
    // CollectXYPresets: a name field and a whole preset, in characters.
    static constexpr std::size_t kListNameWidth = 100;
    static constexpr std::size_t kListEntryWidth = 300;

    PadPresetClass();
    ~PadPresetClass();
    PadPresetClass(const PadPresetClass&) = delete;
    PadPresetClass& operator=(const PadPresetClass&) = delete;

    std::vector<std::string> PST_Name;
    std::vector<std::int64_t> PST_XA;
    std::vector<std::int64_t> PST_XB;
    std::vector<std::int64_t> PST_YA;
    std::vector<std::int64_t> PST_YB;
    std::int64_t PST_Factory_Size = 0;
    std::int64_t Cur_Pad = 0;

    // The generator list whose rows the slots name, and whose menu assigns them.
    GeneratParClass& GPC() const { return *gpc_; }

    void AddPreset(const std::string& name, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb);
    std::int64_t Size() const;
    void Factory();

    // The presets by name at the screen point, the current one checked; the
    // chosen index, or kMenuDismissed.
    std::int64_t Select_Preset(std::int64_t x, std::int64_t y);

    // Empties the list; the current index and the factory size stay.
    void PST_Clear();
    // The presets after the factory ones as fixed-width text; empty while
    // there are none.
    std::string CollectXYPresets() const;

    // The current preset as a pad record.
    Record Pad_Collect() const;
    // A record shorter than kRecordLength changes nothing; of a longer one
    // the first kRecordLength bytes count.
    void Pad_Apply(const Record& record, std::int64_t index);
    void Pad_Add(const Record& record);
    // A preset saved by an earlier run, made current: it takes the place of
    // the preset of its name, as that preset stood when it was saved, or
    // follows the others when no preset bears its name. The index it took;
    // kMenuDismissed, and nothing changed, for a record that is too short.
    std::int64_t Pad_Restore(const Record& record);

    // The program byte a slot of the current preset drives; below 0: none.
    std::int64_t Par_Pad_XA() const;
    std::int64_t Par_Pad_XB() const;
    std::int64_t Par_Pad_YA() const;
    std::int64_t Par_Pad_YB() const;

    std::string get_Pad_Name() const;
    std::int64_t get_Pad_XA() const;
    std::int64_t get_Pad_XB() const;
    std::int64_t get_Pad_YA() const;
    std::int64_t get_Pad_YB() const;

    // Write one slot of the current preset, factory presets included, for the
    // life of the object.
    void set_Pad_XA(std::int64_t row);
    void set_Pad_XB(std::int64_t row);
    void set_Pad_YA(std::int64_t row);
    void set_Pad_YB(std::int64_t row);
    // An index outside 0..Size() changes nothing.
    void set_CurPad(std::int64_t index);

    // The program byte of a generator-list row: the row itself when it is
    // negative, -1 beyond the list.
    std::int64_t byteOfRow(std::int64_t row) const;

private:
    struct Preset {
        std::string name;
        std::int64_t xa, xb, ya, yb;
    };
    static bool readRecord(const Record& record, Preset& preset);
    bool validIndex(std::int64_t index) const;
    std::size_t current() const { return static_cast<std::size_t>(Cur_Pad); }

    std::unique_ptr<GeneratParClass> gpc_;
};
