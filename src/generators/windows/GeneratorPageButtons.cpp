#include "generators/windows/GeneratorPageButtons.h"

#include "generators/engine/GeneratParClass.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "shell/ModPop.h"

namespace GeneratorPageButtons {

void addEditBufferToLibrary()
{
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    if (!NewLibrary_Module::PLIB || !GeneratParClass::wholeImage(&edit))
        return;
    // Cat writes a category byte past the named ones back as 0 first.
    const std::int64_t category = edit.Cat();
    TZ_program::Image image = *edit.Data;
    NewLibrary_Module::PLIB->AddItem(image, category);
}

void showWriteDialog()
{
    ModPop::EditorsListMenu("Write");
}

} // namespace GeneratorPageButtons
