#pragma once

#include "platform/widgets/QtPrompts.h"

// The editor's real prompts: the platform's dialogs, with the shared
// three-button question in the editor's own dialog (MesQ). The application
// installs them at start; tests keep their scripted prompts.
class EditorPrompts : public QtPrompts {
public:
    int askThreeButtons(const ThreeButtonQuestion& question) override;
};
