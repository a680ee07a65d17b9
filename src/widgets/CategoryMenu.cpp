#include "widgets/CategoryMenu.h"

#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/MenuContents.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/SysexLayout.h"
#include "widgets/DialogCategory.h"
#include "widgets/MenuPopUp.h"

namespace Declaration_Module {

namespace {

bool hasWholeImage(const TZ_program& program)
{
    return program.Data && program.Data->size() == SysexLayout::kImageLength;
}

void chooseInDialog(DialogCategory& dialog, std::int64_t category)
{
    dialog.categX = category;
    dialog.Categ = CategoryNames::Labels.at(static_cast<std::size_t>(category));
}

void recategoriseSlot(std::int64_t bank, std::int64_t program, std::int64_t category)
{
    // Checked before the program is touched, so that a slot the instrument
    // does not have never ends up changed but not written.
    if (!SysexLayout::isInstrumentSlot(bank, program)) {
        return;
    }
    const auto& slot = QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    if (!slot || !hasWholeImage(*slot)) {
        return;
    }
    // The store's program itself is changed, then written to the instrument
    // and back to its slot.
    const std::shared_ptr<TZ_program> held = slot;
    held->SetCat(category);
    ZZZZZ::Send_Write_Program(*held, bank, program, true);
}

void recategoriseEditBuffer(std::int64_t category)
{
    if (!hasWholeImage(EVL_EDIT)) {
        return;
    }
    EVL_EDIT.SetCat(category);
    ZZZZZ::Send_Edit_Program(EVL_EDIT, true);
}

} // namespace

void PopCatMenu(const std::string& mode, std::int64_t bank, std::int64_t program)
{
    BaseMenu = categoryMenu();
    const std::int64_t category = MenuPopUp::show(*BaseMenu, MenuPopUp::atMouseLessOffset(0));
    if (category < 0 || category >= static_cast<std::int64_t>(CategoryNames::kNamedCount)) {
        return;
    }
    if (mode == "RN") {
        chooseInDialog(DialogCategories::renwin, category);
    } else if (mode == "WR") {
        chooseInDialog(DialogCategories::writesnd, category);
    } else if (mode == "ED") {
        recategoriseEditBuffer(category);
    } else if (mode == "BN") {
        recategoriseSlot(bank, program, category);
    }
}

} // namespace Declaration_Module
