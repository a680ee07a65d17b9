/*
 * Draws the parameter control's face into ImageX. Paint and PaintCnt lay a ground first, either a
 * knob's cached base (a corner of its ground with one film frame) or the slice of the parameter
 * background under the control's place, then add the kind's pictures and texts. Paint skips the
 * work when faceIsCurrent finds every input rememberFace stored unchanged, the images' cache keys
 * among them. LED strips lay their ground once from the editor artwork through DrawStripLED, and
 * moveStripLed then swaps one LED per change, keeping the lit value in bValue. opaqueFace_ records
 * whether the ground was opaque, so that GetImage can copy without blending and coversBox can
 * report it.
 */
#include "controls/ZubVirCont.h"

#include "base/widgets/Additions_Module.h"
#include "controls/ControlArtwork.h"
#include "controls/ControlPalette.h"
#include "controls/OpaquePictures.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

namespace {

// Texts.
constexpr int kTextSize = 10;
constexpr int kLargeTextSize = 11;
constexpr int kKnobValueBaseline = 52;
constexpr int kKnobCaptionBaseline = 65;
constexpr int kValueBoxBaseline = 12;
constexpr int kSmallValueBoxBaseline = 13;
constexpr int kLampCaptionX = 30;
constexpr int kLampCaptionBaseline = 12;
constexpr int kSmallValueBoxCaptionX = 44;
constexpr int kLedCaptionBaseline = 22;
constexpr int kThreeWayCaptionBaseline = 35;
constexpr double kHalfLabelOffset = -6.0;
constexpr double kFullLabelOffset = 18.0;
constexpr QPoint kTwoZoneBothLabel { 17, 28 };
constexpr QPoint kTwoZoneEitherLabel { 61, 28 };

// Pictures and their places.
constexpr int kKnobFrameLeftInset = 40; // the frame stands at (width - 40) / 2
constexpr int kKnobBackgroundExtra = 4; // the cutoff knobs' ground is 4 px taller
constexpr int kDisplayHeight = 18;
constexpr int kDisplayEndWidth = 14;
// The menu arrow starts this far into the display's end, and a value text
// keeps this clear of it.
constexpr int kDisplayArrowLeft = 4;
constexpr int kArrowClearance = 2;
constexpr int kSmallDisplayWidth = 40;
constexpr int kSmallDisplayEndX = 26;
constexpr int kLampWidth = 40;
constexpr int kArpLampWidth = 42;
constexpr int kArpLampStyle = 2;
constexpr int kLedSize = 10;
constexpr int kThreeWaySpan = 30; // from the left LED's left to the right LED's right
constexpr int kThreeWayPitch = 20;
constexpr QRect kTwoZoneLeft { 20, 0, 20, 11 };
constexpr QRect kTwoZoneRight { 64, 0, 20, 11 };

// Where each LED strip's ground lies on the editor artwork.
constexpr QPoint kArpModeGround { 380, 14 };
constexpr QPoint kArpOctaveGround { 306, 28 };
constexpr QPoint kGlideModeGround { 764, 620 };
constexpr QPoint kLfoShapeGround { 140, 616 };
constexpr QPoint kTimeSignatureGround { 78, 14 };
constexpr QSize kTimeSignatureSize { 158, 78 };

// The fixed pictures of the faces; pictures() loads all of them together on its first call.
struct FacePictures {
    QImage labelLeft = ControlArtwork::picture(ControlArtwork::kLabelBoxLeft);
    QImage labelRight = ControlArtwork::picture(ControlArtwork::kLabelBoxRight);
    QImage lampOff = ControlArtwork::picture(ControlArtwork::kLampOff);
    QImage lampOn = ControlArtwork::picture(ControlArtwork::kLampOn);
    QImage arpLampOff = ControlArtwork::picture(ControlArtwork::kArpLampOff);
    QImage arpLampOn = ControlArtwork::picture(ControlArtwork::kArpLampOn);
    QImage rectLedOff = ControlArtwork::picture(ControlArtwork::kRectLedOff);
    QImage rectLedOn = ControlArtwork::picture(ControlArtwork::kRectLedOn);
    QImage ledOff = WidgetArtwork::picture(WidgetArtwork::kPanelLedOff);
    QImage ledOn = WidgetArtwork::picture(WidgetArtwork::kPanelLedOn);
};

// Loaded on first use and kept for the run.
const FacePictures& pictures()
{
    static const FacePictures loaded;
    return loaded;
}

// The two text sizes, each with the texts it has shaped so far.
using TextStyle = PixelFont::ShapedTexts;

// Any size other than the large one gets the normal style; each style keeps the texts it has
// shaped across calls.
TextStyle& textStyle(int pixelSize)
{
    static TextStyle normal(PixelFont::system(kTextSize));
    static TextStyle large(PixelFont::system(kLargeTextSize));
    return pixelSize == kLargeTextSize ? large : normal;
}

QString shown(const std::string& text)
{
    // Each byte of the text becomes one character, read as Latin-1.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A text centred in a box `boxWidth` wide: the free width halved and
// truncated toward zero.
int centredX(float boxWidth, TextStyle& style, const QString& text)
{
    // With a box 60 wide and a text 25 wide, (60 - 25) / 2 = 17.5 gives x 17; a text wider than
    // the box gives a negative x.
    return static_cast<int>((boxWidth - static_cast<float>(style.width(text))) / 2.0f);
}

// A value box's text is centred on the box as long as it ends clear of the
// menu arrow; a longer one ("RING MOD", "PHASER M") moves left until it does,
// at its own size: the box has the room, only centring ran it under the arrow.
int valueBoxTextX(float boxWidth, TextStyle& style, const QString& text)
{
    // With a box 80 wide and a text 60 wide, centring gives 10 and the arrow limit gives 80 - 14 +
    // 4 - 2 - 60 = 8, so the text starts at 8; a text wider than 68 would give a negative limit
    // and is held at 0.
    const int clearOfArrow
        = static_cast<int>(boxWidth) - kDisplayEndWidth + kDisplayArrowLeft - kArrowClearance - style.width(text);
    return std::max(0, std::min(centredX(boxWidth, style, text), clearOfArrow));
}

void drawText(QPainter& g, TextStyle& style, QRgb colour, const QPointF& baselineLeft, const QString& text)
{
    // An empty text leaves the pen unchanged and draws nothing.
    if (text.isEmpty()) {
        return;
    }
    g.setPen(QColor::fromRgb(colour));
    style.draw(g, baselineLeft, text);
}

// The background pictures are laid as a whole: whatever the picture held
// before is replaced, and a ground smaller than the control leaves the
// panel's colour rather than an old face.
void layGround(QPainter& g, const QImage& ground, const QRect& from, const QSize& size)
{
    // Source mode copies the ground's pixels, alpha included, instead of blending them over the
    // old face; blending is restored before returning.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect face(QPoint(), size);
    // The panel colour is laid first when the part of `from` that lies on the ground does not
    // cover the whole face, for example a place near the picture's edge or a null ground.
    if (!ground.rect().intersected(from).contains(face.translated(from.topLeft()))) {
        g.fillRect(face, QColor::fromRgb(ArtPalette::kPanelInterior));
    }
    g.drawImage(QPoint(0, 0), ground, from);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Every knob lays the same corner of its ground and one of the film's frames
// over it, so the face without its texts depends on little: it is made once
// for each ground, film, size and frame, by the very drawing it replaces,
// and then copied.
struct KnobBaseKey {
    // Every input that changes the base's pixels: the cache keys of both pictures, the face size,
    // the ground's width and height, and the frame.
    qint64 ground = 0;
    qint64 film = 0;
    QSize face;
    int width = 0;
    int groundHeight = 0;
    int frame = 0; // -1: no film

    bool operator<(const KnobBaseKey& other) const
    {
        // Compared field by field as a tuple, with the face size split into width and height.
        return std::tuple(ground, film, face.width(), face.height(), width, groundHeight, frame)
            < std::tuple(other.ground, other.film, other.face.width(), other.face.height(), other.width,
                other.groundHeight, other.frame);
    }
};

// A few knob sizes and grounds of 61 frames each; a run that makes more (new
// backgrounds after a brightness change) starts afresh.
constexpr std::size_t kMostKnobBases = 1024;

const QImage& knobBase(const KnobBaseKey& key, const QImage& ground, const QImage& film)
{
    static std::map<KnobBaseKey, QImage> made;
    const auto found = made.find(key);
    if (found != made.end()) {
        return found->second;
    }
    // At the limit the whole cache is dropped rather than single entries.
    if (made.size() >= kMostKnobBases) {
        made.clear();
    }
    QImage base(key.face, QImage::Format_ARGB32_Premultiplied);
    base.fill(Qt::transparent);
    {
        QPainter g(&base);
        layGround(g, ground, QRect(0, 0, key.width, key.groundHeight), key.face);
        if (key.frame >= 0) {
            // Frame k is taken from x = kKnobFramePitch * k on the film; frame -1 (no film) lays
            // only the ground.
            const QRect source(ControlArtwork::kKnobFramePitch * key.frame, 0, ControlArtwork::kKnobFrameSize,
                ControlArtwork::kKnobFrameSize);
            // A ground 60 wide puts the frame at x (60 - 40) / 2 = 10.
            g.drawImage(QPoint((key.width - kKnobFrameLeftInset) / 2, 0), film, source);
        }
    }
    // The image is moved into the map and the map's copy is returned; nodes of a std::map keep
    // their place while their entry stays.
    return made.emplace(key, std::move(base)).first->second;
}

// Kinds whose face is laid afresh, ground first, on every paint.
bool hasFace(ControlKind kind)
{
    // LED strips, sliders, bare switches, drag-only and data-only controls get no face from Paint.
    switch (kind) {
    case ControlKind::Knob:
    case ControlKind::ValueBox:
    case ControlKind::SmallValueBox:
    case ControlKind::Lamp:
    case ControlKind::ToggleLamp:
    case ControlKind::TwoZone:
    case ControlKind::ThreeWay:
    case ControlKind::SingleLed:
        return true;
    default:
        return false;
    }
}

// The place of value v's LED in a strip, or none for a value the strip has
// no row for.
std::optional<QPoint> stripLedPlace(ControlKind kind, std::int64_t v)
{
    // Rows 16 px apart for the arpeggiator mode, LFO shape and grid: arpeggiator mode value 3 lies
    // at (4, 50), and grid value 7, in the right column, at (86, 34).
    constexpr int kRowPitch = 16;
    auto inRows = [v](std::int64_t rows) { return v >= 0 && v < rows; };
    const int i = static_cast<int>(v);
    switch (kind) {
    case ControlKind::ArpModeStrip:
    case ControlKind::LfoShapeStrip:
        return inRows(5) ? std::optional<QPoint>(QPoint(4, kRowPitch * i + 2)) : std::nullopt;
    case ControlKind::ArpOctaveStrip:
        return inRows(3) ? std::optional<QPoint>(QPoint(3, 17 * i + 3)) : std::nullopt;
    case ControlKind::GlideModeStrip:
        return inRows(4) ? std::optional<QPoint>(QPoint(4, 18 * i)) : std::nullopt;
    case ControlKind::TimeSignatureGrid:
        if (!inRows(10)) {
            return std::nullopt;
        }
        return i < 5 ? QPoint(68, kRowPitch * i + 2) : QPoint(86, kRowPitch * (i - 5) + 2);
    default:
        return std::nullopt;
    }
}

} // namespace

void ZubVirCont::Paint()
{
    // Nothing is drawn or stored while hidden or faceless, so a later Paint redraws if any input
    // changed meanwhile.
    if (!Visible || ImageX.isNull()) {
        return;
    }
    // The strips change LED by LED over the ground they laid once.
    if (isLedStrip(controlKind())) {
        moveStripLed();
        return;
    }
    if (!hasFace(controlKind()) || faceIsCurrent()) {
        return;
    }
    // layKnobBase writes ImageX's bits directly or through its own painter, so it runs before this
    // painter opens.
    layKnobBase();
    {
        QPainter g(&ImageX);
        paintFace(g);
        paintCaption(g);
    }
    // Stored after the painter has closed, so the recorded cache key is that of the finished face;
    // any later drawing into ImageX changes the key and makes the next Paint draw again.
    rememberFace();
}

bool ZubVirCont::faceIsCurrent() const
{
    if (!drawnFrom_) {
        return false;
    }
    const FaceSource& f = *drawnFrom_;
    // Every input of the face must match, including the pictures' cache keys, so a new background
    // or film after a brightness change counts as a change.
    return f.face == ImageX.cacheKey() && f.kind == CntType && f.index == xIndex && f.group == Group
        && f.lampStyle == LED_TYPE && f.value == xValue && f.frame == KnobIndex && f.left == Left && f.top == Top
        && f.width == Width && f.height == Height && f.parentLeft == ParentLeft && f.parentTop == ParentTop
        && f.boxWidth == mWidth && f.valueText == xCaption && f.caption == Caption
        && f.ground == (controlKind() == ControlKind::Knob ? knobGround() : Back_Module::ParGBack).cacheKey()
        && f.film == Additions_Module::KnobFilmImage.cacheKey();
}

void ZubVirCont::rememberFace()
{
    if (!drawnFrom_) {
        drawnFrom_ = FaceSource {};
    }
    FaceSource& f = *drawnFrom_;
    f.kind = CntType;
    f.index = xIndex;
    f.group = Group;
    f.lampStyle = LED_TYPE;
    f.value = xValue;
    f.frame = KnobIndex;
    f.left = Left;
    f.top = Top;
    f.width = Width;
    f.height = Height;
    f.parentLeft = ParentLeft;
    f.parentTop = ParentTop;
    f.boxWidth = mWidth;
    f.valueText = xCaption;
    f.caption = Caption;
    const QImage& ground = controlKind() == ControlKind::Knob ? knobGround() : Back_Module::ParGBack;
    f.ground = ground.cacheKey();
    f.film = Additions_Module::KnobFilmImage.cacheKey();
    f.face = ImageX.cacheKey();
    // A transparent ground leaves opaqueFace_ false, and GetImage then blends the face.
    opaqueFace_ = OpaquePictures::isOpaque(ground);
}

void ZubVirCont::PaintCnt()
{
    // Unlike Paint, this ignores Visible and faceIsCurrent, draws no caption and stores no inputs;
    // its drawing changes ImageX's cache key, so the next Paint draws the whole face again.
    if (ImageX.isNull()) {
        return;
    }
    if (isLedStrip(controlKind())) {
        moveStripLed();
        return;
    }
    layKnobBase();
    QPainter g(&ImageX);
    paintFace(g);
    // Kinds without a face keep the opaqueFace_ they had.
    if (hasFace(controlKind())) {
        opaqueFace_
            = OpaquePictures::isOpaque(controlKind() == ControlKind::Knob ? knobGround() : Back_Module::ParGBack);
    }
}

void ZubVirCont::paintFace(QPainter& g)
{
    switch (controlKind()) {
    case ControlKind::Knob:
        paintKnob(g);
        break;
    case ControlKind::ValueBox:
        paintPlaceBackground(g);
        paintValueBox(g);
        break;
    case ControlKind::SmallValueBox:
        paintPlaceBackground(g);
        paintSmallValueBox(g);
        break;
    case ControlKind::Lamp:
        paintPlaceBackground(g);
        paintLamp(g);
        break;
    case ControlKind::ToggleLamp:
        paintPlaceBackground(g);
        paintToggleLamp(g);
        break;
    case ControlKind::TwoZone:
        paintPlaceBackground(g);
        paintTwoZone(g);
        break;
    case ControlKind::ThreeWay:
        paintPlaceBackground(g);
        paintThreeWay(g);
        break;
    case ControlKind::SingleLed:
        paintPlaceBackground(g);
        paintSingleLed(g);
        break;
    default:
        // Data-only, slider, bare switch and drag-only kinds have no face.
        break;
    }
}

void ZubVirCont::paintPlaceBackground(QPainter& g) const
{
    // The control's place on the background is its box moved by the holder's position: Left 10
    // with ParentLeft 200 takes the ground from x 210.
    const QRect place(static_cast<int>(Left + ParentLeft), static_cast<int>(Top + ParentTop), static_cast<int>(Width),
        static_cast<int>(Height));
    layGround(g, Back_Module::ParGBack, place, ImageX.size());
}

const QImage& ZubVirCont::knobGround() const
{
    // The two cutoff knobs take their ground from their own pictures; every other knob takes it
    // from the parameter background.
    if (xIndex == kHighPassCutoffByte) {
        return Back_Module::kind_LR;
    }
    if (xIndex == kLowPassCutoffByte) {
        return Back_Module::kind_RL;
    }
    return Back_Module::ParGBack;
}

void ZubVirCont::layKnobBase()
{
    if (controlKind() != ControlKind::Knob || ImageX.isNull()) {
        return;
    }
    // The cutoff grounds are read 4 px taller than the control; the frame index is held to 0..60,
    // and -1 is used when the film is null.
    const bool cutoff = xIndex == kHighPassCutoffByte || xIndex == kLowPassCutoffByte;
    const QImage& ground = knobGround();
    const QImage& film = Additions_Module::KnobFilmImage;
    const KnobBaseKey key { ground.cacheKey(), film.cacheKey(), ImageX.size(), static_cast<int>(Width),
        static_cast<int>(Height) + (cutoff ? kKnobBackgroundExtra : 0),
        film.isNull() ? -1 : static_cast<int>(std::clamp<std::int64_t>(KnobIndex, 0, kLastKnobFrame)) };
    const QImage& base = knobBase(key, ground, film);
    // With matching format and size the base is copied row by row, the shorter row length being
    // copied; otherwise it is drawn over in Source mode, which also replaces every pixel.
    if (base.format() == ImageX.format() && base.size() == ImageX.size()) {
        uchar* to = ImageX.bits();
        const uchar* from = base.constBits();
        const auto line = static_cast<std::size_t>(std::min(base.bytesPerLine(), ImageX.bytesPerLine()));
        for (int y = 0; y < base.height(); ++y) {
            std::memcpy(to + y * ImageX.bytesPerLine(), from + y * base.bytesPerLine(), line);
        }
        return;
    }
    QPainter g(&ImageX);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QPoint(0, 0), base);
}

void ZubVirCont::paintKnob(QPainter& g) const
{
    // The ground and the film frame are laid already (layKnobBase).
    TextStyle& style = textStyle(kTextSize);
    // The value text is centred on mWidth, the width as defined, not on the current Width.
    const QString text = shown(xCaption);
    drawText(
        g, style, ControlPalette::kKnobValueText, QPointF(centredX(mWidth, style, text), kKnobValueBaseline), text);
}

void ZubVirCont::paintValueBox(QPainter& g) const
{
    const FacePictures& p = pictures();
    // The left picture is cut to mWidth and the right end is laid over its last 14 px, so one pair
    // of pictures serves boxes of any width.
    g.drawImage(QRectF(0, 0, mWidth, kDisplayHeight), p.labelLeft, QRectF(0, 0, mWidth, kDisplayHeight));
    g.drawImage(QPointF(mWidth - kDisplayEndWidth, 0), p.labelRight);
    TextStyle& style = textStyle(kTextSize);
    // Value box texts are always shown in capitals.
    const QString text = shown(xCaption).toUpper();
    drawText(
        g, style, ControlPalette::kValueBoxText, QPointF(valueBoxTextX(mWidth, style, text), kValueBoxBaseline), text);
}

void ZubVirCont::paintSmallValueBox(QPainter& g) const
{
    const FacePictures& p = pictures();
    g.drawImage(QPoint(0, 0), p.labelLeft, QRect(0, 0, kSmallDisplayWidth, kDisplayHeight));
    g.drawImage(QPoint(kSmallDisplayEndX, 0), p.labelRight);
    TextStyle& style = textStyle(kLargeTextSize);
    const QString text = shown(xCaption);
    drawText(g, style, ControlPalette::kSmallValueBoxText,
        QPointF(centredX(kSmallDisplayWidth, style, text), kSmallValueBoxBaseline), text);
}

void ZubVirCont::paintLamp(QPainter& g) const
{
    const FacePictures& p = pictures();
    // 0 shows the lamp off, 1 or 2 shows it on, and any other value leaves only the ground.
    if (xValue == 0) {
        g.drawImage(QPoint(0, 0), p.lampOff);
    } else if (xValue == 1 || xValue == 2) {
        g.drawImage(QPoint(0, 0), p.lampOn);
    }
}

void ZubVirCont::paintToggleLamp(QPainter& g) const
{
    const FacePictures& p = pictures();
    const bool arpeggiator = LED_TYPE == kArpLampStyle;
    const QImage& off = arpeggiator ? p.arpLampOff : p.lampOff;
    const QImage& on = arpeggiator ? p.arpLampOn : p.lampOn;
    // Centred without truncation: an odd free width puts the lamp on a half
    // pixel.
    const QPointF at((static_cast<double>(Width) - (arpeggiator ? kArpLampWidth : kLampWidth)) / 2.0, 0.0);
    if (xValue == 0) {
        g.drawImage(at, off);
    } else if (xValue == 1 || xValue == 2) {
        g.drawImage(at, on);
    }
}

void ZubVirCont::paintTwoZone(QPainter& g) const
{
    const FacePictures& p = pictures();
    if (xValue < 0 || xValue > 2) {
        return;
    }
    // 1 lights the left zone, 2 the right one and 0 neither.
    g.drawImage(kTwoZoneLeft, xValue == 1 ? p.rectLedOn : p.rectLedOff);
    g.drawImage(kTwoZoneRight, xValue == 2 ? p.rectLedOn : p.rectLedOff);
}

void ZubVirCont::paintThreeWay(QPainter& g) const
{
    const FacePictures& p = pictures();
    if (xValue < 0 || xValue > 2) {
        return;
    }
    // A width of 60 puts the LEDs at 15 and 35, the pair centred with truncation.
    const int left = static_cast<int>((Width - kThreeWaySpan) / 2);
    g.drawImage(QPoint(left, 0), xValue == 1 ? p.ledOn : p.ledOff);
    g.drawImage(QPoint(left + kThreeWayPitch, 0), xValue == 2 ? p.ledOn : p.ledOff);
}

void ZubVirCont::paintSingleLed(QPainter& g) const
{
    const FacePictures& p = pictures();
    // Only 0 and 1 draw an LED; any other value leaves the ground bare.
    const QPoint at(static_cast<int>((Width - kLedSize) / 2), 0);
    if (xValue == 0) {
        g.drawImage(at, p.ledOff);
    } else if (xValue == 1) {
        g.drawImage(at, p.ledOn);
    }
}

void ZubVirCont::PaintCap()
{
    // Draws the caption over the face as it stands, without the ground; kinds that carry no
    // caption are skipped.
    if (ImageX.isNull() || controlKind() == ControlKind::ValueBox || controlKind() == ControlKind::ToggleLamp
        || isLedStrip(controlKind())) {
        return;
    }
    QPainter g(&ImageX);
    paintCaption(g);
}

void ZubVirCont::paintCaption(QPainter& g) const
{
    if (controlKind() == ControlKind::ValueBox || controlKind() == ControlKind::ToggleLamp
        || isLedStrip(controlKind())) {
        return;
    }
    // Knobs show a caption only in the two effect groups, whose captions change with the effect
    // type.
    if (controlKind() == ControlKind::Knob && Group != kEffect1Group && Group != kEffect2Group) {
        return;
    }
    TextStyle& style = textStyle(kTextSize);
    const QString caption = shown(Caption);
    const int x = centredX(mWidth, style, caption);
    switch (controlKind()) {
    case ControlKind::Lamp:
        drawText(g, style, ControlPalette::kCaptionText, QPointF(kLampCaptionX, kLampCaptionBaseline), caption);
        break;
    case ControlKind::Knob:
        drawText(g, style, ControlPalette::kCaptionText, QPointF(x, kKnobCaptionBaseline), caption);
        break;
    case ControlKind::TwoZone:
        // The two-zone selector shows its fixed labels instead of the caption.
        drawText(g, style, ControlPalette::kCaptionText, kTwoZoneBothLabel, QStringLiteral("A + B"));
        drawText(g, style, ControlPalette::kCaptionText, kTwoZoneEitherLabel, QStringLiteral("A  |  B"));
        break;
    case ControlKind::SmallValueBox:
        drawText(
            g, style, ControlPalette::kCaptionText, QPointF(kSmallValueBoxCaptionX, kSmallValueBoxBaseline), caption);
        break;
    case ControlKind::ThreeWay: {
        // c is the left LED's left edge, so with Width 60 "Half" starts at 9 and "Full" at 33.
        const double c = (static_cast<double>(Width) - kThreeWaySpan) / 2.0;
        drawText(g, style, ControlPalette::kCaptionText, QPointF(c + kHalfLabelOffset, kLedCaptionBaseline),
            QStringLiteral("Half"));
        drawText(g, style, ControlPalette::kCaptionText, QPointF(c + kFullLabelOffset, kLedCaptionBaseline),
            QStringLiteral("Full"));
        // Placed by its width at the smaller size, drawn at the larger one.
        drawText(
            g, textStyle(kLargeTextSize), ControlPalette::kCaptionText, QPointF(x, kThreeWayCaptionBaseline), caption);
        break;
    }
    case ControlKind::SingleLed:
        drawText(g, style, ControlPalette::kCaptionText, QPointF(x, kLedCaptionBaseline), caption);
        break;
    default:
        break;
    }
}

void ZubVirCont::GetImage(QPainter& g) const
{
    if (!Visible || ImageX.isNull()) {
        return;
    }
    const QPoint at(static_cast<int>(Left), static_cast<int>(Top));
    // A transparent face is blended over what the holder drew underneath.
    if (!opaqueFace_) {
        g.drawImage(at, ImageX);
        return;
    }
    // Opaque: blending would give the same pixels, only slower.
    const QPainter::CompositionMode mode = g.compositionMode();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(at, ImageX);
    g.setCompositionMode(mode);
}

bool ZubVirCont::coversBox() const
{
    // False for hidden, faceless or transparent controls, whose box the holder must draw itself.
    return Visible && !ImageX.isNull() && opaqueFace_;
}

void ZubVirCont::GetImageLT(QPainter& g, std::int64_t x, std::int64_t y)
{
    // The destructor puts Left and Top back on every exit, including an exception thrown from
    // setValue.
    struct RestoreBox {
        ZubVirCont& control;
        std::int64_t left;
        std::int64_t top;
        ~RestoreBox()
        {
            control.Left = left;
            control.Top = top;
        }
    } restore { *this, Left, Top };
    Left = x;
    Top = y;
    // Redrawn with send off: the box is part of the face's inputs and the ground comes from the
    // new place, so the face is drawn afresh at (x, y); once the box is restored, the next Paint
    // draws it again.
    setValue(xValue, false);
    if (!ImageX.isNull()) {
        g.drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), ImageX);
    }
}

