#pragma once

#include "model/TZ_program.h"
#include "platform/Prompts.h"
#include "platform/core/TickClock.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The transfer core on its own: no window, no MIDI back end, no SysEx
// services. What it asks of them goes to a recorded instrument here, the
// timers run on a clock the test moves, and the prompts service only takes
// messages.
class TransferCoreTest : public ::testing::Test {
public:
    // A program write or request: when, and for which slot.
    struct Sent {
        std::int64_t at;
        std::int64_t bank;
        std::int64_t slot;
    };

protected:
    static constexpr int kPeriod = 80;

    TransferCoreTest();
    ~TransferCoreTest() override;

    // Moves time 1 ms at a time up to `milliseconds` from the start, firing
    // every timer that falls due.
    void runUntil(std::int64_t milliseconds);
    std::int64_t now() const { return clock_.now; }

    // A whole program image from a seed, named `name`.
    static TZ_program programNamed(const std::string& name, unsigned seed);

    // What reached the instrument and the editor, in order.
    std::vector<Sent> sent;
    std::vector<Sent> written;
    std::vector<Sent> kept;
    std::vector<Sent> requests;
    std::vector<std::int64_t> redrawn;
    std::vector<std::string> questions;
    std::vector<QString> messages;

    // The instrument's side: whether an output is open, the send that fails
    // (counted from 0 in sendAttempts; none by default), and the answer to
    // each question.
    bool outputOpen = true;
    int failingSend = -1;
    int sendAttempts = 0;
    std::vector<std::int64_t> answers;

private:
    class Clock : public TickClock {
    public:
        std::int64_t milliseconds() const override { return now; }
        std::int64_t now = 0;
    };
    class MessagesOnly : public Prompts {
    public:
        explicit MessagesOnly(std::vector<QString>& shown)
            : shown_(shown)
        {
        }
        void message(const QString& text) override { shown_.push_back(text); }
        bool askYesNo(const QString& text) override { return unexpected(text); }
        int askThreeButtons(const ThreeButtonQuestion& question) override { return unexpected(question.text); }
        std::optional<QString> openFile(const FileDialogRequest& request) override
        {
            unexpected(request.title);
            return std::nullopt;
        }
        std::optional<QString> saveFile(const FileDialogRequest& request) override
        {
            unexpected(request.title);
            return std::nullopt;
        }
        int popUpMenu(const QStringList&, QPoint) override { return unexpected("a pop-up menu"); }
        int popUpMenuTree(const std::vector<PopUpMenuEntry>&, QPoint) override { return unexpected("a pop-up menu"); }
        std::optional<QString> askText(const TextEntryRequest& request) override
        {
            unexpected(request.title);
            return std::nullopt;
        }

    private:
        static int unexpected(const QString& what)
        {
            ADD_FAILURE() << "the transfer core asked the user: " << what.toStdString();
            return 0;
        }
        std::vector<QString>& shown_;
    };

    Clock clock_;
    TickClock* previousClock_;
    MessagesOnly prompts_ { messages };
    Prompts* previousPrompts_;
};
