#pragma once

#include <QString>

// The outcome of a write. A failure carries the reason in words, so that the
// message the user sees can name the file and say why it was not saved.
struct FileWriteResult {
    bool ok = false;
    QString error; // empty when ok

    static FileWriteResult success() { return { true, {} }; }
    static FileWriteResult failure(const QString& reason) { return { false, reason }; }

    explicit operator bool() const { return ok; }
};
