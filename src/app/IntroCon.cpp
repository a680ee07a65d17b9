/*
 * Runs the splash and About panel: a veil over the main window's whole content area, a child
 * SplashImage that paints the composed picture Pic, two transparent labels on that picture, an OK
 * button and a credits box. hostIn makes the panel and hands the window its show and hide
 * callbacks. Each show sets the window's ON_Intro or ON_About flag, then calls placeOver, which
 * rebuilds Pic and centres it. It then arms the PanelTimers; on the splash the start timer's ticks
 * count g3 up to kStartTicks and then arm the one-shot close. HideMe stops the timers, clears both
 * flags, starts the window's TimerPrgReq and parks the panel.
 */
#include "app/IntroCon.h"

#include "app/CreditClass.h"
#include "app/EditorStartup.h"
#include "app/SplashArtwork.h"
#include "editor/EditXWindow.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "platform/widgets/UrlOpener.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <utility>

// The picture the panel shows, with the box behind the support line and the
// link drawn over it while the About panel shows. Presses on it are the
// picture's, not the panel's surface, so they are not counted.
class IntroCon::SplashImage : public DrawnCanvas {
public:
    SplashImage(IntroCon& owner, QWidget* parent)
        : DrawnCanvas(parent)
        , owner_(owner)
    {
    }

protected:
    // The box is drawn only on the About panel, since ShowIntro hides the support label. It spans
    // the label's width from 6 px above its top for 60 px: with the label at y 296 it covers 290
    // to 350, which also takes in the link at 318 to 339.
    void Event_Paint(QPainter& painter) override
    {
        painter.drawImage(QPoint(0, 0), owner_.Pic);
        const QLabel& support = owner_.SoftSupCap();
        if (support.isHidden())
            return;
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(support.x(), support.y() - kAboutBoxAbove, support.width(), kAboutBoxHeight),
            kAboutBoxCorner, kAboutBoxCorner);
    }

    bool Event_MouseDown(int, int) override { return true; }

private:
    IntroCon& owner_;
};

namespace {

// The second face of the support line and the link: any plain sans-serif.
QFont sansSerif(int pixelSize, bool bold)
{
    // If no font has this family name, the style hint lets Qt fall back to any sans-serif face.
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const QString& text, const QFont& font, QRgb rgb)
{
    auto* made = new QLabel(text, parent);
    made->resize(IntroCon::kLabelSize);
    made->setAlignment(Qt::AlignCenter);
    made->setFont(font);
    QPalette colours = made->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    made->setPalette(colours);
    // Transparent: the picture and the About box show around the text.
    made->setAutoFillBackground(false);
    return made;
}

} // namespace

IntroCon::IntroCon(EditXWindow& window)
    : DrawnCanvas(&window.surface())
    , window_(window)
    , timerClose_("TimerClose", kCloseMs, [this] { TimerClose_Action(); })
    , timerCredit_("TimerCredit", kSplashCreditMs, [this] { TimerCredit_Action(); })
    , timerStart_("TimerStart", kStartMs, [this] { TimerStart_Action(); })
{
    setObjectName(QStringLiteral("Intro_Panel"));
    resize(kDesignSize);

    splImg_ = new SplashImage(*this, this);
    softSupCap_ = label(splImg_, QLatin1String(kSupportText), sansSerif(kSupportPixelSize, false), kTextColour);
    QFont link = sansSerif(kLinkPixelSize, true);
    link.setUnderline(true);
    urlCap_ = label(splImg_, QLatin1String(kSupportAddress), link, kLinkColour);
    urlCap_->setCursor(Qt::PointingHandCursor);
    urlCap_->installEventFilter(this);

    // The credits box reads the picture's corner through this callback when it needs it, so it
    // follows Picleft and Pictop as each show moves them.
    credlab_ = new CreditClass(this, [this] { return QPoint(Picleft, Pictop); });

    zubButOK_ = new QPushButton(QStringLiteral("OK"), this);
    zubButOK_->resize(kButtonSize);
    zubButOK_->setFont(PixelFont::system(kButtonPixelSize));
    // Neither the default nor the cancel button: Return and Escape leave the
    // panel up.
    zubButOK_->setAutoDefault(false);
    zubButOK_->setDefault(false);
    zubButOK_->setFocusPolicy(Qt::NoFocus);
    connect(zubButOK_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("About panel OK", [this] { ZubButOK_Action(); }); });

    // The panel starts hidden, 10 px square at (-10000, -1000), where no content area reaches.
    park();
    // The credits list is built when the box opens, with the panel.
    open();
}

