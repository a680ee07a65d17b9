/*
 * Tests the Artwork registry, where a name is registered with a size and a painting function that
 * the picture, pixmap, size, uncachedPicture and drawer calls turn into images. Each painting
 * function counts its runs, which shows three things: picture keeps the first drawing,
 * uncachedPicture draws afresh only while nothing is cached, and a drawer keeps the registration
 * it was made from. Unknown names and names registered without a size fall back to a placeholder
 * of kPlaceholderSize and a line on standard error. Registrations are reached through static
 * calls, so each test uses names of its own.
 */
#include "platform/widgets/Artwork.h"

#include <QPainter>
#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>

TEST(Artwork, ARegisteredPictureIsDrawnOnceAtItsSizeAndTransparentWhereNothingWasPainted)
{
    int paints = 0;
    // The painter fills only the left half, 20 of 40 columns, so the right half shows what an
    // unpainted area of a new picture holds.
    Artwork::registerPicture("Test_Strip.png", { 40, 20 }, [&paints](QPainter& painter, const QSize& size) {
        ++paints;
        painter.fillRect(0, 0, size.width() / 2, size.height(), QColor(10, 20, 30));
    });

    const QImage first = Artwork::picture("Test_Strip.png");
    const QImage again = Artwork::picture("Test_Strip.png");
    const QPixmap pixmap = Artwork::pixmap("Test_Strip.png");

    // Three requests cause a single paint, because picture and pixmap both come from the one
    // cached drawing.
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(first.size(), QSize(40, 20));
    EXPECT_EQ(Artwork::size("Test_Strip.png"), QSize(40, 20));
    EXPECT_EQ(pixmap.size(), QSize(40, 20));
    EXPECT_EQ(first, again);
    // (5,5) lies in the filled left half, and (35,5) lies in the unpainted right half, which must
    // be fully transparent.
    EXPECT_EQ(first.pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(first.pixelColor(35, 5).alpha(), 0);
}

TEST(Artwork, AnUncachedPictureIsDrawnForItsCallerAloneUnlessTheCacheHoldsItAlready)
{
    int paints = 0;
    Artwork::registerPicture("Test_Once.png", { 8, 4 }, [&paints](QPainter& painter, const QSize& size) {
        ++paints;
        painter.fillRect(QRect(QPoint(), size), QColor(1, 2, 3));
    });

    // This draws while nothing is cached, so paints becomes 1 and nothing is kept, and picture
    // below must draw again, making it 2.
    QImage mine = Artwork::uncachedPicture("Test_Once.png");
    EXPECT_EQ(paints, 1);
    // Nothing else holds it: changing it changes no later picture.
    mine.fill(Qt::white);
    const QImage cached = Artwork::picture("Test_Once.png");
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(cached.pixelColor(7, 3), QColor(1, 2, 3));
    // Once cached, the cached one is given (shared, so a change detaches).
    EXPECT_EQ(Artwork::uncachedPicture("Test_Once.png").cacheKey(), cached.cacheKey());
    EXPECT_EQ(paints, 2);

    testing::internal::CaptureStderr();
    // An unregistered name still yields an image of placeholder size, with a message on standard
    // error.
    EXPECT_EQ(Artwork::uncachedPicture("Test_Missing_Once.png").size(), Artwork::kPlaceholderSize);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST(Artwork, ADrawerDrawsThePictureAsRegisteredWhenAskedOnAnyThreadAndKeepsNothing)
{
    std::atomic<int> paints = 0;
    Artwork::registerPicture("Test_Drawer.png", { 6, 3 }, [&paints](QPainter& painter, const QSize& size) {
        ++paints;
        painter.fillRect(QRect(QPoint(), size), QColor(4, 5, 6));
    });
    // The drawer is taken before the re-registration below and keeps the first painting function,
    // so it later draws (4,5,6) while picture draws red.
    const std::function<QImage()> draw = Artwork::drawer("Test_Drawer.png");
    ASSERT_TRUE(draw);
    // A later registration does not change a drawer made before it.
    Artwork::registerPicture("Test_Drawer.png", { 6, 3 },
        [](QPainter& painter, const QSize& size) { painter.fillRect(QRect(QPoint(), size), Qt::red); });
    EXPECT_EQ(paints, 0);

    // The drawer runs on another thread through std::async, which is why paints is an atomic
    // counter.
    const QImage drawn = std::async(std::launch::async, draw).get();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(drawn.size(), QSize(6, 3));
    EXPECT_EQ(drawn.pixelColor(5, 2), QColor(4, 5, 6));
    EXPECT_EQ(Artwork::picture("Test_Drawer.png").pixelColor(5, 2), QColor(Qt::red));

    // An unregistered name gives an empty std::function, which tests as false.
    EXPECT_FALSE(Artwork::drawer("Test_No_Drawer.png"));
}

TEST(Artwork, AnUnknownNameGivesAVisiblePlaceholderAndOneLineOnStandardError)
{
    testing::internal::CaptureStderr();
    QImage image;
    QPixmap pixmap;
    // The same missing name is asked for three times, and the check below expects exactly one
    // line, so the report is made once per name, not once per request.
    EXPECT_NO_THROW({
        image = Artwork::picture("Missing_Knob.png");
        Artwork::picture("Missing_Knob.png");
        pixmap = Artwork::pixmap("Missing_Knob.png");
    });
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, "as1-editor: artwork \"Missing_Knob.png\" is shown as a placeholder: it is not registered\n");
    EXPECT_FALSE(Artwork::isRegistered("Missing_Knob.png"));
    EXPECT_FALSE(Artwork::size("Missing_Knob.png").isValid());
    EXPECT_EQ(image.size(), Artwork::kPlaceholderSize);
    EXPECT_EQ(pixmap.size(), Artwork::kPlaceholderSize);
    // (255,0,255) is the placeholder colour the test expects at (2,1).
    EXPECT_EQ(image.pixelColor(2, 1), QColor(255, 0, 255));
}

TEST(Artwork, ALaterRegistrationReplacesThePlaceholderAndAnEarlierPicture)
{
    testing::internal::CaptureStderr();
    // The name is asked for while still unregistered, so it starts as a placeholder, and its
    // message is swallowed by the capture.
    Artwork::picture("di1_back.bmp");
    Artwork::registerPicture(
        "di1_back.bmp", { 8, 8 }, [](QPainter& p, const QSize& s) { p.fillRect(QRect(QPoint(), s), Qt::red); });
    EXPECT_EQ(Artwork::picture("di1_back.bmp").pixelColor(1, 1), QColor(Qt::red));

    Artwork::registerPicture(
        "di1_back.bmp", { 4, 4 }, [](QPainter& p, const QSize& s) { p.fillRect(QRect(QPoint(), s), Qt::blue); });
    // The second registration replaces both the size and the cached picture, giving 4 by 4 blue
    // instead of 8 by 8 red.
    EXPECT_EQ(Artwork::picture("di1_back.bmp").size(), QSize(4, 4));
    EXPECT_EQ(Artwork::pixmap("di1_back.bmp").toImage().pixelColor(1, 1), QColor(Qt::blue));

    // A picture without a size cannot be drawn: refused, and the name stays
    // a placeholder.
    Artwork::registerPicture("Top_Ver.png", { 0, 10 }, [](QPainter&, const QSize&) {});
    EXPECT_FALSE(Artwork::isRegistered("Top_Ver.png"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Top_Ver.png\" was ignored: it was registered without a size"), std::string::npos);
}

TEST(Artwork, APictureMayBeComposedOfOtherPictures)
{
    Artwork::registerPicture(
        "Lamp_On.png", { 4, 4 }, [](QPainter& p, const QSize& s) { p.fillRect(QRect(QPoint(), s), Qt::green); });
    Artwork::registerPicture(
        "Panel.png", { 8, 4 }, [](QPainter& p, const QSize&) { p.drawImage(4, 0, Artwork::picture("Lamp_On.png")); });
    const QImage panel = Artwork::picture("Panel.png");
    // The lamp is drawn at x 4, so (5,1) is green while (1,1), left of it, stays transparent.
    EXPECT_EQ(panel.pixelColor(5, 1), QColor(Qt::green));
    EXPECT_EQ(panel.pixelColor(1, 1).alpha(), 0);
}
