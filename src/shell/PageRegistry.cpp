/*
 * Keeps the registered pages in one map by number and runs their optional steps; the main window
 * hosts them through the hostNow hook.
 */
#include "shell/PageRegistry.h"

#include "model/PageInFront.h"

#include <map>

namespace PageRegistry {

namespace {

std::map<std::int64_t, Page>& pages()
{
    static std::map<std::int64_t, Page> registered;
    return registered;
}

// Takes the step as a member pointer, so the three run functions share one lookup. An unregistered
// number or an empty step does nothing.
void runStep(std::int64_t number, std::function<void()> Page::*step)
{
    const Page* page = find(number);
    if (page && page->*step)
        (page->*step)();
}

} // namespace

void add(std::int64_t number, Page page)
{
    // The banks and global settings page numbers bound the range, and a number outside it is
    // dropped without a message.
    if (number < DI1_FunctionsModule::kBanksPage || number > DI1_FunctionsModule::kGlobalSettingsPage)
        return;
    pages()[number] = std::move(page);
    // A window made before this registration takes the page now; a later
    // window takes it when it is made.
    hostNow(number);
}

const Page* find(std::int64_t number)
{
    const auto found = pages().find(number);
    return found == pages().end() ? nullptr : &found->second;
}

void runShown(std::int64_t number)
{
    runStep(number, &Page::shown);
}

void runHidden(std::int64_t number)
{
    runStep(number, &Page::hidden);
}

void runQuit(std::int64_t number)
{
    runStep(number, &Page::quit);
}

std::vector<std::int64_t> numbers()
{
    std::vector<std::int64_t> result;
    for (const auto& [number, page] : pages())
        result.push_back(number);
    return result;
}

void clear()
{
    pages().clear();
}

} // namespace PageRegistry
