/*
 * Checks MorphGraph, which plots, for each row the engine's GF_FILTER leaves included, marks at
 * the values that row has in the mother program MOM_P12, the father DAD_P12 and a MorpherModule
 * step program. mh_InitializeMe sets the plot's place and size and must come before mh_SetGraph,
 * which draws into a given image and keeps the plotted values in mh_Par_MA, mh_Par_DA and
 * mh_Par_RA.
 */
#include "generators/engine/controls/MorphGraph.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

namespace {

// A 1024-byte zeroed program image with the listed offsets set.
std::shared_ptr<TZ_program> programWith(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes)
{
    auto program = std::make_shared<TZ_program>();
    program->Data = TZ_program::Image(1024, 0);
    for (const auto& byte : bytes)
        program->image()[byte.first] = byte.second;
    return program;
}

void includeOnly(GeneratParClass& engine, std::initializer_list<std::int64_t> rows)
{
    // A byte of 1 excludes a row, so every row but those listed is left out.
    engine.GF_FILTER.fill(1);
    for (std::int64_t row : rows)
        engine.GF_FILTER[static_cast<std::size_t>(row)] = 0;
}

class MorphGraphs : public ::testing::Test {
protected:
    void SetUp() override
    {
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        graph.mh_InitializeMe(16, 10, 607, 130);
        // An odd fill colour shows wherever the graph drew nothing.
        target.fill(QColor(1, 2, 3));
    }
    QRgb at(int x, int y) const { return target.pixel(x, y) & 0xFFFFFF; }

