#pragma once

#include "model/Hook.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// The main window's pages by number (1 banks, 2 voice, 3 morpher, 4
// genetics, 5 sequencer, 6 global), registered at start-up by the folders
// that build them. The window hosts every registered page when it is made,
// and a page registered while the window exists at once, so registrations
// from several folders, in any order, all end up hosted. A hosted page
// enables its menu items and named commands.
namespace PageRegistry {

struct Page {
    // Makes the page's container; the window takes ownership. A page whose
    // panel step gives nothing is not hosted.
    std::function<QWidget*()> panel;
    // The voice page only: arranges the page for a display index.
    std::function<void(std::int64_t displayIndex)> arrange;
    // Run by the page switch after the page came to the front, and after it
    // left it for another page.
    std::function<void()> shown;
    std::function<void()> hidden;
    // Run once when the user asks to quit while the page is in front, before
    // the quit question.
    std::function<void()> quit;
};

// A second registration for a number replaces the first; numbers outside
// 1..6 are ignored.
void add(std::int64_t number, Page page);

// The main window, while it exists, hosts a page as it is registered.
inline Hook<void(std::int64_t number)> hostNow { "PageRegistry::hostNow", Hooks::setByMainWindow, Hooks::doNothing };

// The page the main window hosts for the number; null while there is no
// window or it hosts no page there.
inline Hook<QWidget*(std::int64_t number)> hosted { "PageRegistry::hosted", Hooks::setByMainWindow, Hooks::doNothing };

// The window's edit rectangle, where the page in front stands, computed
// afresh from the window each time; empty while there is no window.
inline Hook<QRect()> editArea { "PageRegistry::editArea", Hooks::setByMainWindow, Hooks::doNothing };

// The page registered for the number, or null.
const Page* find(std::int64_t number);

// Runs a step of the page registered for the number, when it has one.
void runShown(std::int64_t number);
void runHidden(std::int64_t number);
void runQuit(std::int64_t number);

// Every registered number, in ascending order.
std::vector<std::int64_t> numbers();

// Forgets every registration (the hosted panels stay with the window).
void clear();

} // namespace PageRegistry
