#pragma once

#include <memory>

class QLockFile;

// Only one editor runs on one settings folder. Every store there is written
// at quit from the memory of the editor that quits, so a second editor would
// put back, as it quits, what it read at its start, over everything the
// first one saved meanwhile. The lock is a file in the editor's folder held
// for as long as the editor runs; a lock whose editor is gone (killed,
// crashed) is taken over at the next start.
class EditorLock {
public:
    static constexpr const char* kFileName = "editor.lock";
    static constexpr const char* kAlreadyRunning
        = "The Vovaze AS-1 Editor is already running. Only one editor at a time can keep your library, banks and "
          "settings, so this one closes without changing them. Please use the editor that is open.";

    EditorLock();
    ~EditorLock();
    EditorLock(const EditorLock&) = delete;
    EditorLock& operator=(const EditorLock&) = delete;

    // Takes the lock for as long as this object lives. False when another
    // editor holds it: the user was told, and this editor must end before it
    // reads or writes anything. A lock that cannot be taken for another
    // reason (a folder that takes no new files) stops nothing: a line on
    // standard error says why, and every save reports its own failure.
    bool claim();

private:
    std::unique_ptr<QLockFile> lock_;
};
