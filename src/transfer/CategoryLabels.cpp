/*
 * Builds the category caption and name labels on the dialog and parents the object to the dialog,
 * so all three go away together. An event filter on both labels turns a mouse press into the
 * category pop-up, run under HandlerGuard. set() writes the category into the holder and shows its
 * name. popUp() re-reads the holder after the pop-up returns.
 */
#include "transfer/CategoryLabels.h"

#include "model/CategoryNames.h"
#include "platform/HandlerGuard.h"
#include "transfer/TransferStyle.h"
#include "widgets/CategoryMenu.h"
#include "widgets/DialogCategory.h"

#include <QEvent>
#include <QLabel>

namespace {

// The category name reads like a small display window on the panel: black
// text on a light ground, whatever the desktop's appearance.
constexpr QRgb kNameGround = 0xE8E2C8;
constexpr QRgb kNameText = 0x000000;

} // namespace

CategoryLabels::CategoryLabels(
    QWidget& dialog, const QRect& caption, const QRect& name, std::string popUpKind, DialogCategory& holder)
    : QObject(&dialog)
    , caption_(TransferStyle::label(&dialog, QLatin1String(kCaption), caption, Qt::AlignLeft | Qt::AlignVCenter))
    , name_(TransferStyle::label(&dialog, QLatin1String(kInitialName), name, Qt::AlignCenter))
    , kind_(std::move(popUpKind))
    , holder_(holder)
{
    // A fixed palette plus auto-fill keeps the name's ground and text independent of the desktop
    // theme.
    QPalette colours = name_->palette();
    colours.setColor(QPalette::Window, QColor(kNameGround));
    colours.setColor(QPalette::WindowText, QColor(kNameText));
    name_->setPalette(colours);
    name_->setAutoFillBackground(true);
    for (QLabel* label : { caption_, name_ }) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
}

void CategoryLabels::set(std::int64_t category)
{
    // A negative category wraps to a huge index. For example, -1 fails the size check and the name
    // becomes empty, while categX still keeps -1.
    const auto index = static_cast<std::size_t>(category);
    holder_.categX = category;
    holder_.Categ = index < CategoryNames::Labels.size() ? CategoryNames::Labels[index] : std::string();
    name_->setText(TransferStyle::text(holder_.Categ));
}

void CategoryLabels::setVisible(bool visible)
{
    caption_->setVisible(visible);
    name_->setVisible(visible);
}

bool CategoryLabels::eventFilter(QObject* watched, QEvent* event)
{
    // The press is consumed, so the label gets no press of its own. Other events pass to the base
    // filter.
    if (event->type() == QEvent::MouseButtonPress && (watched == caption_ || watched == name_)) {
        HandlerGuard::run("category pop-up", [this] { popUp(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CategoryLabels::popUp()
{
    Declaration_Module::PopCatMenu(kind_, 0, 0);
    // The pop-up leaves a dismissed choice as it was.
    name_->setText(TransferStyle::text(holder_.Categ));
}
