#include "widgets/ZubBut.h"

#include "platform/Prompts.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/CommandRoute.h"
#include "widgets/PictureFace.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <algorithm>

namespace {

// The preset that SetMe gives the picture styles.
constexpr int kPresetJustific = 1;
constexpr int kPresetFontSize = 11;
constexpr int kPresetLeftOffset = 0;
constexpr int kPresetTopOffset = 1;
constexpr QRgb kPresetBackColor = 0x352E43;
constexpr QRgb kPresetBackColorDn = 0x202020;
constexpr QRgb kPresetSilverCaption = 0x000000;
constexpr QRgb kPresetApplicationCaption = 0xFFFFFF;
constexpr QRgb kPresetUpFrame = ArtPalette::kAccentBlue;
constexpr QRgb kPresetDnFrame = 0x000000;

// How strongly the on colour lights a picture face.
constexpr double kOnTintOpacity = 0.6;

constexpr QRgb kOuterOutline = 0x000000;
constexpr QRgb kInnerOutline = ArtPalette::kSilverLine;

bool isPictureStyle(int style)
{
    return style == ZubBut::kStyleSilver || style == ZubBut::kStyleSilver18 || style == ZubBut::kStyleApplication;
}

QColor rgb(QRgb c)
{
    return QColor::fromRgb(c);
}

// The four one-pixel edges of a flat face; the corner pixels stay out.
void frame(QPainter& g, int w, int h, QRgb topLeft, QRgb bottomRight)
{
    g.fillRect(1, 0, w - 2, 1, rgb(topLeft));
    g.fillRect(0, 1, 1, h - 2, rgb(topLeft));
    g.fillRect(1, h - 1, w - 2, 1, rgb(bottomRight));
    g.fillRect(w - 1, 1, 1, h - 2, rgb(bottomRight));
}

void fillRounded(QPainter& g, const QRectF& box, double radius, QRgb colour)
{
    g.setPen(Qt::NoPen);
    g.setBrush(rgb(colour));
    g.drawRoundedRect(box, radius, radius);
}

// The room a centred caption leaves at each side: the face's one-pixel edge
// and one more, so that no letter touches the edge.
constexpr int kCaptionMargin = 2;
// How many pixels smaller than its size a caption may be drawn to fit.
constexpr int kMostShrink = 3;

// The caption's font at its size or, when the caption is wider than the
// room, at the largest size a few pixels smaller at which it fits (the
// smallest of those when none does): a caption cut off at both edges cannot
// be read, and captions such as category names can be longer than the
// buttons that show them.
QFont fittedFont(int size, const QString& caption, int room)
{
    QFont font = PixelFont::system(size);
    for (int smaller = size - 1; smaller >= std::max(1, size - kMostShrink); --smaller) {
        if (PixelFont::textWidth(font, caption) <= room)
            break;
        font = PixelFont::system(smaller);
    }
    return font;
}

} // namespace

