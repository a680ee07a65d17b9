#pragma once

#include "platform/DrawnCanvas.h"

#include <cstdint>
#include <functional>

// One category box of the librarian's column: the category's name and its
// number of records ("-" for none) on a dark strip, drawn selected for the
// category shown. Each box makes itself 210 wide when it opens.
class CatBox_Class : public DrawnCanvas {
public:
    static constexpr int kWidth = 210;
    static constexpr int kHeight = 20;
    static constexpr int kCountWidth = 40; // the count area at the right

    explicit CatBox_Class(QWidget* parent = nullptr);

    // The category shown; the box's index in the column.
    std::int64_t Index = 0;

    // A press on the name (the count area excluded).
    std::function<void(std::int64_t category)> NameClicked;

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
};
