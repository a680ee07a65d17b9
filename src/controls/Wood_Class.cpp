/*
 * A side panel that moves itself to its window edge on each ScaleMe and tiles the side cheek down
 * its height. The right panel's hidden scroller has steps 0 to 5 of 98 px; it writes the shared
 * EditTop offset and lays the voice page out again. ScaleMe brings that offset back to 0. Moving
 * the pointer in or out shows or hides the scroller, and EditResize is set to match.
 */
#include "controls/Wood_Class.h"

#include "base/WindowState.h"
#include "controls/LscrollClass.h"
#include "controls/PanelArtwork.h"
#include "controls/PanelHooks.h"
#include "controls/VoicePageState.h"
#include "platform/core/OwnerEvent.h"

#include <QPainter>

Wood_Class::Wood_Class(QWidget* parent)
    : DrawnCanvas(parent)
{
    resize(kLayoutWidth, kLayoutHeight);
    setCoversWholeArea(true);
    scroller_ = new LscrollClass(this);
    scroller_->setGeometry(kScrollerLeft, kScrollerTop, kScrollerWidth, kScrollerHeight);
    // The scroller stays hidden until the pointer enters the right panel.
    scroller_->setVisible(false);
    scroller_->Value = 0;
    scroller_->Max = kScrollerMax;
    scroller_->Orient = 0;
    scroller_->LargeChange = 1;
    scroller_->Changed = [this] { LS_Changed(); };
}

void Wood_Class::Event_Open()
{
    OwnerEvent::raise(OpenMe);
}

void Wood_Class::ScaleMe()
{
    using namespace Declaration_Module;
    QSize window = PanelHooks::mainWindowSize();
    if (!window.isValid() && parentWidget()) {
        // No main window has said its size: the panel's holder stands for it.
        window = parentWidget()->size();
    }
    // The top is always 0, and only the right panel's x depends on the window: with a window 1300
    // wide and Wood_Width 20 it goes to 1280.
    move(x(), 0);
    if (woodType == kLeftPanel) {
        move(0, y());
    } else {
        move(window.width() - static_cast<int>(Wood_Width), y());
    }
    // The width stays 20 and the height follows the window, clamped to 0 when the size is invalid
    // and the height is -1.
    resize(kLayoutWidth, height());
    resize(width(), std::max(0, window.height()));

    // With no scrolling nothing more is needed; otherwise the offset and the scroller return to 0
    // and a shown voice page is laid out again.
    if (EditTop == 0) {
        return;
    }
    EditTop = 0;
    // Its Changed finds the offset already at 0.
    scroller_->SetPosition(0);
    if (PanelHooks::isVoicePageVisible()) {
        PanelHooks::ArrangeMe(Vozavor_DI1_Module::DispIndex);
    }
}

void Wood_Class::Event_MouseEnter()
{
    if (woodType != kRightPanel || !PanelHooks::isVoicePageVisible()) {
        return;
    }
    scroller_->setVisible(true);
    // This is the room below the scroller's top less 20 px: a 500 px panel gives 500 - 100 - 20 =
    // 380, and at 160 px or less the room is 40 or less and the scroller stays hidden.
    const int room = height() - scroller_->y() - kScrollerBottomRoom;
    if (room > kScrollerLeastHeight) {
        scroller_->resize(scroller_->width(), room);
    } else {
        scroller_->setVisible(false);
    }
    // EditResize follows whether the scroller ended up shown.
    Declaration_Module::EditResize = !scroller_->isHidden();
}

void Wood_Class::Event_MouseExit()
{
    if (woodType != kRightPanel) {
        return;
    }
    scroller_->setVisible(false);
    Declaration_Module::EditResize = false;
}

void Wood_Class::LS_Changed()
{
    using Declaration_Module::EditTop;
    const std::int64_t old = EditTop;
    // Each step moves the rows up 98 px, so Value 3 gives EditTop -294.
    EditTop = -kRowStep * scroller_->Value;
    // When ScaleMe has already set the offset to 0, its SetPosition(0) ends here and the page is
    // not laid out twice.
    if (EditTop == old || !PanelHooks::isVoicePageVisible()) {
        return;
    }
    PanelHooks::setVoicePageVisible(false);
    PanelHooks::ArrangeMe(Vozavor_DI1_Module::DispIndex);
    PanelHooks::setVoicePageVisible(true);
}

void Wood_Class::Event_Paint(QPainter& g)
{
    // The panel covers its area: on a window taller than the cheek, the
    // cheek starts again below itself.
    const QImage cheek = PanelArtwork::picture(PanelArtwork::kSideCheek);
    // A picture with no height would stop the loop below from advancing, so painting stops here.
    if (cheek.height() <= 0) {
        return;
    }
    // If the cheek is 740 high, a 900 px panel gets copies at 0 and at 740, and the panel cuts off
    // the second one.
    for (int top = 0; top < height(); top += cheek.height()) {
        g.drawImage(0, top, cheek);
    }
}
