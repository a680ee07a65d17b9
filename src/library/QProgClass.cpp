/*
 * Draws one quick program tile into an offscreen image, and copies that image whenever it paints.
 * The image exists only after Event_Open. SelectItem stores the pick through Global_Module,
 * rebuilds the image from the slot's two global values and redraws it. A press opens the Select
 * Program window for this tile's index.
 */
#include "library/QProgClass.h"

#include "globals/Global_Module.h"
#include "globals/VirMainCont.h"
#include "library/ProgSelClass.h"
#include "library/ProgSelect.h"
#include "midi/GlobalValues.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "model/Window_Menus.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"

#include <QPainter>

namespace {

// The current value of a global descriptor; 0 before the definitions exist.
std::int64_t globalValue(std::size_t index)
{
    const VirMainCont* control = Global_Module::control(static_cast<std::int64_t>(index));
    return control ? control->xValue : 0;
}

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QProgClass::QProgClass(QWidget* parent, int index)
    : DrawnCanvas(parent)
    , Index(index)
{
    // at() throws for an index past the place table instead of reading outside it.
    const QuickProgramSlots::Place place = QuickProgramSlots::kPlaces.at(static_cast<std::size_t>(index));
    Black = place.black;
    setGeometry(place.left, place.top, QuickProgramSlots::kWidth, QuickProgramSlots::kHeight);
}

void QProgClass::Event_Open()
{
    OwnerEvent::raise(OpenMe);
    // Blank until the first SelectItem paints it.
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(Qt::transparent);
}

void QProgClass::Event_Paint(QPainter& g)
{
    if (!BUFF.isNull())
        g.drawImage(0, 0, BUFF);
}

bool QProgClass::Event_MouseDown(int, int)
{
    ProgSelect::ShowMe(ProgSelClass::kModeQuickProgram, Index);
    // ShowMe blocks until the window is hidden or closed; the handler returns only after that.
    return false;
}

void QProgClass::SelectItem(std::int64_t slot, std::int64_t bank, std::int64_t program, bool send)
{
    Global_Module::SelectQuickProgram(slot, bank, program, send);
    PaintBUFF();
    reDraw(false);
}

void QProgClass::PaintBUFF()
{
    // Before Event_Open there is no image, so a pick only stores its values.
    if (BUFF.isNull())
        return;
    QPainter g(&BUFF);
    g.fillRect(BUFF.rect(), QColor::fromRgb(Black ? kBlackFill : kWhiteFill));
    g.setPen(QColor::fromRgb(Black ? kBlackFrame : kWhiteFrame));
    // A frame one pixel smaller than the slot: the last column and row keep
    // the fill.
    g.drawRect(0, 0, width() - 2, height() - 2);

    const auto i = static_cast<std::size_t>(Index);
    // Bank and program are read back from the global descriptors kQuickBankBase+i and
    // kQuickProgramBase+i, not from SelectItem's arguments, so the tile shows what the globals
    // hold. Each reads 0 while its descriptor does not exist.
    const std::int64_t bank = globalValue(Global_Module::kQuickBankBase + i);
    const std::int64_t program = globalValue(Global_Module::kQuickProgramBase + i);
    QString name;
    QString category;
    if (InstrumentNumbers::isInstrumentSlot(bank, program)) {
        const auto& slot
            = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
        // An invalid or empty slot leaves the name and category blank, while the bank and program
        // label is still drawn.
        if (slot && slot->OK()) {
            name = latin1(slot->trimName());
            category = latin1(slot->Category());
        }
    }

    const QFont font = PixelFont::system(kTextSize);
    g.setFont(font);
    const auto centred = [&](const QString& text, int baseline, QRgb colour) {
        g.setPen(QColor::fromRgb(colour));
        // Each line is centred across the tile's width at a fixed baseline: the label at 16, the
        // name at 36 and the category at 56.
        PixelFont::drawAtBaseline(g, PixelFont::centredX(width(), font, text), baseline, text);
    };
    centred(latin1(Window_Menus::GetBankProgram(bank, program)), kLabelBaseline, kTextColour);
    centred(name, kNameBaseline, kTextColour);
    centred(category, kCategoryBaseline, kCategoryColour);
}