IntroCon& IntroCon::hostIn(EditXWindow& window)
{
    // The panel's Qt parent is the window's surface, which holds it for the run. The show callback
    // only ever opens the splash; ShowAbout is not reached through it.
    auto* panel = new IntroCon(window);
    window.setIntroPanel(
        { panel, [panel](int width, int height) { panel->ShowIntro(width, height); }, [panel] { panel->HideMe(); } });
    return *panel;
}

QWidget& IntroCon::SplImg() const
{
    return *splImg_;
}

void IntroCon::InitSplash()
{
    const QImage splash = SplashArtwork::picture(SplashArtwork::kSplash);
    const QImage mask = SplashArtwork::picture(SplashArtwork::kSplashMask);

    // The plain picture, opaque until the mask says otherwise.
    QImage picture = splash.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);

    // The mask at its own size: black opaque, white transparent; where it
    // does not reach, the picture stays opaque. A mask of the picture's size
    // covers it all.
    QImage plane = mask.convertToFormat(QImage::Format_RGB32);
    // For example, a 300×200 mask on a 300×320 picture is drawn onto black, and after inversion
    // those lower 120 rows become fully opaque.
    if (plane.size() != picture.size()) {
        QImage covered(picture.size(), QImage::Format_RGB32);
        covered.fill(Qt::black);
        QPainter painter(&covered);
        painter.drawImage(QPoint(0, 0), plane);
        painter.end();
        plane = std::move(covered);
    }
    // Black is 0 and inverts to 255 (opaque), white inverts to 0 (transparent), and greys give
    // partial alpha.
    QImage alpha = std::move(plane).convertToFormat(QImage::Format_Grayscale8);
    alpha.invertPixels();
    picture.setAlphaChannel(alpha);

    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(PixelFont::system(kVersionPixelSize, true));
        painter.setPen(QColor::fromRgb(kTextColour));
        // The text is drawn after the alpha is set, so the mask never cuts into the version line.
        PixelFont::drawAtBaseline(
            painter, Version_Left, Version_Top, QLatin1String(kVersionPrefix) + QLatin1String(EditorStartup::kVersion));
    }
    // Premultiplied ARGB32 is the format QPainter draws fastest, and the picture is drawn again on
    // every paint.
    Pic = std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void IntroCon::placeOver(int width, int height)
{
    InitSplash();
    // Truncated toward zero, so a window narrower than the picture by 5
    // gives -2.
    Picleft = static_cast<int>((width - Pic.width()) / 2.0);
    Pictop = static_cast<int>((height - Pic.height()) / 2.0);
    // The panel covers the whole content area from its origin, so the veil dims every page beneath
    // it.
    setGeometry(0, 0, width, height);
    // The credits box is a child of the panel, so its position is the picture's corner plus the
    // offsets, for example 200 + 280 = 480 when Picleft is 200. InitCredit gets the bare offsets.
    credlab_->move(Picleft + Credlab_Left, Pictop + Credlab_Top);
    credlab_->InitCredit(Credlab_Left, Credlab_Top);
}

void IntroCon::ShowIntro(int width, int height)
{
    // The flags are set before anything here can throw; if something does throw, HideMe clears
    // them again.
    window_.ON_Intro = true;
    window_.ON_About = false;
    try {
        placeOver(width, height);
        softSupCap_->hide();
        urlCap_->hide();
        zubButOK_->hide();
        credlab_->CR = 0;
        splImg_->setGeometry(Picleft, Pictop, Pic.width(), Pic.height());
        show();
        raise();
        update();
        // The period only changes when it differs, for example back from the About panel's 150 ms
        // to 60 ms. The About panel never starts the start timer, so it closes only through OK or
        // a press.
        timerCredit_.setPeriod(kSplashCreditMs);
        timerStart_.setMode(PanelTimer::Mode::Multiple);
        timerCredit_.setMode(PanelTimer::Mode::Multiple);
    } catch (...) {
        HideMe();
        throw;
    }
}

