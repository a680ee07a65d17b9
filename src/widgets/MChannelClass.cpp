/*
 * Shows a channel selector: PaintMe draws a framed black box with Cap and a down arrow, and a
 * press opens a pop-up of channels 0..16. The chosen tag is turned back into a channel number. The
 * owner hears of a new choice through Changed before SetChannel updates Cap. SetChannel alone
 * changes the text without raising any event.
 */
#include "widgets/MChannelClass.h"

#include "platform/Prompts.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"

#include <QCursor>
#include <QPainter>

namespace {
constexpr QRgb kGround = 0x000000;
constexpr QRgb kFrame = 0xB6B6B6;
constexpr QRgb kText = 0xFFFFFF;
constexpr QRgb kArrow = ArtPalette::kSilverLine;
constexpr int kTextPixelSize = 12;
constexpr int kTextLeft = 5;
constexpr int kTextBaseline = 14;
constexpr int kArrowLeft = 96;
constexpr int kArrowTop = 7;
} // namespace

MChannelClass::MChannelClass(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

QString MChannelClass::channelText(int n)
{
    // 0 means all channels; any other number is shown as given, so 5 gives "Channel 5".
    return n == 0 ? QStringLiteral("All Channels") : QStringLiteral("Channel ") + QString::number(n);
}

void MChannelClass::Event_Open()
{
    OwnerEvent::raise(OpenMe);
    resize(kWidth, kHeight);
}

void MChannelClass::SetChannel(int n)
{
    Cap = channelText(n);
    reDraw(false);
}

bool MChannelClass::Event_MouseDown(int, int)
{
    PopChan();
    return false;
}

void MChannelClass::PopChan()
{
    std::vector<PopUpMenuEntry> entries;
    for (int n = 0; n <= kChannels; ++n) {
        PopUpMenuEntry entry;
        entry.text = channelText(n);
        // Tags run from 100 to 116, one per channel; channel 5 gets tag 105.
        entry.tag = kFirstTag + n;
        entries.push_back(entry);
    }
    const int chosen = prompts().popUpMenuTree(entries, QCursor::pos());
    if (chosen == Prompts::kNoChoice)
        return;
    const int n = chosen - kFirstTag;
    // A tag outside 100..116 is ignored, leaving Cap unchanged and raising no Changed.
    if (n >= 0 && n <= kChannels) {
        OwnerEvent::raise(Changed, n);
        SetChannel(n);
    }
}

void MChannelClass::Event_Paint(QPainter& g)
{
    PaintMe(g);
}

void MChannelClass::PaintMe(QPainter& g)
{
    g.fillRect(rect(), QColor::fromRgb(kGround));
    g.setPen(QColor::fromRgb(kFrame));
    g.setBrush(Qt::NoBrush);
    // Width and height minus one keep the one-pixel frame on the widget's last column and row.
    g.drawRect(0, 0, width() - 1, height() - 1);
    g.setFont(PixelFont::system(kTextPixelSize));
    g.setPen(QColor::fromRgb(kText));
    PixelFont::drawAtBaseline(g, kTextLeft, kTextBaseline, Cap);
    g.setPen(QColor::fromRgb(kArrow));
    DrawArrDown(g, kArrowLeft, kArrowTop);
}

void MChannelClass::DrawArrDown(QPainter& g, int x, int y)
{
    // Five rows, each one pixel shorter at both ends: a triangle 9 wide and 5
    // tall, in the painter's current colour.
    const QColor colour = g.pen().color();
    // Row 0 spans 9 pixels from x, and row 4 is a single pixel at x+4, the tip.
    for (int row = 0; row < 5; ++row)
        g.fillRect(x + row, y + row, 9 - 2 * row, 1, colour);
}
