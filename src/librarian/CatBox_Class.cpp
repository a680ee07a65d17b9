#include "librarian/CatBox_Class.h"
#include "librarian/LibrarianText.h"

#include "library/core/Library_Class.h"
#include "platform/PixelFont.h"
#include "platform/core/OwnerEvent.h"

#include <QPainter>

using LibrarianText::latin1;

namespace {

constexpr QRgb kGround = 0x282828;
constexpr QRgb kNameFill = 0x1C1D20;
constexpr QRgb kSelectedFill = 0x3A5F86;
constexpr QRgb kFrame = 0x5A5A5A;
constexpr QRgb kName = 0xE6E6E6;
constexpr QRgb kCount = 0x8BB5E2;
constexpr int kTextSize = 11;
constexpr int kBaseline = 14;

} // namespace

CatBox_Class::CatBox_Class(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void CatBox_Class::Event_Open()
{
    resize(kWidth, height() > 0 ? height() : kHeight);
}

void CatBox_Class::Event_Paint(QPainter& g)
{
    const int w = width();
    const int h = height();
    const int countLeft = w - kCountWidth;
    const Library_Class* library = NewLibrary_Module::PLIB.get();
    const bool selected = library && library->Current_Cat == Index;
    g.fillRect(0, 0, w, h, QColor::fromRgb(kGround));
    g.fillRect(0, 0, countLeft, h - 1, QColor::fromRgb(selected ? kSelectedFill : kNameFill));
    g.setPen(QColor::fromRgb(kFrame));
    g.drawRect(0, 0, countLeft - 1, h - 2);
    if (!library)
        return;
    g.setFont(PixelFont::system(kTextSize, selected));
    g.setPen(QColor::fromRgb(kName));
    PixelFont::drawAtBaseline(g, 6, kBaseline, latin1(library->Cat_Label.at(static_cast<std::size_t>(Index))));
    const std::int64_t n = library->getCatSize(Index);
    g.setFont(PixelFont::system(kTextSize));
    g.setPen(QColor::fromRgb(kCount));
    PixelFont::drawAtBaseline(g, countLeft + 4, kBaseline, n > 0 ? QStringLiteral("(%1)").arg(n) : QStringLiteral("-"));
}

bool CatBox_Class::Event_MouseDown(int x, int)
{
    if (x < width() - kCountWidth)
        OwnerEvent::raise(NameClicked, Index);
    return false;
}
