#include "platform/Prompts.h"

#include <stdexcept>

namespace {
Prompts* installed = nullptr;
} // namespace

bool Prompts::noticeWithCheckBox(const CheckBoxNotice& notice)
{
    message(notice.text);
    return false;
}

Prompts& prompts()
{
    if (!installed)
        throw std::logic_error("no prompts service is installed, so nothing can ask the user");
    return *installed;
}

Prompts* installPrompts(Prompts* replacement)
{
    Prompts* previous = installed;
    installed = replacement;
    return previous;
}
