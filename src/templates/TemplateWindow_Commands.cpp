// The window's commands: the button menus, ADD, SAVE, SEND and Auto Send,
// and the store read when the window is created and written at quit.
#include "templates/TemplateWindow.h"

#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "model/ProgramImageLayout.h"
#include "model/SectionClipboards.h"
#include "model/Window_Menus.h"
#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "platform/core/OwnStores.h"
#include "sysex/Files_Module.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/Seq_Module.h"
#include "sysex/formats/TemplateFileLayout.h"
#include "templates/TemplateGridCont.h"
#include "widgets/ZubBut.h"

#include <QCheckBox>

namespace {

// Start-up removes what a killed save of a template store left behind.
[[maybe_unused]] const bool joinedOwnStores = OwnStores::join(TemplateFileLayout::kFilterStore)
    && OwnStores::join(TemplateFileLayout::kArpStore) && OwnStores::join(TemplateFileLayout::kSequencerStore);

using Family = TemplateFamilyTable::Family;

// Positions in the LOAD FROM menu as buildMenus fills it: 0 is "From File...", 1 is a separator,
// and 2 to 11 are the ten banks. After that, families other than Filter get a separator at 12, and
// only the Arpeggiator family gets "Active Arp from All Banks" at 13.
constexpr int kFromFile = 0;
constexpr int kFirstBankItem = 2;
constexpr int kBankItems = 10;
constexpr int kActiveArpItem = 13;
// Positions in the EDIT menu: Copy 0, Paste 1, separator 2, Delete 3, separator 4, Clear All 5.
// These must move together with the item list in buildMenus.
constexpr int kCopyItem = 0;
constexpr int kPasteItem = 1;
constexpr int kDeleteItem = 3;
constexpr int kClearAllItem = 5;
// Every button caption uses this one drawn style.
constexpr int kButtonStyle = ZubBut::kStyleSilver18;

// Calls the TZ_program copy method that matches the family on the template. Each case returns, so
// a value outside the enum does nothing.
void copyToClipboard(Family family, const TZ_program& t)
{
    switch (family) {
    case Family::Sequencer:
        t.Copy_Sequencer_Data();
        return;
    case Family::Arpeggiator:
        t.Copy_Arp_Data();
        return;
    case Family::Filter:
        t.Copy_Flt_Data();
        return;
    }
}

// Filter, and any value outside the enum, falls through to FLT_COPY. The reference is to the
// shared global, so the caller can read it or replace it.
std::shared_ptr<TZ_program>& clipboardOf(Family family)
{
    switch (family) {
    case Family::Sequencer:
        return Declaration_Module::SEQ_COPY;
    case Family::Arpeggiator:
        return Declaration_Module::ARP_COPY;
    case Family::Filter:
        break;
    }
    return Declaration_Module::FLT_COPY;
}

// A template counts only when the program, its Data and an image of exactly kImageSize bytes are
// all present. Later section pastes and re-adds depend on that size.
bool wholeProgram(const TZ_program* program)
{
    return program && program->Data && program->Data->size() == ProgramImageLayout::kImageSize;
}

// The descriptor's store name is a byte view, read as Latin-1 to become the file name in the
// preferences folder.
QString storeName(const TemplateFamilyTable::Descriptor& family)
{
    return QString::fromLatin1(family.store.data(), static_cast<qsizetype>(family.store.size()));
}

// Like clipboardOf, any family that is not Sequencer or Arpeggiator reads as Filter. The result is
// true when the container gave at least one template.
bool loadContainer(Family family, std::string_view content)
{
    switch (family) {
    case Family::Sequencer:
        return RUD_FileL_Module::Load_Sequencer_Templates(content);
    case Family::Arpeggiator:
        return RUD_FileL_Module::Load_Arp_Templates(content);
    case Family::Filter:
        break;
    }
    return RUD_FileL_Module::Load_Flt_Templates(content);
}

std::string saveContainer(Family family)
{
    switch (family) {
    case Family::Sequencer:
        return RUD_FileL_Module::Save_Sequencer_Templates();
    case Family::Arpeggiator:
        return RUD_FileL_Module::Save_Arp_Templates();
    case Family::Filter:
        break;
    }
    return RUD_FileL_Module::Save_Flt_Templates();
}

} // namespace

