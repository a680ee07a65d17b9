#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

class GeneratParClass;

// The morph graph of the morpher page: for every included row of an engine,
// where program A, program B and the current step of the morph series stand,
// as three outlined marks in the colour of the row's parameter group over the
// display glass "morphpic.png". It draws into a picture of its own and then
// copies that into the morph screen's picture.
//
// The engine stays free of drawing; the graph reads it, never the reverse.
class MorphGraph {
public:
    static constexpr int kColourCount = 257;
    static constexpr int kMarkHeight = 4;

    explicit MorphGraph(const GeneratParClass& engine);

    // Records the box, makes the off-screen picture and fills the colours.
    void mh_InitializeMe(int left, int top, int width, int height);
    // Collects A's, B's and step pos's values of the included rows and draws
    // them into `target` at (0, 0). Draws nothing before mh_InitializeMe,
    // while a program is missing, or with fewer than two rows included.
    void mh_SetGraph(QImage& target, int pos);
    void mh_SetParams();
    void mh_PaintGraph(QImage& target);

    int mh_Left = 0;
    int mh_Top = 0;
    int mh_Width = 0;
    int mh_Height = 0;
    int mh_Par_End = -1;
    float mh_Spacer = 0.0F;
    std::array<QColor, kColourCount> mh_Kolory;
    std::vector<std::int64_t> mh_Par_G;
    std::vector<int> mh_Par_MA;
    std::vector<int> mh_Par_DA;
    std::vector<int> mh_Par_RA;
    QImage mh_PPP_image;

private:
    const GeneratParClass& engine_;
};
