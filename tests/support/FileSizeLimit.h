#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes every write past `bytes` into a file fail part-way while it lives, as
// a full disk would: the write reaches the disk in part, which no failure
// injected before the write can show. The signal the limit raises is ignored,
// so the write itself reports the failure.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 64 * 1024)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        holds_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit was set.
    bool holds() const { return holds_; }

private:
    rlimit saved_ {};
    void (*previous_)(int) = nullptr;
    bool holds_ = false;
};