// The captions and menu items are set inside OpenMe, so they are built when the button opens. The
// captured captions are string literals, so the pointers stay valid. PopMenu passes the chosen
// item's position to LoadFrom or EditChoice, and Changed runs the plain commands.
void TemplateWindow::buildMenus()
{
    const auto setUp = [](ZubBut* button, const char* caption) {
        button->OpenMe
            = [button, caption] { button->SetMe(QLatin1String(caption), ZubBut::kRaiseChanged, kButtonStyle); };
    };
    setUp(butAdd_, "ADD");
    setUp(butSave_, "SAVE");
    setUp(butSend_, "SEND");
    butLoad_->OpenMe = [this] {
        butLoad_->SetMe(QStringLiteral("LOAD FROM..."), ZubBut::kRaiseChanged, kButtonStyle);
        butLoad_->AddMenuItem(QStringLiteral("From File..."), false);
        butLoad_->AddMenuItem(QStringLiteral("-"), false);
        // Bank positions follow GetBankNameLong's order. The item for bank b sits at
        // kFirstBankItem + b.
        for (int bank = 0; bank < kBankItems; ++bank)
            butLoad_->AddMenuItem(QString::fromStdString("From " + Window_Menus::GetBankNameLong(bank)), false);
        // Filter has no item after the banks, so it gets no trailing separator either.
        if (family_.family != Family::Filter)
            butLoad_->AddMenuItem(QStringLiteral("-"), false);
        if (family_.family == Family::Arpeggiator)
            butLoad_->AddMenuItem(QStringLiteral("Active Arp from All Banks"), false);
    };
    butEdit_->OpenMe = [this] {
        butEdit_->SetMe(QStringLiteral("EDIT"), ZubBut::kRaiseChanged, kButtonStyle);
        for (const char* item : { "Copy", "Paste", "-", "Delete", "-", "Clear All" })
            butEdit_->AddMenuItem(QLatin1String(item), false);
    };
    butLoad_->PopMenu = [this](int position) { LoadFrom(position); };
    butEdit_->PopMenu = [this](int position) { EditChoice(position); };
    butAdd_->Changed = [this] { Add(); };
    butSave_->Changed = [this] { Save(); };
    butSend_->Changed = [this] { Send(); };
}

// Both bank bounds are inclusive. The whole-program check runs before accept, so accept only ever
// sees a program with a full image.
template <class Accept> void TemplateWindow::appendBanks(int firstBank, int lastBank, Accept accept)
{
    for (int bank = firstBank; bank <= lastBank; ++bank) {
        for (std::int64_t slot = 0; slot < InstrumentNumbers::kProgramsPerBank; ++slot) {
            const std::shared_ptr<TZ_program>& program
                = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)];
            // A slot without a whole program would shift nothing but break the
            // section pastes later.
            if (wholeProgram(program.get()) && accept(*program))
                Seq_Module::addTemplate(family_.family, *program->Data);
        }
    }
}

// Worked example: position 5 gives bank 5 - 2 = 3. Position 13 only acts in the Arpeggiator window
// and then walks banks 0 to 9. Separator positions change nothing, but the list is still
// refreshed.
void TemplateWindow::LoadFrom(int position)
{
    if (position == kFromFile) {
        Files_Module::F_LOAD(family_.typeCode);
    } else if (position >= kFirstBankItem && position < kFirstBankItem + kBankItems) {
        const int bank = position - kFirstBankItem;
        appendBanks(bank, bank, [](const TZ_program&) { return true; });
    } else if (position == kActiveArpItem && family_.family == Family::Arpeggiator) {
        appendBanks(0, kBankItems - 1, [](const TZ_program& program) { return program.Arp_ON(); });
    }
    refreshList();
}

// The clipboard reference is taken up front, but only Paste reads it. Every choice, including the
// separators that do nothing, ends with a refresh.
void TemplateWindow::EditChoice(int position)
{
    std::shared_ptr<TZ_program>& clipboard = clipboardOf(family_.family);
    switch (position) {
    case kCopyItem:
        if (const std::shared_ptr<TZ_program> t = selectedTemplate())
            copyToClipboard(family_.family, *t);
        break;
    case kPasteItem:
        if (wholeProgram(clipboard.get()))
            Seq_Module::addTemplate(family_.family, *clipboard->Data);
        break;
    case kDeleteItem:
        // The grid's selected Row is passed on as it is. What an out-of-range row does is left to
        // Seq_Module::removeTemplate.
        Seq_Module::removeTemplate(family_.family, grid_->model().Row);
        break;
    case kClearAllItem:
        Seq_Module::clearTemplates(family_.family);
        // The grid is scrolled to the top and its row count set to 0 before the refresh, so the
        // empty list is drawn from the top.
        grid_->ResetTopIndex();
        grid_->model().Rows = 0;
        break;
    default:
        break;
    }
    refreshList();
}

