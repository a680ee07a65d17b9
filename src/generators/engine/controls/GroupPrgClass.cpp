/*
 * Tracks a bank, a program and a layer, and paints them into its own buffer on each paint. Every
 * change of bank and program goes through SelectItem, which checks the slot and raises Changed.
 * The wheel, the context menu and Increment all lead there. The menu encodes bank and program in
 * one tag, bank × 100 + program.
 */
#include "generators/engine/controls/GroupPrgClass.h"

#include "generators/engine/controls/ProgSelectHooks.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "model/TZ_program.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/MenuPopUp.h"

#include <QPainter>
#include <string>

namespace {

// Programs run 0 to 98, so program 98 of bank 3 gives tag 398 with no overlap between banks.
constexpr std::int64_t kTagBankFactor = 100;

// "U1" .. "U5", "F1" .. "F5".
std::string shortBankName(std::int64_t bank)
{
    // With five user banks, bank 4 gives "U5" and bank 7 gives "F3".
    const bool user = bank < InstrumentNumbers::kUserBankCount;
    std::string name(1, user ? 'U' : 'F');
    name += std::to_string(user ? bank + 1 : bank - InstrumentNumbers::kUserBankCount + 1);
    return name;
}

// The stored 20 name bytes of a slot; nothing for a slot without program.
std::string storedName(std::int64_t bank, std::int64_t program)
{
    const auto& slot = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    // An empty slot, or one whose data is not a whole image, yields an empty name.
    if (!slot || !slot->Data || slot->Data->size() != InstrumentNumbers::kImageLength)
        return {};
    return slot->Name();
}

} // namespace

GroupPrgClass::GroupPrgClass(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void GroupPrgClass::Event_Open()
{
    // The buffer takes the size at open time; Paint_Me draws nothing before this.
    BUFF = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
}

QString GroupPrgClass::get_BankProg() const
{
    // For example, bank 5 and program 8 give "F1 09", counting programs from 1.
    return QString::fromStdString(shortBankName(gBank)) + QStringLiteral(" ")
        + QStringLiteral("%1").arg(gProg + 1, 2, 10, QLatin1Char('0'));
}

QString GroupPrgClass::get_LayerName() const
{
    // Any nonzero layer reads as B.
    return gLayer != 0 ? QStringLiteral("B") : QStringLiteral("A");
}

// Repaints the whole buffer every time: a face fill, a one-pixel frame on the outermost pixels,
// then the label and the stored name on a shared baseline. The name is read from the bank on each
// paint, so renamed programs show at once.
void GroupPrgClass::Paint_Me()
{
    if (BUFF.isNull())
        return;
    QPainter g(&BUFF);
    const QRect whole(0, 0, BUFF.width(), BUFF.height());
    g.fillRect(whole, QColor::fromRgb(kFace));
    g.setPen(QColor::fromRgb(kFrame));
    g.drawRect(whole.adjusted(0, 0, -1, -1));
    g.setFont(PixelFont::system(kTextSize));
    g.setPen(QColor::fromRgb(kLabelColour));
    PixelFont::drawAtBaseline(g, kLabelX, kBaseline, get_BankProg());
    g.setPen(QColor::fromRgb(kNameColour));
    const std::string name = storedName(gBank, gProg);
    PixelFont::drawAtBaseline(
        g, kNameX, kBaseline, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void GroupPrgClass::Event_Paint(QPainter& g)
{
    Paint_Me();
    g.drawImage(0, 0, BUFF);
}

void GroupPrgClass::SelectItem(std::int64_t bank, std::int64_t program)
{
    // The label and the name would read outside the banks.
    if (!InstrumentNumbers::isInstrumentSlot(bank, program))
        return;
    gBank = bank;
    gProg = program;
    reDraw(false);
    OwnerEvent::raise(Changed);
}

void GroupPrgClass::Increment(std::int64_t step)
{
    // Going below program 0 moves to the previous bank's last program, and going past the last
    // program moves to program 0 of the next bank. At the first or last bank nothing happens. For
    // example, bank 2 program 98 plus 1 gives bank 3 program 0.
    const std::int64_t p = gProg + step;
    if (p < 0) {
        if (gBank > 0)
            SelectItem(gBank - 1, InstrumentNumbers::kLastProgram);
    } else if (p <= InstrumentNumbers::kLastProgram) {
        SelectItem(gBank, p);
    } else if (gBank < InstrumentNumbers::kLastBank) {
        SelectItem(gBank + 1, 0);
    }
}

MenuEntry GroupPrgClass::buildMenu()
{
    // Ten submenus are created first and then filled program by program across the banks. Each
    // submenu still gets programs 0 to 98 in order, labelled like "U1 P1  name".
    MenuEntry root = MenuEntry::submenu({});
    root.entries.reserve(InstrumentNumbers::kBankCount);
    for (std::int64_t b = 0; b < InstrumentNumbers::kBankCount; ++b) {
        root.entries.push_back(MenuEntry::submenu("Bank " + shortBankName(b) + " "));
        root.entries.back().entries.reserve(InstrumentNumbers::kProgramsPerBank);
    }
    for (std::int64_t i = 0; i < InstrumentNumbers::kProgramsPerBank; ++i) {
        for (std::int64_t b = 0; b < InstrumentNumbers::kBankCount; ++b) {
            root.entries[static_cast<std::size_t>(b)].entries.push_back(MenuEntry::item(
                shortBankName(b) + " P" + std::to_string(i + 1) + "  " + storedName(b, i), b * kTagBankFactor + i));
        }
    }
    return root;
}

void GroupPrgClass::PopUp_gMenu()
{
    Declaration_Module::BaseMenu = buildMenu();
    const std::int64_t tag = MenuPopUp::show(*Declaration_Module::BaseMenu, MenuPopUp::atMouseLessOffset(0));
    // A negative tag means no entry was chosen.
    if (tag < 0)
        return;
    // For example, tag 341 gives bank 3 and program 41; SelectItem then rejects anything outside
    // the banks.
    const std::int64_t bank = tag / kTagBankFactor;
    SelectItem(bank, tag - bank * kTagBankFactor);
}

bool GroupPrgClass::Event_MouseDown(int, int)
{
    // A contextual press opens the menu; any other press opens the program picker with this
    // selector's Index.
    if (IsContextualClick())
        PopUp_gMenu();
    else
        ProgSelectHooks::ShowMe(kPickerMode, Index);
    return false;
}

bool GroupPrgClass::Event_MouseWheel(int x, int, int, int deltaY)
{
    // For example, at width 200 the strip starts past x 162. There, any wheel event toggles the
    // layer, even one with no vertical step.
    if (x > width() - kLayerStrip) {
        gLayer = gLayer == 0 ? 1 : 0;
        OwnerEvent::raise(Changed);
        return true;
    }
    // Positive steps scroll down, which walks forward through the banks.
    if (deltaY > 0)
        Increment(1);
    else if (deltaY < 0)
        Increment(-1);
    return true;
}
