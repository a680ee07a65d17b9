#include "controls/EnvClass.h"

#include "controls/ParameterControls.h"
#include "controls/VoicePageArtwork.h"
#include "controls/ZubVirCont.h"
#include "platform/widgets/PixelFont.h"
#include "sysex/ModuleNew.h"

#include <QPainter>
#include <QPolygon>

namespace {

// Points: 0 start, 1 end of attack, 2 end of decay, 3 end of the sustain
// stage, 4 end of release.
constexpr int kAttackPoint = 1;
constexpr int kDecayPoint = 2;
constexpr int kSustainEndPoint = 3;
constexpr int kReleasePoint = 4;
// The stages the program hands back, by (byte - first envelope byte) / 2.
constexpr std::int64_t kAttackStage = 0;
constexpr std::int64_t kDecayStage = 1;
constexpr std::int64_t kSustainStage = 2;
constexpr std::int64_t kReleaseStage = 3;
// The picture keeps 3 px free below level 0 and 3 px above level 127.
constexpr int kLevelMargin = 3;
// An envelope edit is an ordinary single-parameter change that is sent.
constexpr std::int64_t kChangeKind = 1;
constexpr std::int64_t kNoValueMenu = -1;

// A point's handle, drawn once: a pixel of free border on each side holds
// whatever the smoothing reaches past the circle's box. Laid with its top
// left one pixel up and left of the box, it gives the same pixels as the
// circle drawn in place, since the boxes sit on whole pixels.
const QImage& handlePicture()
{
    static const QImage picture = [] {
        constexpr int kBorder = 1;
        QImage made(EnvClass::kHandleSize + 2 * kBorder, EnvClass::kHandleSize + 2 * kBorder,
            QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::transparent);
        QPainter p(&made);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(EnvClass::kLineColour));
        p.drawEllipse(kBorder, kBorder, EnvClass::kHandleSize, EnvClass::kHandleSize);
        return made;
    }();
    return picture;
}

} // namespace

EnvClass::EnvClass(QWidget* parent)
    : DrawnCanvas(parent)
{
    resize(kCanvasWidth, kCanvasHeight);
}

void EnvClass::Event_Open()
{
    Initialize(kGraphLeft, kGraphTop, kGraphWidth, kGraphHeight);
    PaintMeP();
}

void EnvClass::Initialize(int left, int top, int width, int height)
{
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    NumberOfLines = 3;

    SLFbk = QImage(EWidth, EHeight, QImage::Format_ARGB32_Premultiplied);
    SLFbk.fill(Qt::transparent);
    {
        QPainter p(&SLFbk);
        p.drawImage(0, 0, VoicePageArtwork::picture(VoicePageArtwork::kEnvelopeBack));
    }

    SkipY = {};
    Box = {};
    SkipY[kAttackPoint] = SkipY[kSustainEndPoint] = SkipY[kReleasePoint] = true;
    Box[kAttackPoint] = Box[kDecayPoint] = Box[kReleasePoint] = true;

    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    Scale = static_cast<float>(static_cast<double>(EHeight - 2 * kLevelMargin) / 127.0);

    SLF = QImage(EWidth, EHeight, QImage::Format_ARGB32_Premultiplied);
    SLF.fill(Qt::transparent);

    SetValueY(kAttackPoint, MaxY);
    SetValueX(kSustainEndPoint, kSustainStageLength);
}

void EnvClass::InitializePar(std::int64_t p1, std::int64_t p2, std::int64_t p3, std::int64_t p4)
{
    Par1 = p1;
    Par2 = p2;
    Par3 = p3;
    Par4 = p4;
}

void EnvClass::InitializeNR(std::int64_t n1, std::int64_t n2, std::int64_t n3, std::int64_t n4)
{
    NRPN1 = n1;
    NRPN2 = n2;
    NRPN3 = n3;
    NRPN4 = n4;
}

void EnvClass::recomputeX()
{
    // Each step is truncated on its own, so the points sit where the
    // instrument's own screen puts them.
    XX[0] = 0;
    for (int k = 1; k < kPointCount; ++k) {
        XX[k] = static_cast<int>(
            static_cast<double>(XX[k - 1]) + static_cast<double>(ValueX[k]) * static_cast<double>(Scale));
    }
}

void EnvClass::recomputeY()
{
    for (int k = 0; k < kPointCount; ++k) {
        YY[k] = static_cast<int>(
            static_cast<double>(EHeight - kLevelMargin) - static_cast<double>(ValueY[k]) * static_cast<double>(Scale));
    }
}

void EnvClass::SetValueX(int point, std::int64_t value)
{
    if (point <= 0 || point >= kPointCount) {
        return;
    }
    ValueX[point] = value;
    recomputeX();
}

void EnvClass::SetValueY(int point, std::int64_t value)
{
    if (point < 0 || point >= kPointCount || value < MinY || value > MaxY) {
        return;
    }
    ValueY[point] = value;
    ValueY[kSustainEndPoint] = ValueY[kDecayPoint];
    recomputeY();
}

