/*
 * Registers a page in PageRegistry under the given number; its panel is a plain QWidget, and its
 * shown, hidden and quit callbacks append entries such as "shown 5" to a shared step record.
 */
#include "RegisteredPages.h"

#include "shell/PageRegistry.h"

#include <QWidget>

namespace RegisteredPages {

void registerRecordingPage(std::int64_t number, std::vector<std::string>& steps)
{
    const std::string page = std::to_string(number);
    PageRegistry::Page registration;
    registration.panel = [] { return new QWidget; };
    // steps is captured by reference and must outlive the registration; page is copied, so each
    // callback keeps its own number.
    registration.shown = [&steps, page] { steps.push_back("shown " + page); };
    registration.hidden = [&steps, page] { steps.push_back("hidden " + page); };
    registration.quit = [&steps, page] { steps.push_back("quit " + page); };
    PageRegistry::add(number, std::move(registration));
}

} // namespace RegisteredPages
