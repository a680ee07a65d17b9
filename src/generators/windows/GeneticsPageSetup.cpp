/*
 * Connects the genetics page to the page registry. registerPage hands the registry a factory for
 * SndMutCont and the show, hide and quit handlers, and each later call finds the hosted page again
 * through page(). Showing opens the page, runs OpenMe only once and fits the page to the edit area
 * before loading the settings file, so the panel and pad exist when the file fills them. Hiding
 * saves the file, and the quit sequence saves it through saveSettings.
 */
#include "generators/windows/GeneticsPageSetup.h"

#include "generators/engine/GeneratParClass.h"
#include "generators/windows/GeneratorSettingsFile.h"
#include "generators/windows/SndMutCont.h"
#include "model/PageInFront.h"
#include "shell/PageRegistry.h"

#include <QApplication>

namespace GeneticsPageSetup {

namespace {

constexpr std::int64_t kCode = GeneratParClass::kGeneticsCode;

// Empty parts, when the page is not hosted, make every settings call do nothing.
GeneratorSettingsFile::PageParts parts()
{
    SndMutCont* genetics = page();
    if (!genetics)
        return {};
    return { &genetics->GFT(), &genetics->PadC() };
}

} // namespace

// dynamic_cast gives null when the hosted widget is not a SndMutCont.
SndMutCont* page()
{
    return dynamic_cast<SndMutCont*>(PageRegistry::hosted(DI1_FunctionsModule::kGeneticsPage));
}

void registerPage()
{
    PageRegistry::Page genetics;
    genetics.panel = [] { return static_cast<QWidget*>(new SndMutCont); };
    genetics.shown = &showGenerator;
    genetics.hidden = &hideGenerator;
    genetics.quit = &quitWithFocus;
    PageRegistry::add(DI1_FunctionsModule::kGeneticsPage, std::move(genetics));
}

void showGenerator()
{
    SndMutCont* genetics = page();
    if (!genetics)
        return;
    genetics->open();
    if (!genetics->Loaded)
        genetics->OpenMe();
    const QRect area = PageRegistry::editArea();
    genetics->setBounds(area.x(), area.y(), area.width(), area.height());
    GeneratorSettingsFile::loadOnce(parts(), kCode);
    genetics->setVisible(true);
}

void hideGenerator()
{
    GeneratorSettingsFile::saveOnLeaving(parts(), kCode);
}

void quitWithFocus()
{
    SndMutCont* genetics = page();
    const QWidget* focus = QApplication::focusWidget();
    // The page hides itself only when the focus widget is the page or lies inside it.
    if (genetics && focus && (focus == genetics || genetics->isAncestorOf(focus)))
        genetics->setVisible(false);
}

QuitSavesLink::Outcome saveSettings()
{
    return GeneratorSettingsFile::saveAtQuit(parts(), kCode);
}

} // namespace GeneticsPageSetup