void EnvClass::SetValue(std::int64_t stage, std::int64_t value)
{
    switch (stage) {
    case kAttackStage:
        SetValueX(kAttackPoint, value);
        break;
    case kDecayStage:
        SetValueX(kDecayPoint, value);
        break;
    case kSustainStage:
        SetValueY(kDecayPoint, value);
        break;
    case kReleaseStage:
        SetValueX(kReleasePoint, value);
        break;
    default:
        break;
    }
    PaintMeP();
    reDraw(false);
}

void EnvClass::sendChange(std::int64_t parameter, std::int64_t nrpn, std::int64_t value)
{
    // The control still shows the value before this change: that is what
    // the undo step must bring back.
    if (ZubVirCont* control = ParameterControls::controlAt(parameter)) {
        control->set_UNDO();
    }
    ModuleNew::SendParamChange(kChangeKind, parameter, kNoValueMenu, nrpn, value, true);
}

void EnvClass::ValueChangedX(int point, std::int64_t value)
{
    switch (point) {
    case kAttackPoint:
        sendChange(Par1, NRPN1, value);
        break;
    case kDecayPoint:
        sendChange(Par2, NRPN2, value);
        break;
    case kReleasePoint:
        sendChange(Par4, NRPN4, value);
        break;
    default:
        break;
    }
}

void EnvClass::ValueChangedY(int point, std::int64_t value)
{
    if (point == kDecayPoint) {
        sendChange(Par3, NRPN3, value);
    }
}

void EnvClass::PaintMeP()
{
    if (SLF.isNull()) {
        return;
    }
    QPainter p(&SLF);
    // The background laid over a cleared picture is the background itself.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, SLFbk);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QPolygon shape;
    for (int k = 0; k < kPointCount; ++k) {
        shape << QPoint(XX[k], YY[k]);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kFillColour));
    p.drawPolygon(shape);

    const QColor line = QColor::fromRgb(kLineColour);
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k + 1 < kPointCount; ++k) {
        p.drawLine(XX[k], YY[k], XX[k + 1], YY[k + 1]);
    }
    for (int k = 0; k < kPointCount; ++k) {
        if (Box[k]) {
            p.drawImage(XX[k] - kHandleSize / 2 - 1, YY[k] - kHandleSize / 2 - 1, handlePicture());
        }
    }

    if (Down && DownIndex >= 0 && DownIndex < kPointCount) {
        p.setFont(PixelFont::system(kValueTextSize));
        p.setPen(QColor::fromRgb(kValueTextColour));
        const QString text = QString::number(ValueX[DownIndex]) + " , " + QString::number(ValueY[DownIndex]);
        PixelFont::drawAtBaseline(p, XX[DownIndex] + kValueTextGap, std::max(YY[DownIndex], kValueTextTop), text);
    }
}

void EnvClass::ParEnvel(QPainter& g) const
{
    g.drawImage(Eleft, ETop, SLF, 0, 0, EWidth, EHeight);
}

void EnvClass::Event_Paint(QPainter& g)
{
    ParEnvel(g);
}

void EnvClass::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void EnvClass::Resized()
{
    reDraw(false);
}

void EnvClass::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    Resized();
}

bool EnvClass::Event_MouseDown(int x, int y)
{
    DragOn = false;
    for (int k = 0; k < kPointCount; ++k) {
        if (!Box[k]) {
            continue;
        }
        const int cx = XX[k] + Eleft;
        const int cy = YY[k] + ETop;
        if (cx - kHitReach < x && x < cx + kHitReach && cy - kHitReach < y && y < cy + kHitReach) {
            DownIndex = k;
            Down = true;
            CurrentX = x;
            CurrentY = y;
            DragOn = true;
            DValX = ValueX[k];
            DvalY = ValueY[k];
            // A new drag starts from the press, so its first move is never
            // mistaken for the last one of the previous drag.
            xxx = x;
            yyy = y;
            return true;
        }
    }
    return false;
}

void EnvClass::Event_MouseDrag(int x, int y)
{
    if (!DragOn) {
        return;
    }
    if (x != xxx) {
        xxx = x;
        std::int64_t v = x - CurrentX + DValX;
        v = std::clamp<std::int64_t>(v, 0, MaxX);
        if (v != ValueX[DownIndex]) {
            SetValueX(DownIndex, v);
            ValueChangedX(DownIndex, ValueX[DownIndex]);
        }
    }
    if (y != yyy && !SkipY[DownIndex]) {
        yyy = y;
        std::int64_t v = CurrentY - y + DvalY;
        v = std::clamp<std::int64_t>(v, MinY, MaxY);
        if (v != ValueY[DownIndex]) {
            SetValueY(DownIndex, v);
            ValueChangedY(DownIndex, ValueY[DownIndex]);
        }
    }
}

void EnvClass::Event_MouseUp(int, int)
{
    DragOn = false;
    Down = false;
    PaintMeP();
    reDraw(false);
}
