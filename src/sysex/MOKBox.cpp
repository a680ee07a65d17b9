/*
 * Asks a three-button question through the shared prompts and keeps the answer where later code
 * reads it.
 */
#include "sysex/MOKBox.h"

#include "model/EditorFlags.h"
#include "platform/Prompts.h"

namespace ZZZZZ {

void MOKBox(const std::string& text, bool showCancel, bool showOK, bool showNO)
{
    ThreeButtonQuestion question;
    question.text = QString::fromStdString(text);
    // The flags go in the order Cancel, OK, NO.
    question.shown = { showCancel, showOK, showNO };
    Declaration_Module::OKSelect = prompts().askThreeButtons(question);
}

} // namespace ZZZZZ
