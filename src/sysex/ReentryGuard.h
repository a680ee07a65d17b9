#pragma once

#include <array>
#include <cstddef>

// Keeps a long load or save from being started again while it runs: the
// event loop runs between its programs, and a second start from there would
// work on the first one's half-built data.
class ReentryGuard {
public:
    enum class Operation : std::size_t {
        BankCopyLoad,
        BankCopySave,
        BankFileLoad,
        BankFileSave,
        BankFileDrop,
        AllBanksSysexSave,
        SnapshotSave,
        SnapshotLoad,
        Count
    };

    explicit ReentryGuard(Operation operation)
        : running_(flags_[static_cast<std::size_t>(operation)])
        , entered_(!running_)
    {
        running_ = true;
    }
    ~ReentryGuard()
    {
        if (entered_) {
            running_ = false;
        }
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    // False when the operation was already running: the caller must return.
    explicit operator bool() const { return entered_; }

private:
    static inline std::array<bool, static_cast<std::size_t>(Operation::Count)> flags_ {};
    bool& running_;
    bool entered_;
};