void ZubVirCont::PaintSplit() { }

void ZubVirCont::DrawStripLED()
{
    if (ImageX.isNull()) {
        return;
    }
    // The ground is the face's size, except for the grid, which takes a fixed 158 by 78 region;
    // layGround fills the panel colour where that region falls short of the face.
    QPoint from;
    QSize size = ImageX.size();
    switch (controlKind()) {
    case ControlKind::ArpModeStrip:
        from = kArpModeGround;
        break;
    case ControlKind::ArpOctaveStrip:
        from = kArpOctaveGround;
        break;
    case ControlKind::GlideModeStrip:
        from = kGlideModeGround;
        break;
    case ControlKind::LfoShapeStrip:
        from = kLfoShapeGround;
        break;
    case ControlKind::TimeSignatureGrid:
        from = kTimeSignatureGround;
        size = kTimeSignatureSize;
        break;
    default:
        return;
    }
    {
        QPainter g(&ImageX);
        layGround(g, Back_Module::di1_back, QRect(from, size), ImageX.size());
    }
    // The artwork's opacity and cache key are stored, so that moveStripLed can tell whether the
    // ground came from the current artwork.
    opaqueFace_ = OpaquePictures::isOpaque(Back_Module::di1_back);
    stripGround_ = Back_Module::di1_back.cacheKey();
}

