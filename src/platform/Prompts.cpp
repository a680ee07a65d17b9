#include "platform/Prompts.h"

#include "platform/QtPrompts.h"

namespace {
Prompts* installed = nullptr;

Prompts& realPrompts()
{
    static QtPrompts real;
    return real;
}
} // namespace

bool Prompts::noticeWithCheckBox(const CheckBoxNotice& notice)
{
    message(notice.text);
    return false;
}

Prompts& prompts()
{
    return installed ? *installed : realPrompts();
}

Prompts* installPrompts(Prompts* replacement)
{
    Prompts* previous = installed;
    installed = replacement;
    return previous;
}
