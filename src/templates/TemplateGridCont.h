#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "sysex/formats/TemplateFamilyTable.h"
#include "templates/TemplateListModel.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>

// The drawn list of a template window: 46-px rows of five captions placed
// at fixed points (number and name on two lines at the left, the category
// below them, two family texts stacked at the right), one selected row and
// its own scroll bar in the strip along the right edge. It holds no
// templates: its rows follow its family's collection count through
// setVisible, and every caption comes from the owner's GetCaption while the
// list paints. The arithmetic is the model's; this class adds the widget,
// the look and the painting.
class TemplateGridCont : public DrawnCanvas {
public:
    using Family = TemplateFamilyTable::Family;
    static constexpr int kColumnSlots = TemplateListModel::kColumnSlots;

    TemplateGridCont(Family family, QWidget* parent = nullptr);

    const TemplateFamilyTable::Descriptor& family() const { return family_; }
    TemplateListModel& model() { return model_; }
    const TemplateListModel& model() const { return model_; }

    std::array<int, kColumnSlots> TextSizes {};
    std::array<int, kColumnSlots> TextLefts {};
    std::array<int, kColumnSlots> TextTops {}; // baselines within the row
    std::array<QRgb, kColumnSlots> Color_Fore {};
    std::array<QRgb, kColumnSlots> Color_ForeSel {};
    QRgb Color_Back = 0x000000; // the list below the last row
    QRgb Color_BackSel = 0x000000;
    QRgb Color_Grid = 0x000000;
    QImage PPP; // the list picture of the last paint

    // Events to the owner; a missing one is skipped (an empty caption).
    std::function<QString(int row, int column)> GetCaption;
    std::function<void(int row)> ValueChanged;
    std::function<void(int row, int column, int x, int y)> Pop_Menu;

    // The look of the family's list; no repaint.
    void Set_Style();
    // Shows the list with as many rows as its collection holds, or hides it
    // (keeping its rows) when the collection is empty.
    void setVisible();
    using DrawnCanvas::setVisible;
    int find_column(int x) const { return model_.find_column(x); }
    void ListIndex(int index);
    void ResetTopIndex();

    // The picture of one row, as the paint composes it.
    QImage drawRow(int row);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseMove(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(const QString& key) override;

private:
    // The model works with the size the widget has now.
    TemplateListModel& sized();
    void PaintMe(QPainter& g);
    void Paint_Scroll(QPainter& g);

    const TemplateFamilyTable::Descriptor& family_;
    TemplateListModel model_;
};
