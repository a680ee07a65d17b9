#include "app/CreditClass.h"
#include "app/SplashArtwork.h"
#include "platform/widgets/PixelFont.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The box on a stand-in panel whose picture starts at (40, 30), placed as
// the panel places it.
class Credits : public ::testing::Test {
protected:
    Credits()
    {
        box = new CreditClass(&owner, [] { return kOrigin; });
        box->move(kOrigin + QPoint(280, 20));
        box->open();
        box->InitCredit(280, 20);
    }

    static QImage background() { return SplashArtwork::picture(SplashArtwork::kSplash).copy(280, 20, 143, 61); }

    // The pixels where the box's image differs from the picture behind it.
    std::vector<std::vector<bool>> textMask() const
    {
        const QImage bg = background();
        std::vector<std::vector<bool>> mask(61, std::vector<bool>(143, false));
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 143; ++x)
                mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                    = box->CRPIC.pixel(x, y) != bg.pixel(x, y);
        return mask;
    }

    // First and last rows holding text, or (-1, -1).
    static std::pair<int, int> rows(const std::vector<std::vector<bool>>& mask)
    {
        int first = -1;
        int last = -1;
        for (int y = 0; y < static_cast<int>(mask.size()); ++y) {
            for (bool set : mask[static_cast<std::size_t>(y)]) {
                if (set) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        return { first, last };
    }

    static constexpr QPoint kOrigin { 40, 30 };
    QWidget owner;
    CreditClass* box = nullptr;
};

TEST_F(Credits, TheListIsAHeadingAnEmptyLineTenProjectsAndTwoEmptyLines)
{
    const QStringList lines = CreditClass::GetCredits();
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "Special thanks to:");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "");
    QFont font = PixelFont::system(13);
    font.setItalic(true);
    for (int i = 2; i < 12; ++i) {
        EXPECT_FALSE(lines[i].isEmpty()) << i;
        EXPECT_LE(10 + PixelFont::textWidth(font, lines[i]), 143) << lines[i].toStdString();
    }
    // The box builds its list when it opens.
    EXPECT_EQ(box->NSS, lines);
}

TEST_F(Credits, TheBoxStartsAsThePictureAndEachFrameLiftsTheTextThreePixels)
{
    EXPECT_EQ(box->size(), QSize(143, 61));
    EXPECT_EQ(box->CRPIC, background());
    EXPECT_EQ(box->CR, 0);

    // Two lines of capitals: they stand on baselines 25 and 41.
    box->NSS = { "HHH", "HHH" };
    box->FireImg();
    EXPECT_EQ(box->CR, 3);
    const auto first = textMask();
    const auto [top, bottom] = rows(first);
    EXPECT_GE(bottom, 40);
    EXPECT_LE(bottom, 41);
    // The first line ends on its baseline, 16 rows above the second's.
    for (int x = 0; x < 143; ++x) {
        EXPECT_FALSE(first[26][static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(first[24][static_cast<std::size_t>(x)], first[40][static_cast<std::size_t>(x)]) << x;
    }
    EXPECT_GT(top, 10);
    int left = 143;
    for (const auto& row : first)
        for (int x = 0; x < 143; ++x)
            if (row[static_cast<std::size_t>(x)])
                left = std::min(left, x);
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);
    bool white = false;
    for (int y = top; y <= 24; ++y)
        for (int x = 10; x < 60; ++x)
            white = white || (box->CRPIC.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu;
    EXPECT_TRUE(white);

    box->FireImg();
    EXPECT_EQ(box->CR, 6);
    const auto second = textMask();
    for (int y = 0; y + 3 < 61; ++y)
        EXPECT_EQ(second[static_cast<std::size_t>(y)], first[static_cast<std::size_t>(y + 3)]) << y;
}

TEST_F(Credits, OnceTheTextHasLeftOnlyThePictureShowsAndTheOffsetKeepsGrowing)
{
    // The last line's baseline is 25 + 16 x 13 = 233: after 80 frames it is
    // above the box.
    for (int frame = 0; frame < 80; ++frame)
        box->FireImg();
    EXPECT_EQ(box->CRPIC, background());
    for (int frame = 0; frame < 1000; ++frame)
        box->FireImg();
    EXPECT_EQ(box->CR, 3 * 1080);
    EXPECT_EQ(box->CRPIC, background());

    // Shown again: the picture, then the heading from the top.
    box->InitCredit(280, 20);
    box->CR = 0;
    EXPECT_EQ(box->CRPIC, background());
    box->FireImg();
    EXPECT_NE(box->CRPIC, background());
}

TEST_F(Credits, AnEmptyListDrawsThePictureOnly)
{
    box->NSS.clear();
    for (int frame = 0; frame < 3; ++frame)
        box->FireImg();
    EXPECT_EQ(box->CR, 9);
    EXPECT_EQ(box->CRPIC, background());
}

TEST_F(Credits, TheBlackStyleStartsOverOnceTheOffsetPassesFifteenPerLine)
{
    struct Case {
        QStringList lines;
        int calls;
        std::int64_t offset;
    };
    const Case cases[] = {
        { CreditClass::GetCredits(), 195, 195 },
        { CreditClass::GetCredits(), 196, 0 },
        { CreditClass::GetCredits(), 197, 1 },
        { { "one", "two" }, 15, 15 },
        { { "one", "two" }, 16, 0 },
        { { "one" }, 1, 0 },
        { {}, 1, 0 },
    };
    for (const Case& c : cases) {
        box->NSS = c.lines;
        box->CR = 0;
        for (int i = 0; i < c.calls; ++i)
            box->FireBlack();
        EXPECT_EQ(box->CR, c.offset) << c.lines.size() << " lines, " << c.calls << " calls";
    }
    // Black behind the text.
    box->NSS.clear();
    box->FireBlack();
    EXPECT_EQ(box->CRPIC.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(box->CRPIC.pixel(142, 60), qRgb(0, 0, 0));
}

TEST(SplashArtwork, ThePicturesCoverEveryPlaceThePanelUsesAndTheCreditsGlassIsDark)
{
    const QImage splash = SplashArtwork::picture(SplashArtwork::kSplash);
    const QImage mask = SplashArtwork::picture(SplashArtwork::kSplashMask);
    EXPECT_GE(splash.width(), 424);
    EXPECT_GE(splash.height(), 351);
    EXPECT_EQ(mask.size(), splash.size());

    // Opaque (black in the mask) wherever the panel places something.
    for (const QPoint at :
        { QPoint(280, 20), QPoint(423, 81), QPoint(20, 290), QPoint(259, 350), QPoint(389, 337), QPoint(50, 160) }) {
        EXPECT_EQ(mask.pixel(at) & 0xFFFFFF, 0u) << at.x() << "," << at.y();
        EXPECT_EQ(qAlpha(splash.pixel(at)), 255) << at.x() << "," << at.y();
    }
    // The corners are transparent (white in the mask).
    EXPECT_EQ(mask.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(mask.pixel(splash.width() - 1, splash.height() - 1) & 0xFFFFFF, 0xFFFFFFu);

    // White credits read on every pixel behind them.
    for (int y = 20; y < 81; ++y)
        for (int x = 280; x < 423; ++x)
            ASSERT_LT(qGray(splash.pixel(x, y)), 48) << x << "," << y;

    // Drawn the same way every time.
    SplashArtwork::registerPictures(SplashArtwork::Registration::ReplaceExisting);
    EXPECT_EQ(SplashArtwork::picture(SplashArtwork::kSplash), splash);
}

} // namespace
