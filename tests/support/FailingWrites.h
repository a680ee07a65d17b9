#pragma once

#include "platform/WholeFile.h"

#include <QString>
#include <functional>
#include <utility>

// Makes the editor's file writes fail while it lives, as a full disk
// ("No space left on device") or a folder that refuses new files would, for
// every user root included. `which` picks the paths that fail; by default all.
class FailingWrites {
public:
    explicit FailingWrites(
        QString reason = QStringLiteral("No space left on device"), std::function<bool(const QString& path)> which = {})
    {
        WholeFile::failWrites(
            [reason = std::move(reason), which = std::move(which)](const QString& path) -> std::optional<QString> {
                if (which && !which(path))
                    return std::nullopt;
                return reason;
            });
    }
    ~FailingWrites() { WholeFile::failWrites({}); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};
