#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <string>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QWidget;

// The look the transfer windows share, so that they read as the editor's
// dark hardware panel: the panel ground, light texts, dark buttons and the
// accent blue for progress and selection.
namespace TransferStyle {

inline constexpr int kTextPixelSize = 12;
inline constexpr int kButtonPixelSize = 11;

// The panel's colours for the window and everything in it.
void applyPanel(QWidget& window);
QLabel* label(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment alignment);
QPushButton* button(QWidget* parent, const QString& caption, const QRect& place);
// A progress bar without text that repaints whole at every new value, also
// where a label overlaps it.
QProgressBar* progressBar(QWidget* parent, const QRect& place, int maximum);
// The period slider: 1..1000, line step 1, page step 20, taking a value only
// when a drag ends.
QSlider* periodSlider(QWidget* parent, const QRect& place);
// The windows' texts (names from the instrument and from files) are Latin-1.
QString text(const std::string& latin1);
// A program name as lists and menus show it: without leading and trailing
// blanks.
std::string trimmed(const std::string& name);
// Centres the window on the main screen.
void centre(QWidget& window);

} // namespace TransferStyle
