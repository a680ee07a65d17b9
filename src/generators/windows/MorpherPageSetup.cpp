#include "generators/windows/MorpherPageSetup.h"

#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/windows/GeneratorSettingsFile.h"
#include "generators/windows/MorpherCont.h"
#include "shell/PageRegistry.h"

namespace MorpherPageSetup {

namespace {

constexpr std::int64_t kCode = GeneratParClass::kMorpherCode;

GeneratorSettingsFile::PageParts parts()
{
    MorpherCont* morpher = page();
    if (!morpher)
        return {};
    return { &morpher->GFT(), &morpher->PadC() };
}

} // namespace

MorpherCont* page()
{
    if (!EditXWindow::exists())
        return nullptr;
    return dynamic_cast<MorpherCont*>(EditX().Morpher());
}

void registerPage()
{
    PageRegistry::Page morpher;
    morpher.panel = [] { return static_cast<QWidget*>(new MorpherCont); };
    morpher.shown = &showMorpher;
    morpher.hidden = &hideMorpher;
    PageRegistry::add(EditXWindow::kMorpher, std::move(morpher));
}

void showMorpher()
{
    MorpherCont* morpher = page();
    if (!morpher)
        return;
    morpher->open();
    if (!morpher->Loaded)
        morpher->OpenMe();
    morpher->setBounds(DI1_FunctionsModule::Edit_Left(), DI1_FunctionsModule::Edit_Top(),
        DI1_FunctionsModule::Edit_Width(), DI1_FunctionsModule::Edit_Height());
    GeneratorSettingsFile::loadOnce(parts(), kCode);
    morpher->setVisible(true);
}

void hideMorpher()
{
    GeneratorSettingsFile::saveOnLeaving(parts(), kCode);
}

QuitSaves::Outcome saveSettings()
{
    return GeneratorSettingsFile::saveAtQuit(parts(), kCode);
}

} // namespace MorpherPageSetup