void IntroCon::ShowAbout(int width, int height)
{
    window_.ON_Intro = false;
    window_.ON_About = true;
    try {
        placeOver(width, height);
        softSupCap_->show();
        urlCap_->show();
        zubButOK_->show();
        credlab_->CR = 0;
        // The labels lie on the picture; the button on the panel.
        softSupCap_->move(SoftSupCap_Left, SoftSupCap_Top);
        urlCap_->move(URLCAP_Left, URLCAP_Top);
        zubButOK_->move(Picleft + ZubButOK_Left, Pictop + ZubButOK_Top);
        splImg_->setGeometry(Picleft, Pictop, Pic.width(), Pic.height());
        show();
        raise();
        update();
        timerCredit_.setPeriod(kAboutCreditMs);
        timerCredit_.setMode(PanelTimer::Mode::Multiple);
    } catch (...) {
        HideMe();
        throw;
    }
}

void IntroCon::HideMe()
{
    stopTimers();
    window_.ON_Intro = false;
    window_.ON_About = false;
    window_.TimerPrgReq().start();
    park();
}

void IntroCon::park()
{
    hide();
    // The panel is hidden first, so it is never seen while it moves off-screen.
    setGeometry(kParkedLeft, kParkedTop, kParkedSize, kParkedSize);
}

void IntroCon::stopTimers()
{
    timerStart_.setMode(PanelTimer::Mode::Off);
    timerClose_.setMode(PanelTimer::Mode::Off);
    timerCredit_.setMode(PanelTimer::Mode::Off);
}

void IntroCon::TimerStart_Action()
{
    ++g3;
    // With a 400 ms period, the sixth tick comes 2400 ms after the show, and the one-shot close
    // then calls HideMe 150 ms later.
    if (g3 == kStartTicks) {
        timerStart_.setMode(PanelTimer::Mode::Off);
        timerCredit_.setMode(PanelTimer::Mode::Off);
        timerClose_.setMode(PanelTimer::Mode::Single);
    }
}

void IntroCon::TimerClose_Action()
{
    HideMe();
}

void IntroCon::TimerCredit_Action()
{
    credlab_->FireImg();
}

void IntroCon::ZubButOK_Action()
{
    HideMe();
}

bool IntroCon::URLCAP_MouseDown()
{
    urlOpener().open(QUrl(QLatin1String(kSupportAddress)));
    return false;
}

void IntroCon::Event_Paint(QPainter& painter)
{
    // SplashImage paints over its own part of the panel, so this fill only shows around the
    // picture.
    painter.fillRect(rect(), QColor(0, 0, 0, kVeilAlpha));
}

bool IntroCon::Event_MouseDown(int, int)
{
    // Presses on the splash raise DblC and are not cleared there. For example, one press on the
    // splash leaves DblC at 1, so the first press on the About panel makes it 2 and closes the
    // panel. With no earlier press, each About press goes to 1 and back to 0, and the panel stays
    // up.
    ++DblC;
    if (window_.ON_About) {
        if (DblC > 1)
            HideMe();
        DblC = 0;
    }
    return true;
}

bool IntroCon::eventFilter(QObject* watched, QEvent* event)
{
    // Link presses are caught here through the filter the constructor installs. Returning true
    // ends the press at the link, so it never reaches the picture or the panel beneath and adds
    // nothing to DblC.
    if (watched == urlCap_ && event->type() == QEvent::MouseButtonPress) {
        HandlerGuard::run("support link press", [this] { URLCAP_MouseDown(); });
        return true;
    }
    return DrawnCanvas::eventFilter(watched, event);
}
