/*
 * Checks RenderComparison against a small stored picture that is built in code. A match ignores
 * alpha bits and writes no files. One changed pixel fails with a message giving the count, the
 * position and the paths of the actual and difference pictures it wrote. A picture of another
 * size, a null image or a name with no stored render also fails. Before each test the fixture
 * clears the reference-writing variable and sets the output folder to a fresh temporary directory,
 * so every test compares and sees only its own files. The last test checks that shownPicture shows
 * a hidden widget and grabs it at its own size.
 */
#include "RenderComparison.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A small stored render of the comparison's own, drawn without fonts or
// style, so that the tests of the comparison never meet a window's render.
const QString kSample = QStringLiteral("render-comparison-sample");

// Red rises by 8 per column (at most 31 * 8 = 248) and green by 16 per row (at most 15 * 16 =
// 240). Blue alternates 200 and 40 like a checkerboard, so neighbours differ and every channel
// stays in range.
QImage sample()
{
    QImage image(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 16, (x + y) % 2 ? 200 : 40));
    }
    return image;
}

// The tests expect the difference picture to mark each differing pixel in pure red, so this count
// equals the number of pixels that differ.
int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    }
    return count;
}

QString output(const QString& suffix)
{
    // For example, "-actual" gives <output folder>/render-comparison-sample-actual.png, the name
    // the failure message must contain.
    return QDir(RenderComparison::outputFolder()).filePath(kSample + suffix + ".png");
}

// Compares against the stored sample, whether or not the run writes renders,
// and leaves its pictures in a folder of its own: these tests write the same
// names and may run side by side.
class RenderComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("AS1_WRITE_RENDER_REFERENCES");
        ASSERT_TRUE(pictures.isValid());
        // The path is passed in the local 8-bit encoding, and the final 1 overwrites any value
        // inherited from the environment.
        setenv("AS1_RENDER_OUTPUT_DIR", pictures.path().toLocal8Bit().constData(), 1);
    }
    // TearDown runs before the member pictures is destroyed, so the variable never outlives the
    // folder it names.
    void TearDown() override { unsetenv("AS1_RENDER_OUTPUT_DIR"); }

    QTemporaryDir pictures;
};

} // namespace

// Written anew, like every stored render, with AS1_WRITE_RENDER_REFERENCES=1.
TEST(RenderComparisonSample, LooksAsStored)
{
    EXPECT_TRUE(RenderComparison::matchesStored(sample(), kSample));
}

TEST_F(RenderComparisonTest, TheSamePictureMatchesWhateverItsAlphaBitsAndLeavesNothing)
{
    QImage same = sample();
    // Masking to RGB_MASK drops the alpha byte of one pixel. In RGB32 that byte carries no colour,
    // so the comparison must not see it.
    same.setPixel(0, 0, same.pixel(0, 0) & RGB_MASK);
    EXPECT_TRUE(RenderComparison::matchesStored(same, kSample));
    // Converting opaque pixels to premultiplied ARGB keeps their RGB values, so a change of format
    // alone must not fail either.
    EXPECT_TRUE(RenderComparison::matchesStored(same.convertToFormat(QImage::Format_ARGB32_Premultiplied), kSample));
    EXPECT_FALSE(QFileInfo::exists(output("-actual")));
    EXPECT_FALSE(QFileInfo::exists(output("-difference")));
}

TEST_F(RenderComparisonTest, OneDifferentPixelFailsNamingTheActualAndTheDifferencePictures)
{
    QImage changed = sample();
    // XOR with 1 flips the lowest blue bit, the smallest possible change, at a single place.
    changed.setPixel(17, 5, changed.pixel(17, 5) ^ 0x000001);

    const ::testing::AssertionResult result = RenderComparison::matchesStored(changed, kSample);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("1 pixels differ"), std::string::npos) << message;
    EXPECT_NE(message.find("(17, 5)"), std::string::npos) << message;
    EXPECT_NE(message.find(output("-actual").toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find(output("-difference").toStdString()), std::string::npos) << message;

    // The PNG is read back and converted to RGB32, so the format it loads in does not affect the
    // equality with the changed picture.
    EXPECT_EQ(QImage(output("-actual")).convertToFormat(QImage::Format_RGB32), changed);
    const QImage difference(output("-difference"));
    EXPECT_EQ(redPixels(difference), 1);
    EXPECT_EQ(difference.pixel(17, 5), qRgb(255, 0, 0));
}

TEST_F(RenderComparisonTest, APictureOfAnotherSizeOrNoneFails)
{
    // This is the 20x10 corner of the 32x16 sample. Its pixels agree where the two overlap, so
    // only the size can make it fail.
    const QImage smaller = sample().copy(0, 0, 20, 10);
    const ::testing::AssertionResult result = RenderComparison::matchesStored(smaller, kSample);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("is 20x10"), std::string::npos) << result.message();
    EXPECT_EQ(QImage(output("-actual")).size(), QSize(20, 10));

    // A null image fails. A name with no stored render fails with its own message, even for a real
    // picture.
    EXPECT_FALSE(RenderComparison::matchesStored(QImage(), kSample));
    const ::testing::AssertionResult missing
        = RenderComparison::matchesStored(smaller, QStringLiteral("render-comparison-missing"));
    ASSERT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no stored render"), std::string::npos) << missing.message();
}

TEST_F(RenderComparisonTest, AWindowIsShownAndTakenAsThePlatformHoldsIt)
{
    QWidget window;
    window.resize(64, 32);
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    window.setPalette(colours);

    // The window is built hidden, so the visibility check shows that shownPicture showed it.
    const QImage picture = RenderComparison::shownPicture(window);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(picture.size(), QSize(64, 32));
    // Alpha is masked off. The palette colour is checked at two opposite corners to show that the
    // background fills all of 64x32.
    EXPECT_EQ(picture.pixel(0, 0) & RGB_MASK, 0x123456U);
    EXPECT_EQ(picture.pixel(63, 31) & RGB_MASK, 0x123456U);
}
