/*
 * Parses one text command line, runs it on the simulated instrument and answers one line: "ok",
 * "ok" followed by hex bytes, or "error" with a reason. Words are split on blanks, each command is
 * matched by its name and its argument count, and the first matching branch wins.
 */
#include "InstrumentCommandLine.h"

#include "InstrumentMessages.h"
#include "SimulatedInstrument.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {

// Splits on spaces, tabs and carriage returns, dropping empty runs; the views point into line, so
// they are valid only as long as it is.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
            ++at;
        if (at > start)
            words.push_back(line.substr(start, at - start));
    }
    return words;
}

// Decimal only, and the whole word must parse: "-3" gives -3, but "12x", "0x10" and "+5" give
// none.
std::optional<long long> number(std::string_view word)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

const std::string kOk = "ok";

std::string error(std::string_view why)
{
    return "error " + std::string(why);
}

} // namespace

InstrumentCommandLine::InstrumentCommandLine(SimulatedInstrument& instrument)
    : instrument_(instrument)
{
}

std::string InstrumentCommandLine::execute(std::string_view line)
{
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.empty())
        return error("empty command");
    const std::string_view command = words[0];
    // Only words that parse go into numbers, so numbers[i] lines up with words[i+1] only when
    // allNumbers holds; every branch that indexes numbers checks numeric first.
    std::vector<long long> numbers;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (const std::optional<long long> value = number(words[i]))
            numbers.push_back(*value);
    }
    const std::size_t arguments = words.size() - 1;
    const bool allNumbers = numbers.size() == arguments;
    // numeric(2) holds for "knob 5 64" but not for "knob 5" or "knob 5 x".
    const auto numeric = [&](std::size_t count) { return allNumbers && arguments == count; };

    if (command == "ping" && arguments == 0)
        return kOk;
    if (command == "knob" && numeric(2)) {
        instrument_.turnKnob(numbers[0], numbers[1]);
        return kOk;
    }
    if (command == "select" && numeric(2)) {
        instrument_.selectProgram(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
        return kOk;
    }
    if (command == "identity" && arguments == 0) {
        instrument_.sendIdentityReply();
        return kOk;
    }
    if (command == "dump" && arguments >= 1) {
        if (words[1] == "edit" && arguments == 1) {
            instrument_.sendEditBufferDump();
            return kOk;
        }
        if (words[1] == "global" && arguments == 1) {
            instrument_.sendGlobalDump();
            return kOk;
        }
        // Bank and slot are read only when there are exactly three arguments; "dump program 1 x"
        // falls to the usage error.
        const std::optional<long long> bank = arguments == 3 ? number(words[2]) : std::nullopt;
        const std::optional<long long> slot = arguments == 3 ? number(words[3]) : std::nullopt;
        if (words[1] == "program" && bank && slot) {
            instrument_.sendProgramDump(static_cast<int>(*bank), static_cast<int>(*slot));
            return kOk;
        }
        return error("dump edit | dump global | dump program <bank> <program>");
    }
    if (command == "silent" && arguments == 1 && (words[1] == "on" || words[1] == "off")) {
        instrument_.setSilent(words[1] == "on");
        return kOk;
    }
    // A negative delay (or split below) matches no branch and ends at the unknown-command error.
    if (command == "delay" && numeric(1) && numbers[0] >= 0) {
        instrument_.setAnswerDelay(numbers[0]);
        return kOk;
    }
    if (command == "split" && numeric(1) && numbers[0] >= 0) {
        instrument_.setSplit(static_cast<std::size_t>(numbers[0]));
        return kOk;
    }
    if (command == "damage" && arguments == 1) {
        if (const auto damage = SimulatedInstrument::damageNamed(std::string(words[1]))) {
            instrument_.damageNextDump(*damage);
            return kOk;
        }
        return error("damage none|length|cut|bank|maker");
    }
    // The value must fit seven bits, 0 to 127; the entry is only checked for being non-negative.
    if (command == "global" && numeric(2) && numbers[0] >= 0 && numbers[1] >= 0 && numbers[1] < 128) {
        instrument_.setGlobal(static_cast<std::size_t>(numbers[0]), static_cast<std::uint8_t>(numbers[1]));
        return kOk;
    }
    if (command == "version" && numeric(3)) {
        instrument_.setVersion(static_cast<std::uint8_t>(numbers[0]), static_cast<std::uint8_t>(numbers[1]),
            static_cast<std::uint8_t>(numbers[2]));
        return kOk;
    }
    if (command == "state" && arguments == 0)
        return kOk + " " + InstrumentMessages::toHex(instrument_.editBuffer()) + " "
            + InstrumentMessages::toHex(instrument_.globals());
    if (command == "edit" && arguments == 0)
        return kOk + " " + InstrumentMessages::toHex(instrument_.editBuffer());
    if (command == "globals" && arguments == 0)
        return kOk + " " + InstrumentMessages::toHex(instrument_.globals());
    if (command == "program" && numeric(2)) {
        const int bank = static_cast<int>(numbers[0]);
        const int slot = static_cast<int>(numbers[1]);
        // Checked before the program is read, so a bad bank or slot answers an error.
        if (!SimulatedInstrument::isSlot(bank, slot))
            return error("no such slot");
        return kOk + " " + InstrumentMessages::toHex(instrument_.program(bank, slot));
    }
    if (command == "received" && arguments == 0) {
        std::string answer = kOk;
        // Each message becomes its own hex run after a blank: two messages give ok, a blank, the
        // first, a blank, the second.
        for (const auto& message : instrument_.received())
            answer += ' ' + InstrumentMessages::toHex(message);
        return answer;
    }
    if (command == "clear" && arguments == 0) {
        instrument_.clearReceived();
        return kOk;
    }
    // Also reached by a known command with the wrong count or kind of arguments, such as "ping 1";
    // the whole line is echoed.
    return error("unknown command: " + std::string(line));
}
