/*
 * Builds the dark panel look shared by the transfer windows and makes their styled widgets. Each
 * factory creates a child of the given parent at a fixed rectangle with the panel's pixel font, so
 * callers only supply geometry and captions. applyPanel sets the palette, which the window's
 * children inherit, along with the window's own font. A few plain helpers read Latin-1 names, trim
 * their blanks and centre a window on the primary screen.
 */
#include "transfer/TransferStyle.h"

#include "platform/widgets/PixelFont.h"
#include "transfer/core/WinPrgSend_supportModule.h"
#include "widgets/ArtPalette.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace TransferStyle {

namespace {

// Local aliases pick which ArtPalette colours serve as button face, button text, text well and
// disabled text.
constexpr QRgb kButtonFace = ArtPalette::kButtonFace;
constexpr QRgb kButtonText = ArtPalette::kLightText;
constexpr QRgb kWell = ArtPalette::kPanelGap;
constexpr QRgb kDisabledText = ArtPalette::kDisabledText;

} // namespace

void applyPanel(QWidget& window)
{
    QPalette colours = window.palette();
    // The same colours go into all three groups, so the panel keeps its shade when the window
    // loses focus.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colours.setColor(group, QPalette::Window, ArtPalette::colour(ArtPalette::kPanelInterior));
        colours.setColor(group, QPalette::WindowText, ArtPalette::colour(ArtPalette::kCaptionText));
        colours.setColor(group, QPalette::Base, ArtPalette::colour(kWell));
        colours.setColor(group, QPalette::AlternateBase, ArtPalette::colour(kWell));
        colours.setColor(group, QPalette::Text, ArtPalette::colour(ArtPalette::kCaptionText));
        colours.setColor(group, QPalette::Button, ArtPalette::colour(kButtonFace));
        colours.setColor(group, QPalette::ButtonText, ArtPalette::colour(kButtonText));
        colours.setColor(group, QPalette::Highlight, ArtPalette::colour(ArtPalette::kAccentBlue));
        colours.setColor(group, QPalette::HighlightedText, ArtPalette::colour(kButtonText));
        colours.setColor(group, QPalette::Light, ArtPalette::colour(ArtPalette::kBevelLight));
        colours.setColor(group, QPalette::Dark, ArtPalette::colour(ArtPalette::kBevelDark));
    }
    // This runs after the group loop so that it overrides the Disabled entries just set; in the
    // other order the disabled texts would take the normal light colours.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        colours.setColor(QPalette::Disabled, role, ArtPalette::colour(kDisabledText));
    window.setPalette(colours);
    // Without auto-fill the Window colour would not paint the dialog's ground.
    window.setAutoFillBackground(true);
    window.setFont(PixelFont::system(kTextPixelSize));
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment alignment)
{
    auto* made = new QLabel(text, parent);
    made->setGeometry(place);
    made->setAlignment(alignment);
    made->setFont(PixelFont::system(kTextPixelSize));
    return made;
}

QPushButton* button(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* made = new QPushButton(caption, parent);
    made->setGeometry(place);
    made->setFont(PixelFont::system(kButtonPixelSize));
    // With auto-default off, a button that gets focus does not become the Return target. Only a
    // button given setDefault answers Enter.
    made->setAutoDefault(false);
    return made;
}

QProgressBar* progressBar(QWidget* parent, const QRect& place, int maximum)
{
    auto* made = new QProgressBar(parent);
    made->setGeometry(place);
    made->setRange(0, maximum);
    made->setValue(0);
    made->setTextVisible(false);
    // The bar itself repaints only once its value has moved by a chunk since
    // it last painted, and a paint of any part of it counts. The Receive
    // window's status line overlaps the bar's lower edge: each new status
    // repainted that strip, and the bar, taking its value as shown, never
    // filled. Every value is shown whole.
    QObject::connect(made, &QProgressBar::valueChanged, made, [made] { made->update(); });
    return made;
}

QSlider* periodSlider(QWidget* parent, const QRect& place)
{
    auto* made = new QSlider(Qt::Horizontal, parent);
    made->setGeometry(place);
    // The slider shares its period range with WinPrgSend_supportModule, so the stored spool period
    // and the slider agree.
    made->setRange(WinPrgSend_supportModule::kPeriodMinimum, WinPrgSend_supportModule::kPeriodMaximum);
    made->setSingleStep(1);
    made->setPageStep(WinPrgSend_supportModule::kSliderPageStep);
    // With tracking off, valueChanged fires when a drag is released rather than at each position
    // passed, so the controllers see one value per drag.
    made->setTracking(false);
    return made;
}

QString text(const std::string& latin1)
{
    // Each byte becomes one character. The size is passed explicitly, so a zero byte inside the
    // name does not end the text.
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

std::string trimmed(const std::string& name)
{
    // Only the space character counts as a blank; tabs are kept. An empty or all-space name gives
    // an empty string. Example: for "  Pad  ", first is 2 and the last non-blank is 4, so
    // substr(2, 3) gives "Pad".
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void centre(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where it is.
    if (screen == nullptr)
        return;
    // frameGeometry includes the title bar, so the whole framed window is centred on the screen's
    // available area.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace TransferStyle
