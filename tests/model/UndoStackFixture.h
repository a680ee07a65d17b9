/*
 * Test fixture that swaps every outside dependency of the undo stacks for recorders. The
 * constructor installs UndoClass's static caption and program-write hooks and plugs a fake
 * parameter control and a fake sequencer page into their link slots, and the destructor removes
 * all of them again. Each recorder appends to the shared log, so a test can assert the exact order
 * of reads, sets, captions and writes. Program writes also keep the written bytes in written and
 * answer with writes, which lets a test make a write fail.
 */
#pragma once

#include "model/ParameterUndoLink.h"
#include "model/StepUndoLink.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The undo stacks with everything they reach replaced by recorders: the Edit
// menu texts, the parameter controls, the sequencer page's step readers and
// setters, and the program write. Every call lands in one ordered log.
class UndoStackTest : public ::testing::Test {
public:
    // Parameter controls: a value per index (0 until set).
    struct Parameters : ParameterUndoLink {
        explicit Parameters(std::vector<std::string>& log)
            : log(log)
        {
        }
        std::int64_t value(std::int64_t index) override
        {
            log.push_back("read parameter " + std::to_string(index));
            // operator[] inserts a 0 for an index never set, so reading an unknown parameter
            // returns 0 and adds that index to the map.
            return values[index];
        }
        void setValue(std::int64_t index, std::int64_t value) override
        {
            log.push_back("set parameter " + std::to_string(index) + "=" + std::to_string(value));
            values[index] = value;
        }
        std::vector<std::string>& log;
        std::map<std::int64_t, std::int64_t> values;
    };

    // The sequencer page: four fields a step; setters store what they get.
    struct Steps : StepUndoLink {
        explicit Steps(std::vector<std::string>& log)
            : log(log)
        {
        }
        std::int64_t get_Value_Note(std::int64_t step) override { return read("note", note, step); }
        std::int64_t get_Value_Vel(std::int64_t step) override { return read("velocity", velocity, step); }
        std::int64_t get_Value_Slew(std::int64_t step) override { return read("slew", slew, step); }
        std::int64_t get_Value_Tie(std::int64_t step) override { return read("tie", tie, step); }
        void setNote(std::int64_t step, std::int64_t value) override { set("note", note, step, value); }
        void setVelocity(std::int64_t step, std::int64_t value) override { set("velocity", velocity, step, value); }
        void setSlew(std::int64_t step, std::int64_t value) override { set("slew", slew, step, value); }
        void setTie(std::int64_t step, std::int64_t value) override { set("tie", tie, step, value); }

        // The four getters share this helper. at() throws std::out_of_range for a step outside
        // 0..63 instead of reading past the array, and set below does the same.
        std::int64_t read(const std::string& field, std::array<std::int64_t, 64>& values, std::int64_t step)
        {
            log.push_back("read " + field + " " + std::to_string(step));
            return values.at(static_cast<std::size_t>(step));
        }
        void set(const std::string& field, std::array<std::int64_t, 64>& values, std::int64_t step, std::int64_t value)
        {
            log.push_back("set " + field + " " + std::to_string(step) + "=" + std::to_string(value));
            values.at(static_cast<std::size_t>(step)) = value;
        }
        std::vector<std::string>& log;
        std::array<std::int64_t, 64> note {};
        std::array<std::int64_t, 64> velocity {};
        std::array<std::int64_t, 64> slew {};
        std::array<std::int64_t, 64> tie {};
    };

    // log is declared before parameters and steps, so it is constructed before they bind their
    // references to it.
    UndoStackTest()
        : parameters(log)
        , steps(log)
    {
        // The hooks are static members whose lambdas capture this fixture, so they are valid only
        // while this object lives.
        UndoClass::setUndoCaption = [this](const std::string& text) { log.push_back("undo caption " + text); };
        UndoClass::setRedoCaption = [this](const std::string& text) { log.push_back("redo caption " + text); };
        UndoClass::writeProgram = [this](
                                      const TZ_program& program, std::int64_t bank, std::int64_t number, bool refresh) {
            written.push_back(program.GetData());
            log.push_back("write " + std::to_string(bank) + "/" + std::to_string(number) + (refresh ? " refresh" : ""));
            // The answer is the writes flag, so a test can set it to false and see how the stack
            // handles a write that did not go out.
            return writes;
        };
        ParameterUndoLink::slot.install(&parameters);
        StepUndoLink::slot.install(&steps);
    }

    ~UndoStackTest() override
    {
        // The slots and hooks are cleared so that no later test reaches this destroyed fixture's
        // recorders or lambdas.
        ParameterUndoLink::slot.install(nullptr);
        StepUndoLink::slot.install(nullptr);
        UndoClass::setUndoCaption = nullptr;
        UndoClass::setRedoCaption = nullptr;
        UndoClass::writeProgram = nullptr;
    }

    // A recognisable program image named by its first bytes.
    static std::vector<std::uint8_t> image(std::uint8_t seed)
    {
        std::vector<std::uint8_t> bytes(1024);
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            // Byte k is (k*7+seed) mod 256, so seed 9 gives 9, 16, 23 and so on. Because 7 and 256
            // share no factor, two different seeds differ at every byte.
            bytes[k] = static_cast<std::uint8_t>((k * 7 + seed) % 256);
        }
        return bytes;
    }

    // The values of the records, oldest first.
    static std::vector<std::int64_t> values(const UndoClass& stack)
    {
        std::vector<std::int64_t> result;
        for (const UndoRecord& record : stack.Records) {
            result.push_back(record.Value);
        }
        return result;
    }

    std::vector<std::string> log;
    std::vector<std::vector<std::uint8_t>> written;
    // What the program writer answers: false stands for a write that did not go out.
    bool writes = true;
    Parameters parameters;
    Steps steps;
};
