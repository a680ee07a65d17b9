/*
 * Stands in for the editor's prompts while it lives. Tests queue expected prompts with the expect
 * methods, each carrying an answer and, optionally, an action run while it is shown. Every prompt
 * the editor opens is recorded and passed through take, which checks it against the front of the
 * queue and hands back the scripted answer. Each prompt method then turns that answer into the
 * value the real prompt would return, falling back to cancel or no choice on a mismatch.
 * Expectations still queued at destruction are reported as failures.
 */
#include "ScriptedPrompts.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

std::string quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

// Walks the menu tree depth first, so a parent's text comes before the texts of its submenu
// entries; checked texts are gathered in the same order.
void flatten(const std::vector<PopUpMenuEntry>& entries, QStringList& texts, QStringList& checked)
{
    for (const PopUpMenuEntry& entry : entries) {
        texts << entry.text;
        if (entry.checked)
            checked << entry.text;
        flatten(entry.submenu, texts, checked);
    }
}

bool hasChoosableTag(const std::vector<PopUpMenuEntry>& entries, int tag)
{
    for (const PopUpMenuEntry& entry : entries) {
        // An entry with a submenu is only a container, so only leaf entries count, and a leaf
        // whose text is "-" is a separator that cannot be chosen.
        if (entry.submenu.empty() ? entry.text != "-" && entry.tag == tag : hasChoosableTag(entry.submenu, tag))
            return true;
    }
    return false;
}

} // namespace

ScriptedPrompts::ScriptedPrompts()
    : previous_(installPrompts(this))
{
}

ScriptedPrompts::~ScriptedPrompts()
{
    installPrompts(previous_);
    for (const Expected& expected : script_)
        ADD_FAILURE() << "expected prompt never shown: " << describe(expected.kind) << " " << quoted(expected.text);
}

const char* ScriptedPrompts::describe(Kind kind)
{
    switch (kind) {
    case Kind::Message:
        return "message box";
    case Kind::YesNo:
        return "yes/no question";
    case Kind::ThreeButtons:
        return "three-button question";
    case Kind::OpenFile:
        return "open dialog";
    case Kind::SaveFile:
        return "save dialog";
    case Kind::PopUpMenu:
        return "pop-up menu";
    case Kind::PopUpMenuTree:
        return "pop-up menu with submenus";
    case Kind::TextEntry:
        return "text entry";
    case Kind::CheckBoxNotice:
        return "notice with a check box";
    }
    // Reached only for a value outside the listed kinds.
    return "prompt";
}

ScriptedPrompts& ScriptedPrompts::expect(Expected expected)
{
    script_.push_back(std::move(expected));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectMessage(const QString& text)
{
    return expect({ Kind::Message, text });
}

ScriptedPrompts& ScriptedPrompts::expectYesNo(bool answer, const QString& text)
{
    // The answer is kept in number as 1 or 0, which askYesNo reads back as nonzero or zero.
    return expect({ Kind::YesNo, text, answer ? 1 : 0 });
}

ScriptedPrompts& ScriptedPrompts::expectThreeButtons(int answer, const QString& text)
{
    return expect({ Kind::ThreeButtons, text, answer });
}

ScriptedPrompts& ScriptedPrompts::expectOpenFile(std::optional<QString> path)
{
    // An empty optional scripts a cancelled dialog, since openFile returns answerText unchanged.
    return expect({ Kind::OpenFile, {}, 0, std::move(path) });
}

ScriptedPrompts& ScriptedPrompts::expectSaveFile(std::optional<QString> path)
{
    return expect({ Kind::SaveFile, {}, 0, std::move(path) });
}

ScriptedPrompts& ScriptedPrompts::expectPopUpMenu(int answer)
{
    return expect({ Kind::PopUpMenu, {}, answer });
}

ScriptedPrompts& ScriptedPrompts::expectPopUpMenuTree(int tag)
{
    return expect({ Kind::PopUpMenuTree, {}, tag });
}

ScriptedPrompts& ScriptedPrompts::expectTextEntry(std::optional<QString> answer)
{
    return expect({ Kind::TextEntry, {}, 0, std::move(answer) });
}

ScriptedPrompts& ScriptedPrompts::expectCheckBoxNotice(bool ticked, const QString& text)
{
    return expect({ Kind::CheckBoxNotice, text, ticked ? 1 : 0 });
}

ScriptedPrompts& ScriptedPrompts::whileShown(std::function<void()> action)
{
    // Attaches to the most recently queued expectation, so it must follow the expect call it
    // belongs to.
    if (script_.empty())
        ADD_FAILURE() << "whileShown without an expected prompt";
    else
        script_.back().whileShown = std::move(action);
    return *this;
}

std::optional<ScriptedPrompts::Expected> ScriptedPrompts::take(Shown prompt)
{
    // Recorded before any check, so even a mismatched prompt is among those shown.
    shown_.push_back(std::move(prompt));
    const Shown& now = shown_.back();
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << describe(now.kind) << " " << quoted(now.text)
                      << " (the script expected no more prompts)";
        return std::nullopt;
    }
    // A wrong kind leaves the script untouched, so its front expectation still waits for the
    // prompt it names.
    if (script_.front().kind != now.kind) {
        ADD_FAILURE() << "unexpected prompt: " << describe(now.kind) << " " << quoted(now.text)
                      << " (the script expected a " << describe(script_.front().kind) << " next)";
        return std::nullopt;
    }
    Expected expected = std::move(script_.front());
    script_.pop_front();
    // An empty expected text matches any text; a differing text is a failure, but the scripted
    // answer is still returned.
    if (!expected.text.isEmpty() && expected.text != now.text)
        ADD_FAILURE() << describe(now.kind) << " showed " << quoted(now.text) << ", the script expected "
                      << quoted(expected.text);
    // Taken off the script first: a prompt that opens meanwhile is the next
    // one, or an unexpected one.
    if (expected.whileShown)
        expected.whileShown();
    return expected;
}