    GeneratParClass engine;
    MorphGraph graph { engine };
    QImage target { 607, 130, QImage::Format_ARGB32_Premultiplied };
};

TEST_F(MorphGraphs, ColourTableFollowsTheGroups)
{
    const std::pair<int, QColor> colours[] = { { 0, QColor(0xFFFFFF) }, { 12, QColor(0x35FF35) },
        { 21, QColor(0x11EEE9) }, { 31, QColor(0xFFA54A) }, { 40, QColor(80, 80, 176) }, { 100, QColor(200, 200, 56) },
        { 127, QColor(254, 254, 2) }, { 128, QColor(Qt::black) }, { 256, QColor(Qt::black) } };
    for (const auto& [index, colour] : colours)
        EXPECT_EQ(graph.mh_Kolory[static_cast<std::size_t>(index)], colour) << index;
    EXPECT_EQ(graph.mh_PPP_image.size(), QSize(607, 130));
    EXPECT_EQ(graph.mh_Left, 16);
    EXPECT_EQ(graph.mh_Top, 10);
}

TEST_F(MorphGraphs, MarksStandAtTheirValueHalvedForWideRanges)
{
    // Row 2 "Osc 2 Fine" (0..254), row 49 "LFO Frequency" (0..255), row 11
    // "Osc 1 Level" (0..127), row 8 "Keyboard" (group 2).
    includeOnly(engine, { 2, 49, 11, 8 });
    engine.MOM_P12 = programWith({ { 2, 101 }, { 59, 255 }, { 7, 90 }, { 12, 1 } });
    engine.DAD_P12 = programWith({ { 2, 20 }, { 59, 20 }, { 7, 20 }, { 12, 20 } });
    MorpherModule::Morphers[30] = programWith({ { 2, 200 }, { 59, 200 }, { 7, 60 }, { 12, 60 } });
    graph.mh_SetGraph(target, 30);

    // Four included rows give columns 0 to 3 and a spacing of the width over four.
    EXPECT_EQ(graph.mh_Par_End, 3);
    EXPECT_FLOAT_EQ(graph.mh_Spacer, 607.0F / 4.0F);
    // In column order, rows 2, 8, 11, 49: 101 halves to 50 and 255 to 127 for the two wide rows,
    // while 1 and 90 stay as stored.
    EXPECT_EQ(graph.mh_Par_MA, (std::vector<int> { 50, 1, 90, 127 }));
    EXPECT_EQ(graph.mh_Par_DA, (std::vector<int> { 10, 20, 20, 10 }));
    EXPECT_EQ(graph.mh_Par_RA, (std::vector<int> { 100, 60, 60, 100 }));
    // Columns in list order: rows 2, 8, 11, 49.
    struct Mark {
        int column;
        int y;
        QRgb colour;
    };
    // The colour comes from the row: the mother's mark at y 50 and the step's at y 100 in column 0
    // share it.
    const Mark marks[] = { { 0, 50, 0xEDCE96 }, { 1, 1, 0xEDCE96 }, { 2, 90, 0xFFFF00 }, { 3, 127, 0xFD93BB },
        { 0, 100, 0xEDCE96 }, { 3, 10, 0xFD93BB } };
    for (const Mark& m : marks) {
        const int x = static_cast<int>(static_cast<float>(m.column) * graph.mh_Spacer) + 20;
        EXPECT_EQ(at(x, m.y), m.colour) << m.column << "/" << m.y;
        // The pixel just below must differ, so a mark is a line at its value and not a filled bar.
        EXPECT_NE(at(x, m.y + 1), m.colour) << "an outline, not a bar: " << m.column << "/" << m.y;
    }
    // The background is drawn: nothing of the target's old fill is left.
    EXPECT_NE(at(300, 40), qRgb(1, 2, 3));

    // Another step moves only the step marks.
    const auto a = graph.mh_Par_MA;
    const auto b = graph.mh_Par_DA;
    MorpherModule::Morphers[31] = programWith({ { 2, 30 }, { 59, 30 }, { 7, 30 }, { 12, 30 } });
    // Only the step array is rebuilt: 30 halves to 15 in the wide rows, and the old step mark at y
    // 100 is gone.
    graph.mh_SetGraph(target, 31);
    EXPECT_EQ(graph.mh_Par_MA, a);
    EXPECT_EQ(graph.mh_Par_DA, b);
    EXPECT_EQ(graph.mh_Par_RA, (std::vector<int> { 15, 30, 30, 15 }));
    EXPECT_NE(at(20, 100), 0xEDCE96u);
    EXPECT_EQ(at(20, 15), 0xEDCE96u);
}

TEST_F(MorphGraphs, EveryRowSharesTheWidth)
{
    engine.MOM_P12 = programWith({});
    engine.DAD_P12 = programWith({});
    MorpherModule::Morphers[0] = programWith({});
    graph.mh_SetGraph(target, 0);
    // With no row excluded all 108 rows share the width, the last column starting near 601 of 607.
    EXPECT_EQ(graph.mh_Par_End, 107);
    EXPECT_EQ(graph.mh_Spacer, 607.0F / 108.0F);
    EXPECT_NEAR(107.0F * graph.mh_Spacer, 601.38F, 0.01F);
}

TEST_F(MorphGraphs, NothingIsDrawnWithoutTwoRowsOrWithoutPrograms)
{
    const QImage before = target;
    engine.MOM_P12 = programWith({ { 7, 9 } });
    engine.DAD_P12 = programWith({ { 7, 99 } });
    MorpherModule::Morphers[5] = programWith({ { 7, 50 } });
    // No included row, or just one, draws nothing at all.
    for (const auto rows : { std::initializer_list<std::int64_t> {}, std::initializer_list<std::int64_t> { 11 } }) {
        includeOnly(engine, rows);
        graph.mh_SetGraph(target, 5);
        EXPECT_EQ(target, before);
    }
    includeOnly(engine, { 11, 12 });
    // A missing step program or an index of 500 also leaves the image untouched.
    MorpherModule::Morphers[6] = nullptr;
    graph.mh_SetGraph(target, 6);
    graph.mh_SetGraph(target, 500);
    EXPECT_EQ(target, before);

    GeneratParClass fresh;
    // A graph never given mh_InitializeMe draws nothing even with both parents set.
    MorphGraph uninitialised(fresh);
    fresh.MOM_P12 = engine.MOM_P12;
    fresh.DAD_P12 = engine.DAD_P12;
    uninitialised.mh_SetGraph(target, 5);
    EXPECT_EQ(target, before);
}

} // namespace