void ZubVirCont::moveStripLed()
{
    if (ImageX.isNull()) {
        return;
    }
    // Start-up defines the controls before it makes the artwork, and a new
    // artwork may follow; a ground laid from another picture would leave the
    // strip without its captions and unlit LEDs.
    if (stripGround_ != Back_Module::di1_back.cacheKey()) {
        DrawStripLED();
    }
    const FacePictures& p = pictures();
    {
        QPainter g(&ImageX);
        // The old LED is put out before the new one is lit, so when bValue equals xValue the LED
        // stays lit; a value without a row draws nothing.
        if (const auto before = stripLedPlace(controlKind(), bValue)) {
            g.drawImage(*before, p.ledOff);
        }
        if (const auto now = stripLedPlace(controlKind(), xValue)) {
            g.drawImage(*now, p.ledOn);
        }
    }
    // The lit value is stored so that the next move knows which LED to put out.
    bValue = xValue;
}

// Each strip's own entry point only moves its LED, since stripLedPlace chooses the places by kind.
void ZubVirCont::Make_ArpM()
{
    moveStripLed();
}

void ZubVirCont::Make_ArpO()
{
    moveStripLed();
}

void ZubVirCont::Make_GlideM()
{
    moveStripLed();
}

void ZubVirCont::Make_LFOSh()
{
    moveStripLed();
}

void ZubVirCont::Make_TmSig()
{
    moveStripLed();
}
