/*
 * Draws the face of a VirMainCont into its ImageX, which GetImage then copies onto the page. Paint
 * runs PaintCnt and then PaintCap. PaintCnt lays the page's panel ground under the box and draws
 * the body for the kind: a value box, a switch or a knob. PaintCap writes the caption over it, for
 * switches and knobs only. The artwork and the font are loaded on first use and shared by every
 * control.
 */
#include "globals/VirMainCont.h"

#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "globals/GlobalsLook.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/Back_Module.h"

#include <QPainter>

namespace {

constexpr int kTextSize = 10;
// Baselines are counted in pixels from the top of the box.
constexpr int kKnobValueBaseline = 48;
constexpr int kKnobCaptionBaseline = 61;
constexpr int kKnobFrameInset = 50; // the frame stands at (width - 50) / 2
constexpr int kValueBoxBaseline = 12;
constexpr int kDisplayHeight = 18;
// Width of the right end piece of a value box's label.
constexpr int kLabelEndWidth = 14;
constexpr int kSwitchCaptionX = 44;
constexpr int kSwitchCaptionBaseline = 12;

// The pictures are loaded by the first pictures() call and kept for the run.
struct Pictures {
    QImage labelLeft = ControlArtwork::picture(ControlArtwork::kLabelBoxLeft);
    QImage labelRight = ControlArtwork::picture(ControlArtwork::kLabelBoxRight);
    QImage lampOff = ControlArtwork::picture(ControlArtwork::kLampOff);
    QImage lampOn = ControlArtwork::picture(ControlArtwork::kLampOn);
};

// Loaded on first use and kept for the run.
const Pictures& pictures()
{
    static const Pictures loaded;
    return loaded;
}

const QFont& textFont()
{
    static const QFont font = PixelFont::system(kTextSize);
    return font;
}

QString shown(const std::string& text)
{
    // Each byte becomes one character, read as Latin-1.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void drawText(QPainter& g, QRgb colour, int x, int baseline, const QString& text)
{
    // Empty text is skipped, without setting the font or pen.
    if (text.isEmpty())
        return;
    g.setFont(textFont());
    g.setPen(QColor::fromRgb(colour));
    g.drawText(QPoint(x, baseline), text);
}

} // namespace

void VirMainCont::Paint()
{
    // A control whose box InitializeMe rejected is never painted.
    if (!Visible)
        return;
    PaintCnt();
    PaintCap();
}

void VirMainCont::PaintCnt()
{
    if (ImageX.isNull())
        return;
    QPainter g(&ImageX);
    // The ground is taken at the box's place on the page, Left + ParentLeft and Top + ParentTop,
    // so the face joins the page ground under it.
    GlobalsLook::layPanelUnder(g,
        QRect(static_cast<int>(Left + ParentLeft), static_cast<int>(Top + ParentTop), static_cast<int>(Width),
            static_cast<int>(Height)));
    switch (controlKind()) {
    case ControlKind::ValueBox:
        paintValueBox(g);
        break;
    case ControlKind::Lamp: // the on/off kind, drawn on this page as a switch
        paintSwitch(g);
        break;
    case ControlKind::Knob:
        paintKnob(g);
        break;
    default:
        break;
    }
}

void VirMainCont::paintValueBox(QPainter& g) const
{
    const Pictures& p = pictures();
    const int width = static_cast<int>(Width);
    // The left picture is cut to the box's width and the display's height, and the end piece is
    // then laid over the box's last 14 pixels; a width of 100 puts it at x 86.
    g.drawImage(QPoint(0, 0), p.labelLeft, QRect(0, 0, width, kDisplayHeight));
    g.drawImage(QPoint(width - kLabelEndWidth, 0), p.labelRight, QRect(0, 0, kLabelEndWidth, kDisplayHeight));
    // Value texts are shown in upper case.
    const QString text = shown(xCaption).toUpper();
    drawText(g, GlobalsLook::kValueText, PixelFont::centredX(width, textFont(), text), kValueBoxBaseline, text);
}

void VirMainCont::paintSwitch(QPainter& g) const
{
    // Values other than 0, 1 and 2 leave only the ground.
    const Pictures& p = pictures();
    // Cut off at the box's height.
    if (xValue == 0)
        g.drawImage(QPoint(0, 0), p.lampOff);
    else if (xValue == 1 || xValue == 2)
        g.drawImage(QPoint(0, 0), p.lampOn);
}

void VirMainCont::paintKnob(QPainter& g) const
{
    const QImage& film = Additions_Module::KnobFilmImage;
    if (!film.isNull()) {
        // The frame index is kept within 0..60 so the source rectangle stays inside the film;
        // frame n starts at kKnobFramePitch times n.
        const int frame = static_cast<int>(std::clamp<std::int64_t>(KnobIndex, 0, kLastKnobFrame));
        const QRect source(
            ControlArtwork::kKnobFramePitch * frame, 0, ControlArtwork::kKnobFrameSize, ControlArtwork::kKnobFrameSize);
        // For example, a knob 64 wide draws its frame at x 7.
        g.drawImage(QPoint(static_cast<int>((Width - kKnobFrameInset) / 2), 0), film, source);
    }
    const QString text = shown(xCaption);
    // The value text sits at baseline 48, above the caption that PaintCap puts at baseline 61.
    drawText(g, GlobalsLook::kCaptionText, PixelFont::centredX(static_cast<int>(Width), textFont(), text),
        kKnobValueBaseline, text);
}

void VirMainCont::PaintCap()
{
    // Value boxes get no caption drawn.
    if (ImageX.isNull() || (controlKind() != ControlKind::Lamp && controlKind() != ControlKind::Knob))
        return;
    QPainter g(&ImageX);
    const QString caption = shown(Caption);
    if (controlKind() == ControlKind::Lamp) {
        // The switch caption starts at x 44, to the right of the 40-pixel picture that MouseDown
        // reacts to.
        drawText(g, GlobalsLook::kCaptionText, kSwitchCaptionX, kSwitchCaptionBaseline, caption);
    } else {
        drawText(g, GlobalsLook::kCaptionText, PixelFont::centredX(static_cast<int>(Width), textFont(), caption),
            kKnobCaptionBaseline, caption);
    }
}

void VirMainCont::GetImage(QPainter& g) const
{
    if (!Visible || ImageX.isNull())
        return;
    // The face is placed at Left and Top in g's coordinates, without ParentLeft or ParentTop.
    g.drawImage(QPoint(static_cast<int>(Left), static_cast<int>(Top)), ImageX);
}
