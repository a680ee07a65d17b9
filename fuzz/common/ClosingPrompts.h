#pragma once

#include "platform/Prompts.h"

// Answers every prompt as a person closing it would, so a fuzz run never
// waits on a dialog.
class ClosingPrompts : public Prompts {
public:
    void message(const QString&) override { }
    bool askYesNo(const QString&) override { return false; }
    int askThreeButtons(const ThreeButtonQuestion&) override { return ThreeButtonQuestion::kCancel; }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    int popUpMenu(const QStringList&, QPoint) override { return kNoChoice; }
    int popUpMenuTree(const std::vector<PopUpMenuEntry>&, QPoint) override { return kNoChoice; }
    std::optional<QString> askText(const TextEntryRequest&) override { return std::nullopt; }
};
