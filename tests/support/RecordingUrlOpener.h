#pragma once

#include "platform/widgets/UrlOpener.h"

#include <QList>

// Records every address the editor asks to open instead of starting a
// browser; installed for its own lifetime. `accept` sets what the desktop
// would answer.
class RecordingUrlOpener final : public UrlOpener {
public:
    RecordingUrlOpener()
        : previous_(installUrlOpener(this))
    {
    }
    ~RecordingUrlOpener() override { installUrlOpener(previous_); }
    RecordingUrlOpener(const RecordingUrlOpener&) = delete;
    RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

    bool open(const QUrl& address) override
    {
        opened.append(address);
        return accept;
    }

    QList<QUrl> opened;
    bool accept = true;

private:
    UrlOpener* previous_;
};
