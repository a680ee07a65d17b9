#pragma once

#include "platform/Prompts.h"

// The real prompts: the framework's modal dialogs and pop-up menus, each
// shown over the active window and returning when the user has answered.
// A window that needs its own look for one kind of prompt (the shared
// three-button question, say) derives from this class and overrides that one.
class QtPrompts : public Prompts {
public:
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    int askThreeButtons(const ThreeButtonQuestion& question) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    int popUpMenu(const QStringList& items, QPoint screenPosition) override;
    int popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition) override;
    std::optional<QString> askText(const TextEntryRequest& request) override;
    bool noticeWithCheckBox(const CheckBoxNotice& notice) override;
};
