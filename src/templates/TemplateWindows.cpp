/*
 * Keeps at most one window per template family and creates each one lazily. The family's enum
 * value indexes a guarded pointer and a once-only flag. The first call to window() builds the
 * window, marks it to be deleted on close and registers its quit save once per run. It then reads
 * the store and makes the list visible. show() wraps window() and brings the window to the front.
 * A deleted window turns its QPointer to null, which is what exists() checks.
 */
#include "templates/TemplateWindows.h"

#include "base/AddedQuitSaves.h"
#include "base/Migration_Module.h"
#include "shell/MenuHandlers.h"
#include "templates/TemplateGridCont.h"
#include "templates/TemplateWindow.h"

#include <QPointer>
#include <array>

namespace TemplateWindows {

namespace {

using Family = TemplateFamilyTable::Family;

std::array<QPointer<TemplateWindow>, 3> windows;
std::array<bool, 3> quitSaveAdded {};

std::size_t slotOf(Family family)
{
    return static_cast<std::size_t>(family);
}

// Only a window that exists this run writes its store at quit: one never
// opened leaves its store as it was.
void addQuitSave(Family family)
{
    // The flag outlives the window, so a window that is created again after deletion does not
    // register a second quit save.
    if (quitSaveAdded[slotOf(family)])
        return;
    quitSaveAdded[slotOf(family)] = true;
    const TemplateFamilyTable::Descriptor& d = TemplateFamilyTable::of(family);
    Migration_Module::addQuitSave(QString::fromLatin1(d.store.data(), static_cast<qsizetype>(d.store.size())),
        [family]() -> QuitSavesLink::Outcome {
            // If the window is gone by quit time, the save reports success under an empty name and
            // writes nothing.
            if (!exists(family))
                return { {}, FileWriteResult::success() };
            return windows[slotOf(family)]->PreSave_Lib();
        });
}

} // namespace

bool exists(Family family)
{
    return !windows[slotOf(family)].isNull();
}

TemplateWindow& window(Family family)
{
    QPointer<TemplateWindow>& slot = windows[slotOf(family)];
    if (slot.isNull()) {
        slot = new TemplateWindow(family);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        addQuitSave(family);
        // The loaders append to the collection; the list follows it once.
        slot->PreLoad_Lib();
        slot->Grid()->setVisible();
    }
    return *slot;
}

TemplateWindow& show(Family family)
{
    TemplateWindow& w = window(family);
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

TemplateWindow& Flt_Lib_Win()
{
    return show(Family::Filter);
}

TemplateWindow& Arp_Lib_Win()
{
    return show(Family::Arpeggiator);
}

TemplateWindow& Seq_Lib_Win()
{
    return show(Family::Sequencer);
}

void registerMenuCommands()
{
    MenuHandlers& commands = MenuHandlers::registered();
    commands.add(u"FileFilterTemplates", [](std::int64_t) {
        Flt_Lib_Win();
        return true;
    });
    commands.add(u"FileArpTemplates", [](std::int64_t) {
        Arp_Lib_Win();
        return true;
    });
    commands.add(u"FileSequencerTemplates", [](std::int64_t) {
        Seq_Lib_Win();
        return true;
    });
}

// Deleting through data() is a no-op for an empty slot. The quit saves stay registered but see no
// window and write nothing.
void discardAll()
{
    for (QPointer<TemplateWindow>& slot : windows) {
        delete slot.data();
        slot = nullptr;
    }
}

} // namespace TemplateWindows