ZubBut::ZubBut(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void ZubBut::Event_Open()
{
    Value = false;
    Down = false;
    OwnerEvent::raise(OpenMe);
}

void ZubBut::SetCaption(const QString& text)
{
    Caption = text;
    reDraw(false);
}

void ZubBut::SetValue(bool on, QRgb onFill, QRgb onCaption)
{
    BackColorOn = onFill;
    ForeColorOn = onCaption;
    Value = on;
    reDraw(false);
}

void ZubBut::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void ZubBut::SetMe(const QString& caption, std::int64_t command, int style)
{
    Caption = caption;
    CommandFlag = command;
    Style = style;
    if (!isPictureStyle(style))
        return;
    SetJustific(kPresetJustific, kPresetFontSize, kPresetLeftOffset, kPresetTopOffset);
    BackColor = kPresetBackColor;
    BackColorDn = kPresetBackColorDn;
    ForeColor = style == kStyleApplication ? kPresetApplicationCaption : kPresetSilverCaption;
    UpFrame = kPresetUpFrame;
    DnFrame = kPresetDnFrame;
}

void ZubBut::SetJustific(int justification, int fontSize, int left, int top)
{
    Justific = justification;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void ZubBut::AddMenuItem(const QString& text, bool checked, bool)
{
    Menu_Item.push_back(text);
    Menu_Check.push_back(checked);
    MenuItemsCount += 1;
}

void ZubBut::Clicked()
{
    if (CommandFlag == kRaiseChanged)
        OwnerEvent::raise(Changed);
    else
        CommandRoute::router(Index, CommandFlag, 0, 0);
}

bool ZubBut::Event_MouseDown(int x, int y)
{
    if (MenuItemsCount > 0) {
        OwnerEvent::raise(MenuStatus);
        PopUp_Menu(x, y);
        return false;
    }
    if (IsContextualClick() && OwnerEvent::ask(Pop_Right))
        return false;
    Down = true;
    reDraw(false);
    return true;
}

void ZubBut::Event_MouseUp(int x, int y)
{
    Down = false;
    reDraw(false);
    if (x > 0 && x <= width() && y >= 0 && y <= height())
        Clicked();
}

bool ZubBut::Event_MouseWheel(int x, int y, int dx, int dy)
{
    return OwnerEvent::ask(MouseWheel, x, y, dx, dy);
}

void ZubBut::PopUp_Menu(int, int)
{
    std::vector<PopUpMenuEntry> entries;
    for (int i = 1; i <= MenuItemsCount; ++i) {
        PopUpMenuEntry entry;
        entry.text = Menu_Item[i];
        entry.tag = i;
        entry.checked = Menu_Check[i];
        entries.push_back(entry);
    }
    // Top-left corner at the button's bottom-left corner.
    const int chosen = prompts().popUpMenuTree(entries, mapToGlobal(QPoint(0, height())));
    if (chosen != Prompts::kNoChoice)
        OwnerEvent::raise(PopMenu, chosen - 1);
}

void ZubBut::Event_Paint(QPainter& g)
{
    PaintMe(g);
}

void ZubBut::PaintMe(QPainter& g)
{
    const int w = width();
    const int h = height();
    const QFont font
        = Justific != 0 ? fittedFont(FontSize, Caption, w - 2 * kCaptionMargin) : PixelFont::system(FontSize);
    g.setFont(font);
    const int captionX = Justific != 0 ? PixelFont::centredX(w, font, Caption) : 0;

    switch (Style) {
    case kStyleFlat:
        paintFlat(g, w, h, captionX);
        break;
    case kStyleApplication:
    case kStyleSilver:
    case kStyleSilver18:
        paintPicture(g, w, h, captionX);
        break;
    case kStylePictureFrame:
        paintPictureFrame(g, w, h);
        break;
    default:
        break; // no face; the button still works
    }
}

void ZubBut::paintFlat(QPainter& g, int w, int h, int captionX)
{
    if (Down) {
        fillRounded(g, QRectF(0, 0, w, h), 2.0, BackColorDn);
        frame(g, w, h, DnFrame, UpFrame);
        g.setPen(rgb(ForeColor));
        PixelFont::drawAtBaseline(g, captionX + leftOffset + 1, topOffset + FontSize - 1, Caption);
        return;
    }
    fillRounded(g, QRectF(1, 1, w - 2, h - 2), 0.5, Value ? BackColorOn : BackColor);
    g.setPen(rgb(Value ? ForeColorOn : ForeColor));
    PixelFont::drawAtBaseline(g, captionX + leftOffset, topOffset + FontSize, Caption);
    frame(g, w, h, UpFrame, DnFrame);
}

void ZubBut::paintPicture(QPainter& g, int w, int h, int captionX)
{
    const bool application = Style == kStyleApplication;
    const bool tall = Style == kStyleSilver18;
    const char* body = application ? WidgetArtwork::kDarkBody
        : tall                     ? WidgetArtwork::kSilverBody18
                                   : WidgetArtwork::kSilverBody;
    const char* cap = application ? WidgetArtwork::kDarkCap
        : tall                    ? WidgetArtwork::kSilverCap18
                                  : WidgetArtwork::kSilverCap;
    constexpr int kDarkCapWidth = 3;
    constexpr int kSilverCapWidth = 10;
    const int capX = w - (application ? kDarkCapWidth : kSilverCapWidth);
    QImage face = PictureFace::compose(
        QSize(w, h), WidgetArtwork::picture(body), WidgetArtwork::picture(cap), capX, !application, Down || Value);
    // An "on" button of these styles stays pressed in, lit in its on colour,
    // so that of a row of buttons the one whose state is current stands out.
    if (Value) {
        QPainter tint(&face);
        tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        tint.setOpacity(kOnTintOpacity);
        tint.fillRect(face.rect(), rgb(BackColorOn));
    }
    g.drawImage(0, 0, face);
    g.setPen(rgb(Value ? ForeColorOn : ForeColor));
    PixelFont::drawAtBaseline(g, captionX, topOffset + FontSize + (application ? 1 : 0), Caption);
}

void ZubBut::paintPictureFrame(QPainter& g, int w, int h)
{
    g.setBrush(Qt::NoBrush);
    g.setPen(rgb(kOuterOutline));
    g.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), 1.0, 1.0);
    g.setPen(rgb(kInnerOutline));
    g.drawRoundedRect(QRectF(1, 1, w - 3, h - 3), 1.0, 1.0);
    if (!BackG.isNull())
        g.drawImage(2, 2, BackG);
}
