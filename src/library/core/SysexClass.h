#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Library_Class;

// The collector of the program dumps in a file's content: it keeps every
// message of exactly 1184 bytes (however many there are), asks once how to
// file them, and adds the program dumps among them to the library.
class SysexClass {
public:
    // Message kinds of syxType.
    static constexpr std::int64_t kOtherMessage = 0;
    static constexpr std::int64_t kProgramDump = 5;

    // The shared three-button question's answers.
    enum Answer : int { kCancel = 0, kOK = 1, kNO = 2 };
    // Asks the question with Cancel, OK and NO shown; the answer.
    using Ask = std::function<int(const std::string& question)>;

    static constexpr const char* kSortQuestion = "Sort bank programs into corresponding library categories?";

    enum class Result {
        // The text held no message of 1184 bytes: nothing was asked.
        NoMessages,
        // The user cancelled (or gave no answer): nothing changed.
        Cancelled,
        // OK or NO: the program dumps were added, none when there were none.
        Added,
    };

    // The held messages, in text order.
    std::vector<std::string> SYX;
    std::int64_t Count() const { return static_cast<std::int64_t>(SYX.size()); }

    // What the last Extract passed over, so that an import can name it:
    // whole messages of other lengths, the bytes outside any message, and
    // the bytes from an F0 at the end that no F7 closes (a message the text
    // is cut off in).
    std::int64_t OtherLengths = 0;
    std::size_t BytesOutside = 0;
    std::size_t CutTail = 0;
    // How many programs the last Load_To_PrgLibrary added.
    std::int64_t Added = 0;

    // Splits the text, asks, and adds: with OK each program to the category
    // its image names (one above the named categories counts as 0), with NO
    // all to the library's current category, in text order. The library's
    // current category stays.
    Result Load_To_PrgLibrary(std::string_view text, Library_Class& library, const Ask& ask);
    // Fills SYX from the text afresh.
    void Extract(std::string_view text);
    // kProgramDump for a held 1184-byte message with the instrument's header
    // and a program dump's command byte; kOtherMessage for any other (another
    // maker's message of that length included) and past the end.
    std::int64_t syxType(std::int64_t i) const;
    // Keeps a message of exactly 1184 bytes; any other is ignored.
    void additem(std::string_view message);

private:
    // The images of the held program dumps, in order.
    std::vector<TZ_program::Image> programImages() const;
};
