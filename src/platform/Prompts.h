#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The one service through which the editor asks the user anything: message
// boxes, questions, file dialogs, pop-up menus and text entry. Everything that
// would block on a person goes through here, so that tests can answer from a
// script instead of hanging in a nested event loop.
//
// Use from the user-interface thread only.

// The shared question with up to three answers. The button index is the
// answer; the captions default to the editor's own.
struct ThreeButtonQuestion {
    static constexpr int kCancel = 0;
    static constexpr int kOk = 1;
    static constexpr int kNo = 2;

    QString text;
    QString title; // empty: the application's name
    std::array<QString, 3> captions { "&Cancel", "&OK", "&NO" };
    std::array<bool, 3> shown { true, true, false };
};

// An open or save dialog. The filter is in the framework's filter syntax
// ("Program Bank (*.qvm5_bank)", several joined with ";;"). The default suffix
// is handed to the save dialog itself, so that its overwrite question covers
// the name the file will really get.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString suggestedName;
    // Without the dot; save dialogs only. Empty: the first extension the
    // filter names, so that no save writes a file its own type's open dialog
    // would hide.
    QString defaultSuffix;
};

// The extension, without its dot, that a save dialog adds to a name typed
// without one: the first extension of the filter entry the user chose, else
// the request's default suffix, else the first extension of its filter.
// Empty when none names an extension.
QString saveDialogSuffix(const FileDialogRequest& request, const QString& chosenFilter = {});

// One entry of a pop-up menu tree. An entry with a submenu is a submenu title
// and cannot be chosen itself; an entry whose text is exactly "-" is a
// separator. Tags of choosable entries are 0 or more. A checked entry shows a
// check mark beside its text.
struct PopUpMenuEntry {
    QString text;
    int tag = -1;
    std::vector<PopUpMenuEntry> submenu;
    bool checked = false;
};

// A notice with one "OK" button and a check box the user can tick to keep
// the notice away.
struct CheckBoxNotice {
    QString title;
    QString text;
    QString checkBoxText;
};

struct TextEntryRequest {
    QString title;
    QString label;
    QString text; // shown selected, ready to be replaced
};

class Prompts {
public:
    static constexpr int kNoChoice = -1;

    virtual ~Prompts() = default;

    // A modal message with one button.
    virtual void message(const QString& text) = 0;

    // A modal yes/no question; closing it without an answer is "no".
    virtual bool askYesNo(const QString& text) = 0;

    // Returns the index of the pressed button; Esc or closing the window is
    // Cancel (0), so every way out leaves a defined answer.
    virtual int askThreeButtons(const ThreeButtonQuestion& question) = 0;

    // The chosen path, or none when the user cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;

    // A menu built from item texts at a screen position: "-" is a separator,
    // an empty text makes no entry but keeps its place. Returns the position
    // of the chosen text in items, or kNoChoice when the menu was dismissed,
    // so callers index their own list with the answer directly.
    virtual int popUpMenu(const QStringList& items, QPoint screenPosition) = 0;

    // A menu with submenus at a screen position; returns the chosen entry's
    // tag, or kNoChoice when the menu was dismissed.
    virtual int popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition) = 0;

    // The entered text, or none when the user cancelled.
    virtual std::optional<QString> askText(const TextEntryRequest& request) = 0;

    // A modal notice with a check box; answers whether the box was ticked at
    // any moment while the notice was open, even if it was cleared again
    // before the notice closed. A service without a notice of its own shows
    // the text as a plain message, where the box can never be ticked.
    virtual bool noticeWithCheckBox(const CheckBoxNotice& notice);
};

// The service in use: the application installs the real dialogs
// (QtPrompts, or a service built on it) before anything can ask, tests their
// script. Asking while none is installed raises std::logic_error: nothing
// could answer.
Prompts& prompts();

// Makes `replacement` the service in use (nullptr: none) and returns the one
// it replaces, so that a test double can put it back. The caller keeps
// ownership.
Prompts* installPrompts(Prompts* replacement);