// The edit buffer is added only when it holds a whole image. Otherwise nothing is added, but the
// list is refreshed anyway.
void TemplateWindow::Add()
{
    if (wholeProgram(&Declaration_Module::EVL_EDIT))
        Seq_Module::addTemplate(family_.family, *Declaration_Module::EVL_EDIT.Data);
    refreshList();
}

// The file front end saves the collection under the family's type code. The list is unchanged, so
// no refresh is needed.
void TemplateWindow::Save()
{
    Files_Module::F_SAVE(family_.typeCode);
}

// Row is the grid's selection. templateAt may give null, and a template without a whole image is
// also reported as null.
std::shared_ptr<TZ_program> TemplateWindow::selectedTemplate() const
{
    std::shared_ptr<TZ_program> t = Seq_Module::templateAt(family_.family, grid_->model().Row);
    return wholeProgram(t.get()) ? t : nullptr;
}

// A hidden list, or no whole template at the selected row, sends nothing. Otherwise only the
// family's section is pasted into the edit buffer.
void TemplateWindow::Send()
{
    if (grid_->isHidden())
        return;
    const std::shared_ptr<TZ_program> t = selectedTemplate();
    if (!t)
        return;
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    switch (family_.family) {
    case Family::Filter:
        edit.Paste_Filter(t.get(), true, true, true);
        break;
    case Family::Arpeggiator:
        edit.Paste_Arpegio(t.get(), true, true, true);
        break;
    case Family::Sequencer:
        edit.Paste_Sequencer(t.get(), true, true, true);
        break;
    }
}

// Toggles rather than reading the check box, so each click must call this exactly once. While Auto
// Send is on, SEND is hidden.
void TemplateWindow::CheckAuto_Action()
{
    AutoSend = !AutoSend;
    butSend_->setVisible(!AutoSend);
}

void TemplateWindow::PreLoad_Lib()
{
    const QString name = storeName(family_);
    // The held-back reason is cleared first, so a read that succeeds lets PreSave_Lib write again.
    storeHeldBack_.reset();
    QString reason;
    const std::optional<QByteArray> data = WholeFile::tryRead(PreferencesFolder::filePath(name), &reason);
    if (!data) {
        // Never written over: the user may still mend it.
        storeHeldBack_
            = QStringLiteral("It could not be read when its window opened (%1), so it was left as it is.").arg(reason);
        prompts().message(QStringLiteral("The template store \"%1\" could not be read (%2). The list starts empty; the "
                                         "store will not be replaced when the editor quits.")
                              .arg(name, reason));
        return;
    }
    // A store shorter than kShortestReadStore leaves the list empty without a message and is not
    // held back, so quit writes the collection over it.
    if (static_cast<std::size_t>(data->size()) < TemplateFileLayout::kShortestReadStore)
        return;
    if (loadContainer(family_.family, std::string_view(data->constData(), static_cast<std::size_t>(data->size()))))
        return;
    // A damaged store that was moved aside successfully is not held back. Quit then writes a new
    // store in its place.
    const FileWriteResult kept = PreferencesFolder::keepAsideAsBad(name);
    const QString damaged
        = QStringLiteral("The template store \"%1\" is damaged, and no template could be read from it. ").arg(name);
    if (kept) {
        prompts().message(damaged
            + QStringLiteral("It was kept as %1; the list starts empty.").arg(PreferencesFolder::keptAsidePlace(name)));
        return;
    }
    storeHeldBack_ = QStringLiteral("It was damaged and could not be kept aside, so it was left as it is.");
    prompts().message(damaged
        + QStringLiteral("It could not be kept aside (%1), so it will not be replaced when the editor quits; the list "
                         "starts empty.")
              .arg(kept.error));
}

// A held-back store gives a failure outcome carrying the recorded reason, and nothing is written.
// Otherwise the family's container is serialized and saved under the store name.
QuitSavesLink::Outcome TemplateWindow::PreSave_Lib() const
{
    const QString name = storeName(family_);
    if (storeHeldBack_)
        return { name, FileWriteResult::failure(*storeHeldBack_) };
    const std::string data = saveContainer(family_.family);
    return { name, PreferencesFolder::save(name, QByteArray(data.data(), static_cast<qsizetype>(data.size()))) };
}
