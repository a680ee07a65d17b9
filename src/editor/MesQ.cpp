/*
 * Builds a fixed-size modal question dialog with a centred, word-wrapped label and three buttons
 * placed by answer index. ask puts in the text, captions and visibility, then blocks in exec until
 * the dialog closes. A button's click calls press, which stores that button's index as answer_ and
 * accepts the dialog. Esc or closing the window does not go through press, so answer_ keeps its
 * earlier value, which is Cancel on a fresh dialog.
 */
#include "editor/MesQ.h"

#include "model/SynthName.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QRect kLabelBox { 7, 5, 316, 48 };
constexpr int kLabelPixelSize = 12;
constexpr int kButtonPixelSize = 11;
constexpr int kButtonTop = 59;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 20;
// Left edges by answer index: Cancel, OK, NO; on screen Cancel, NO, OK.
constexpr std::array<int, 3> kButtonLeft { 43, 217, 130 };
constexpr std::array<const char*, 3> kCaptions { "&Cancel", "&OK", "&NO" };

// Sizes the font in pixels rather than points, so the text matches the fixed pixel layout.
QFont systemFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

MesQ::MesQ(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QString::fromLatin1(NewLibrary_Module::SYNTH_NAME) + QLatin1String(kTitleSuffix));
    setFixedSize(kWidth, kHeight);
    setModal(true);

    label_ = new QLabel(QStringLiteral("-"), this);
    label_->setGeometry(kLabelBox);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setFont(systemFont(kLabelPixelSize));
    QPalette text = label_->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(text);

    // The loop runs by answer index, so kButtonLeft and kCaptions are read at the same index as
    // buttons_.
    for (int index : { kCancel, kOk, kNo }) {
        auto* button = new QPushButton(QString::fromLatin1(kCaptions[static_cast<std::size_t>(index)]), this);
        button->setGeometry(kButtonLeft[static_cast<std::size_t>(index)], kButtonTop, kButtonWidth, kButtonHeight);
        button->setFont(systemFont(kButtonPixelSize));
        // With auto-default off, a focused button does not take over Return; only OK is the
        // default, so Return presses OK.
        button->setAutoDefault(false);
        button->setDefault(index == kOk);
        connect(button, &QPushButton::clicked, this, [this, index] { press(index); });
        buttons_[static_cast<std::size_t>(index)] = button;
    }
    // The tab order follows the screen from left to right, Cancel, NO, OK, not the order of
    // creation.
    setTabOrder(buttons_[kCancel], buttons_[kNo]);
    setTabOrder(buttons_[kNo], buttons_[kOk]);
}

int MesQ::ask(const QString& text, const std::array<bool, 3>& shown, const std::array<QString, 3>& captions)
{
    label_->setText(text);
    // Each call replaces every caption, mnemonic included. A hidden button keeps its geometry, so
    // the others stay in place.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setText(captions[i]);
        buttons_[i]->setVisible(shown[i]);
    }
    // exec returns once press accepts or the dialog is rejected.
    exec();
    return answer_;
}

void MesQ::press(int index)
{
    // The answer is stored before accept, so it is already set when exec returns.
    answer_ = index;
    accept();
}
