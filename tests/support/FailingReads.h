#pragma once

#include "platform/WholeFile.h"

#include <QString>
#include <functional>
#include <utility>

// Makes the files the editor reads unreadable while it lives, as a file
// without read permission is, for every user root included. `which` picks
// the paths that fail; by default all.
class FailingReads {
public:
    explicit FailingReads(
        QString reason = QStringLiteral("Permission denied"), std::function<bool(const QString& path)> which = {})
    {
        WholeFile::failReads(
            [reason = std::move(reason), which = std::move(which)](const QString& path) -> std::optional<QString> {
                if (which && !which(path))
                    return std::nullopt;
                return reason;
            });
    }
    ~FailingReads() { WholeFile::failReads({}); }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
};
