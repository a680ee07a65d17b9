#include "app/CreditClass.h"

#include "app/SplashArtwork.h"
#include "controls/OpaquePictures.h"
#include "platform/widgets/PixelFont.h"

#include <QPainter>

namespace {

constexpr const char* kHeading = "Special thanks to:";
// The open-source projects the editor is built and tested with; each fits
// the box from the text's left edge.
constexpr const char* kThanked[] = { "The Qt Project", "RtMidi", "ALSA", "JACK Audio", "CMake", "GCC", "Clang",
    "GoogleTest", "Google Benchmark", "libFuzzer" };

QImage blankPicture()
{
    QImage picture(CreditClass::kWidth, CreditClass::kHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

CreditClass::CreditClass(QWidget* parent, std::function<QPoint()> pictureOrigin)
    : DrawnCanvas(parent)
    , CRPIC(blankPicture())
    , pictureOrigin_(std::move(pictureOrigin))
{
    resize(kWidth, kHeight);
}

void CreditClass::Event_Open()
{
    NSS = GetCredits();
    CRPIC = blankPicture();
    coverWhileOpaque();
}

void CreditClass::coverWhileOpaque()
{
    // Until the box is placed on the splash its picture is clear, and what
    // lies behind the box shows through it.
    setCoversWholeArea(CRPIC.size() == size() && OpaquePictures::isOpaqueNow(CRPIC));
}

void CreditClass::Event_Paint(QPainter& painter)
{
    painter.drawImage(QPoint(0, 0), CRPIC);
}

void CreditClass::InitCredit(int left, int top)
{
    CRPIC = SplashArtwork::picture(SplashArtwork::kSplash).copy(left, top, width(), height());
    coverWhileOpaque();
}

void CreditClass::FireImg()
{
    MakeCredit();
    reDraw(false);
}

void CreditClass::MakeCredit()
{
    // The plain picture: the mask and the version line belong to the panel's
    // own copy.
    const QPoint origin = pictureOrigin_ ? pictureOrigin_() : QPoint();
    const QPoint source = pos() - origin;
    const QImage splash = SplashArtwork::picture(SplashArtwork::kSplash);
    {
        QPainter painter(&CRPIC);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(0, 0, width(), height()), splash, QRect(source, size()));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawLines(painter);
    }
    coverWhileOpaque();
    CR = static_cast<std::int64_t>(static_cast<double>(CR) + kFrameStep);
}

void CreditClass::FireBlack()
{
    {
        QPainter painter(&CRPIC);
        painter.fillRect(QRect(0, 0, width(), height()), Qt::black);
        drawLines(painter);
    }
    coverWhileOpaque();
    CR += 1;
    const std::int64_t lastIndex = static_cast<std::int64_t>(NSS.size()) - 1;
    if (kBlackPixelsPerLine * lastIndex < CR)
        CR = 0;
    reDraw(false);
}

void CreditClass::drawLines(QPainter& painter) const
{
    QFont font = PixelFont::system(kTextPixelSize);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kTextColour));
    painter.setClipRect(QRect(0, 0, width(), height()));
    for (qsizetype i = 0; i < NSS.size(); ++i) {
        const std::int64_t baseline = kFirstBaseline + kLineSpacing * static_cast<std::int64_t>(i) - CR;
        // Far outside the box a line draws nothing; skipping it also keeps
        // a long-grown offset within the painter's coordinates.
        if (baseline < -kLineSpacing || baseline > height() + kLineSpacing)
            continue;
        PixelFont::drawAtBaseline(painter, kTextLeft, static_cast<int>(baseline), NSS[i]);
    }
}

QStringList CreditClass::GetCredits()
{
    QStringList lines { QLatin1String(kHeading), QString() };
    for (const char* name : kThanked)
        lines.append(QLatin1String(name));
    lines.append(QString());
    lines.append(QString());
    return lines;
}
