#pragma once

#include <QUrl>

// The one way the editor opens a web or file address in the user's browser
// (the help page, the support link). It goes straight to the desktop's own
// opener, never through a shell, so an address cannot become a command.
// Tests install a recorder in its place.
//
// Use from the user-interface thread only.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the desktop accepted the address; a refusal is the caller's
    // to ignore or report.
    virtual bool open(const QUrl& address) = 0;
};

// The opener in use: the desktop's unless another one was installed.
UrlOpener& urlOpener();

// Makes `replacement` the opener in use (nullptr: the desktop's again) and
// returns the one it replaces. The caller keeps ownership.
UrlOpener* installUrlOpener(UrlOpener* replacement);
