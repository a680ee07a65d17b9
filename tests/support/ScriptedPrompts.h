#pragma once

#include "platform/Prompts.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A Prompts service that answers from a script, for tests. While it lives it
// is the service in use; it puts the previous one back when it goes.
//
// The test lists the prompts it expects, in order, each with its answer.
// Every prompt shown is recorded with its texts, so the test can check what
// the user would have read. A prompt the script does not expect next fails
// the test at once and gets the harmless answer (no, Cancel, none, no
// choice), so nothing ever waits for a person. Expected prompts that were
// never shown fail the test when the script goes.
class ScriptedPrompts : public Prompts {
public:
    enum class Kind {
        Message,
        YesNo,
        ThreeButtons,
        OpenFile,
        SaveFile,
        PopUpMenu,
        PopUpMenuTree,
        TextEntry,
        CheckBoxNotice
    };

    struct Shown {
        Kind kind;
        QString title;
        QString text; // message or question; the label of a text entry
        // Menu texts (submenus flattened in order), the captions of the shown
        // buttons, the initial text of a text entry, or the check box's
        // caption of a notice.
        QStringList items;
        // The texts of a menu's items that carry a check mark.
        QStringList checked;
        std::array<bool, 3> buttonsShown {};
        FileDialogRequest file;
        QPoint position;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // An expected text, when given, must match the prompt's text exactly.
    ScriptedPrompts& expectMessage(const QString& text = {});
    ScriptedPrompts& expectYesNo(bool answer, const QString& text = {});
    ScriptedPrompts& expectThreeButtons(int answer, const QString& text = {});
    // A chosen path without an extension gets the extension the real save
    // dialog adds (saveDialogSuffix, with the filter's first entry chosen).
    ScriptedPrompts& expectOpenFile(std::optional<QString> path);
    ScriptedPrompts& expectSaveFile(std::optional<QString> path);
    ScriptedPrompts& expectPopUpMenu(int answer);
    ScriptedPrompts& expectPopUpMenuTree(int tag);
    ScriptedPrompts& expectTextEntry(std::optional<QString> answer);
    // `ticked`: whether the user ticked the box while the notice was open.
    ScriptedPrompts& expectCheckBoxNotice(bool ticked, const QString& text = {});
    // The prompt expected last stays open while `action` runs, as a user
    // who takes a while to answer: what the action lets happen (time
    // passing, input arriving) happens with the prompt still shown.
    ScriptedPrompts& whileShown(std::function<void()> action);

    const std::vector<Shown>& shown() const { return shown_; }
    bool allShown() const { return script_.empty(); }

    static const char* describe(Kind kind);

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    int askThreeButtons(const ThreeButtonQuestion& question) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    int popUpMenu(const QStringList& items, QPoint screenPosition) override;
    int popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition) override;
    std::optional<QString> askText(const TextEntryRequest& request) override;
    bool noticeWithCheckBox(const CheckBoxNotice& notice) override;

private:
    struct Expected {
        Kind kind;
        QString text;
        int number = 0;
        std::optional<QString> answerText;
        std::function<void()> whileShown;
    };

    ScriptedPrompts& expect(Expected expected);
    // Records the prompt and takes the next expected one when it is of the
    // same kind; otherwise fails the test and returns none.
    std::optional<Expected> take(Shown prompt);

    std::deque<Expected> script_;
    std::vector<Shown> shown_;
    Prompts* previous_;
};
