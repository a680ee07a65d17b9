#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Gives every window one behaviour for typed letters: printable text reaches
// the note player (NotePlayerHooks::playNoteOn) before the focused widget sees it,
// so a list's type-ahead never eats a note. What happens to the key then
// follows the window's answer: taken, it goes no further; not taken, the
// focused widget gets it as usual. Keys with Ctrl, Alt or Meta, and keys
// without printable text (arrows, page keys, Tab, Return, Esc), are left to
// their usual handling, and a focused text field or rename cell keeps its
// letters. Keys the window itself has the focus for are left to the window's
// own key handler.
namespace NoteKeyRouting {

enum class Answer {
    // The key counts as taken whatever the player did with it.
    AlwaysHandled,
    // The key counts as taken when the player acted on it.
    PlayerResult,
};

// Routes the keys typed into the window's children; a second call replaces
// the answer. The routing ends with the window.
void attach(QWidget& window, Answer answer);

// What the filter does with a key press delivered to `receiver`; true when
// the key is taken.
bool route(QWidget& receiver, const QKeyEvent& event);

} // namespace NoteKeyRouting
