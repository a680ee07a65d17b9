#include "generators/windows/GeneticsPageSetup.h"

#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/windows/GeneratorSettingsFile.h"
#include "generators/windows/SndMutCont.h"
#include "shell/PageRegistry.h"

#include <QApplication>

namespace GeneticsPageSetup {

namespace {

constexpr std::int64_t kCode = GeneratParClass::kGeneticsCode;

GeneratorSettingsFile::PageParts parts()
{
    SndMutCont* genetics = page();
    if (!genetics)
        return {};
    return { &genetics->GFT(), &genetics->PadC() };
}

} // namespace

SndMutCont* page()
{
    if (!EditXWindow::exists())
        return nullptr;
    return dynamic_cast<SndMutCont*>(EditX().SndMut());
}

void registerPage()
{
    PageRegistry::Page genetics;
    genetics.panel = [] { return static_cast<QWidget*>(new SndMutCont); };
    genetics.shown = &showGenerator;
    genetics.hidden = &hideGenerator;
    genetics.quit = &quitWithFocus;
    PageRegistry::add(EditXWindow::kGenetics, std::move(genetics));
}

void showGenerator()
{
    SndMutCont* genetics = page();
    if (!genetics)
        return;
    genetics->open();
    if (!genetics->Loaded)
        genetics->OpenMe();
    genetics->setBounds(DI1_FunctionsModule::Edit_Left(), DI1_FunctionsModule::Edit_Top(),
        DI1_FunctionsModule::Edit_Width(), DI1_FunctionsModule::Edit_Height());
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
    if (genetics && focus && (focus == genetics || genetics->isAncestorOf(focus)))
        genetics->setVisible(false);
}

QuitSaves::Outcome saveSettings()
{
    return GeneratorSettingsFile::saveAtQuit(parts(), kCode);
}

} // namespace GeneticsPageSetup
