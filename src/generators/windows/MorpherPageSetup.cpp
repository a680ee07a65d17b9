/*
 * Hooks the morpher page into the page registry and its settings file. registerPage hands the
 * registry a factory for the panel and the show and hide hooks. showMorpher opens the page, runs
 * the first set-up once, lays the page over the edit area and only then loads the settings.
 * hideMorpher and saveSettings save them. Each settings call builds its parts from the hosted
 * page: the exclusion panel and the pad control.
 */
#include "generators/windows/MorpherPageSetup.h"

#include "generators/engine/GeneratParClass.h"
#include "generators/windows/GeneratorSettingsFile.h"
#include "generators/windows/MorpherCont.h"
#include "model/PageInFront.h"
#include "shell/PageRegistry.h"

namespace MorpherPageSetup {

namespace {

constexpr std::int64_t kCode = GeneratParClass::kMorpherCode;

GeneratorSettingsFile::PageParts parts()
{
    // Null while the registry hosts no morpher.
    MorpherCont* morpher = page();
    if (!morpher)
        return {};
    return { &morpher->GFT(), &morpher->PadC() };
}

} // namespace

// The cast yields null when the hosted panel is missing or is not a MorpherCont.
MorpherCont* page()
{
    return dynamic_cast<MorpherCont*>(PageRegistry::hosted(DI1_FunctionsModule::kMorpherPage));
}

void registerPage()
{
    PageRegistry::Page morpher;
    morpher.panel = [] { return static_cast<QWidget*>(new MorpherCont); };
    morpher.shown = &showMorpher;
    morpher.hidden = &hideMorpher;
    PageRegistry::add(DI1_FunctionsModule::kMorpherPage, std::move(morpher));
}

void showMorpher()
{
    MorpherCont* morpher = page();
    if (!morpher)
        return;
    morpher->open();
    // Loaded turns true in OpenMe, so later showings skip the set-up.
    if (!morpher->Loaded)
        morpher->OpenMe();
    const QRect area = PageRegistry::editArea();
    morpher->setBounds(area.x(), area.y(), area.width(), area.height());
    // Runs after the layout, so the settings land on a page already sized to the edit area.
    GeneratorSettingsFile::loadOnce(parts(), kCode);
    morpher->setVisible(true);
}

void hideMorpher()
{
    GeneratorSettingsFile::saveOnLeaving(parts(), kCode);
}

QuitSavesLink::Outcome saveSettings()
{
    return GeneratorSettingsFile::saveAtQuit(parts(), kCode);
}

} // namespace MorpherPageSetup