void ScriptedPrompts::message(const QString& text)
{
    take({ Kind::Message, {}, text });
}

bool ScriptedPrompts::askYesNo(const QString& text)
{
    const auto expected = take({ Kind::YesNo, {}, text });
    return expected && expected->number != 0;
}

int ScriptedPrompts::askThreeButtons(const ThreeButtonQuestion& question)
{
    Shown prompt { Kind::ThreeButtons, question.title, question.text };
    prompt.buttonsShown = question.shown;
    // Only the captions of shown buttons go into items, so a question showing buttons 0 and 2
    // records two captions.
    for (int i = 0; i < 3; ++i) {
        if (question.shown[i])
            prompt.items << question.captions[i];
    }
    const auto expected = take(std::move(prompt));
    if (!expected)
        return ThreeButtonQuestion::kCancel;
    // The answer indexes buttons 0 to 2 and must name one the question shows; anything else is
    // reported and treated as cancel.
    if (expected->number < 0 || expected->number > 2 || !question.shown[expected->number]) {
        ADD_FAILURE() << "the script pressed button " << expected->number << ", which the question "
                      << quoted(question.text) << " does not show";
        return ThreeButtonQuestion::kCancel;
    }
    return expected->number;
}

std::optional<QString> ScriptedPrompts::openFile(const FileDialogRequest& request)
{
    Shown prompt { Kind::OpenFile, request.title };
    prompt.file = request;
    const auto expected = take(std::move(prompt));
    return expected ? expected->answerText : std::nullopt;
}

std::optional<QString> ScriptedPrompts::saveFile(const FileDialogRequest& request)
{
    Shown prompt { Kind::SaveFile, request.title };
    prompt.file = request;
    const auto expected = take(std::move(prompt));
    if (!expected || !expected->answerText)
        return std::nullopt;
    QString path = *expected->answerText;
    // A name with no dot gets the dialog's suffix, so "song" with suffix "abc" becomes "song.abc";
    // only the file name is checked, so a dot in a folder name does not count, and an empty suffix
    // adds nothing.
    const QString suffix = saveDialogSuffix(request);
    if (!suffix.isEmpty() && !QFileInfo(path).fileName().contains('.'))
        path += "." + suffix;
    return path;
}

int ScriptedPrompts::popUpMenu(const QStringList& items, QPoint screenPosition)
{
    Shown prompt { Kind::PopUpMenu };
    prompt.items = items;
    prompt.position = screenPosition;
    const auto expected = take(std::move(prompt));
    // kNoChoice from the script is returned as is, without a check against the items.
    if (!expected || expected->number == kNoChoice)
        return kNoChoice;
    const int answer = expected->number;
    // The answer is an index into items; empty entries and "-" separators cannot be chosen.
    if (answer < 0 || answer >= items.size() || items[answer].isEmpty() || items[answer] == "-") {
        ADD_FAILURE() << "the script chose item " << answer << ", which the menu does not offer";
        return kNoChoice;
    }
    return answer;
}

int ScriptedPrompts::popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition)
{
    Shown prompt { Kind::PopUpMenuTree };
    flatten(entries, prompt.items, prompt.checked);
    prompt.position = screenPosition;
    const auto expected = take(std::move(prompt));
    if (!expected || expected->number == kNoChoice)
        return kNoChoice;
    // Unlike the flat menu, the answer here is an entry's tag, not its position.
    if (!hasChoosableTag(entries, expected->number)) {
        ADD_FAILURE() << "the script chose tag " << expected->number << ", which the menu does not offer";
        return kNoChoice;
    }
    return expected->number;
}

std::optional<QString> ScriptedPrompts::askText(const TextEntryRequest& request)
{
    Shown prompt { Kind::TextEntry, request.title, request.label };
    // The pre-filled text is recorded as the single item.
    prompt.items << request.text;
    const auto expected = take(std::move(prompt));
    return expected ? expected->answerText : std::nullopt;
}

bool ScriptedPrompts::noticeWithCheckBox(const CheckBoxNotice& notice)
{
    Shown prompt { Kind::CheckBoxNotice, notice.title, notice.text };
    // The check box caption is recorded as the single item; a nonzero scripted answer means it was
    // ticked.
    prompt.items << notice.checkBoxText;
    const auto expected = take(std::move(prompt));
    return expected && expected->number != 0;
}
