#include "editor/DI1_FunctionsModule.h"

#include "base/WindowState.h"
#include "controls/LscrollClass.h"
#include "controls/TopFrame.h"
#include "controls/Wood_Class.h"
#include "editor/EditXWindow.h"
#include "model/UndoClass.h"
#include "shell/PageRegistry.h"

#include <QWidget>
#include <algorithm>
#include <array>

namespace DI1_FunctionsModule {

namespace {

// The order in which a switch hides the pages it leaves.
constexpr std::array<std::int64_t, 6> kHideOrder
    = { kVoicePage, kBanksPage, kGlobalSettingsPage, kSequencerPage, kGeneticsPage, kMorpherPage };
// The order in which a resize lays out the visible pages other than the voice
// page.
constexpr std::array<std::int64_t, 5> kResizeOrder
    = { kBanksPage, kGlobalSettingsPage, kGeneticsPage, kMorpherPage, kSequencerPage };

int parkedTop(std::int64_t page)
{
    switch (page) {
    case kSequencerPage:
        return kParkedSequencerTop;
    case kGlobalSettingsPage:
        return kParkedGlobalTop;
    default:
        return kParkedTop;
    }
}

QRect editRectangle()
{
    return { Edit_Left(), Edit_Top(), Edit_Width(), Edit_Height() };
}

QRect voiceBounds()
{
    const StripPlacement strip = stripPlacement(EditX().surface().width(), Edit_Left(), Edit_Width());
    return { strip.left, Edit_Top(), strip.width, Edit_Height() };
}

void hidePage(std::int64_t page)
{
    QWidget* panel = EditX().page(page);
    if (!panel)
        return;
    panel->setVisible(false);
    panel->move(panel->x(), parkedTop(page));
}

void showVoice()
{
    EditXWindow& window = EditX();
    QWidget* panel = window.EdP();
    setBoundsIfChanged(*panel, voiceBounds());
    panel->setVisible(true);
    window.arrangeVoicePage(0);
    window.update();
}

void showPage(std::int64_t page)
{
    if (page == kVoicePage) {
        showVoice();
        return;
    }
    QWidget* panel = EditX().page(page);
    setBoundsIfChanged(*panel, editRectangle());
    panel->setVisible(true);
}

void emptyUndoOfPageInFront()
{
    switch (Display_Type) {
    case kVoicePage:
        DI1_Module::UNDO_PAR.ResetTotal();
        break;
    case kBanksPage:
        DI1_Module::UNDO_DATA.ResetTotal();
        break;
    case kSequencerPage:
        DI1_Module::UNDO_SEQ.ResetTotal();
        break;
    default:
        break;
    }
}

} // namespace

void OrganizeEdit(std::int64_t t)
{
    if (t == Display_Type)
        return;
    if (!EditX().page(t))
        return;
    // Set first: the voice page's arrangement asks for its page again while
    // this switch runs, and that nested request must find it in front.
    const std::int64_t leaving = Display_Type;
    Display_Type = t;
    for (std::int64_t page : kHideOrder) {
        if (page == t)
            continue;
        hidePage(page);
        // Only the page that leaves the front is told so.
        if (page == leaving)
            PageRegistry::runHidden(page);
    }
    showPage(t);
    PageRegistry::runShown(t);
    emptyUndoOfPageInFront();
}

void ResizeAll()
{
    EditXWindow& window = EditX();
    window.hideIntroPanel();

    const StripPlacement strip = stripPlacement(window.surface().width(), Edit_Left(), Edit_Width());
    window.DSPL().setBounds(strip.left, 0, strip.width, kTopStripHeight);

    // A page's own visibility counts, so the window's open sequence lays out
    // the voice page before the window itself is shown.
    if (QWidget* voice = window.EdP(); voice && !voice->isHidden()) {
        setBoundsIfChanged(*voice, voiceBounds());
        window.arrangeVoicePage(0);
        window.update();
    }
    for (std::int64_t page : kResizeOrder) {
        QWidget* panel = window.page(page);
        if (panel && !panel->isHidden())
            setBoundsIfChanged(*panel, editRectangle());
    }
    // The left panel's ScaleMe takes a scrolled voice page back to offset 0
    // and resets its own scroller; the scroller the user moves is the right
    // panel's, so it follows, or its next step would jump from the old
    // position.
    const bool scrolled = Declaration_Module::EditTop != 0;
    window.WoodL().ScaleMe();
    window.WoodR().ScaleMe();
    if (scrolled)
        window.WoodR().LS()->SetPosition(0);
}

int Edit_Left()
{
    return static_cast<int>(Declaration_Module::Wood_Width);
}

int Edit_Top()
{
    return kTopStripHeight;
}

int Edit_Width()
{
    return std::max(0, EditX().surface().width() - 2 * Edit_Left());
}

int Edit_Height()
{
    return std::max(0, EditX().surface().height() - EditX().DSPL().height());
}

StripPlacement stripPlacement(int windowWidth, int editLeft, int editWidth)
{
    if (editWidth <= kWidestStrip)
        return { editLeft, editWidth };
    // Centred on the whole window, not on the edit area; the half pixel is
    // dropped.
    return { static_cast<int>((windowWidth - kWidestStrip) / 2.0), kWidestStrip };
}

void setBoundsIfChanged(QWidget& panel, const QRect& bounds)
{
    if (panel.geometry() != bounds)
        panel.setGeometry(bounds);
}

} // namespace DI1_FunctionsModule
