/*
 * Passes canvas mouse and wheel input to a wrapped ZubVirCont, shifted into the control's own box.
 * After each event it shows again the value from the editor's descriptor table and raises Changed.
 * Every entry point checks XarV_ first, because the control exists only once InitializeMe has made
 * it.
 */
#include "generators/windows/Single_Class.h"

#include "controls/ZubVirCont.h"
#include "model/DescriptorValues.h"
#include "platform/core/OwnerEvent.h"

#include <QPainter>

Single_Class::Single_Class(QWidget* parent)
    : DrawnCanvas(parent)
{
}

Single_Class::~Single_Class() = default;

void Single_Class::InitializeMe(std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t left,
    std::int64_t top, std::int64_t width, std::int64_t height, std::int64_t min, std::int64_t max, ControlKind kind,
    std::int64_t valueTextCode, std::int64_t nrpn)
{
    // Returns before replacing anything, so a degenerate box keeps the earlier control.
    if (width < 1 || height < 1)
        return;
    XarV_ = std::make_unique<ZubVirCont>();
    XarV_->InitializeMe(index, group, caption, left, top, width, height, min, max, kind, valueTextCode, nrpn);
}

void Single_Class::Par_SetValue(std::int64_t, std::int64_t value, bool send)
{
    if (!XarV_)
        return;
    XarV_->setValue(value, send);
    reDraw(false);
}

void Single_Class::resync()
{
    // Shows the descriptor value at the control's index without sending. This has no null check of
    // its own; its callers check XarV_ first.
    Par_SetValue(0, Vozavor_DI1_Module::descriptorAt(XarV_->xIndex).xValue, false);
}

void Single_Class::Event_Paint(QPainter& g)
{
    if (XarV_)
        XarV_->GetImage(g);
}

bool Single_Class::Event_MouseDown(int x, int y)
{
    if (!XarV_)
        return false;
    // A press at (30, 12) on a control with Left 10 and Top 2 reaches it as (20, 10).
    const bool taken = XarV_->MouseDown(x - XarV_->Left, y - XarV_->Top);
    resync();
    OwnerEvent::raise(Changed);
    return taken;
}

void Single_Class::Event_MouseDrag(int x, int y)
{
    if (!XarV_)
        return;
    XarV_->MouseDrag(x - XarV_->Left, y - XarV_->Top);
    resync();
    OwnerEvent::raise(Changed);
}

void Single_Class::Event_MouseUp(int x, int y)
{
    if (!XarV_)
        return;
    XarV_->MouseUp(x - XarV_->Left, y - XarV_->Top);
    resync();
    OwnerEvent::raise(Changed);
}

bool Single_Class::Event_MouseWheel(int, int, int, int deltaY)
{
    if (!XarV_)
        return false;
    const bool taken = XarV_->MouseWheel(deltaY);
    resync();
    // Unlike the mouse handlers, a wheel step raises Changed only when the control took it.
    if (taken)
        OwnerEvent::raise(Changed);
    return taken;
}
