// The librarian's category box with an owner that answers from a table and
// records the events the box raises.
#include "librarian/CatBox_Class.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ProgramDragData.h"

#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Grabbed RGB32 images report pixels with full alpha, so expected colours are ORed with this mask.
constexpr QRgb kOpaque = 0xFF000000u;

// Each hook the box calls is bound to a field here, and every event the box raises is appended to
// events as text, so their order can be checked.
struct Owner {
    std::int64_t current = 3;
    QString caption = QStringLiteral("Pads");
    QString count = QStringLiteral("7");
    QRgb back = 0x35363A;
    std::vector<std::string> events;

    void attach(CatBox_Class& box)
    {
        box.GetCaption = [this] { return caption; };
        box.getNumOfItems = [this] { return count; };
        box.getBackColor = [this] { return back; };
        box.getCurCat = [this] { return current; };
        box.MouseDown_Name = [this] { events.push_back("MouseDown_Name"); };
        box.MouseDown_NUM = [this] { events.push_back("MouseDown_NUM"); };
        box.PopUp_Name = [this](int x, int y) { events.push_back(point("PopUp_Name", x, y)); };
        box.PopUp_Num = [this](int x, int y) { events.push_back(point("PopUp_Num", x, y)); };
        box.Notify = [this](const QString& text) { events.push_back("Notify(" + text.toStdString() + ")"); };
        box.MouseEnterCnt = [this] { events.push_back("MouseEnterCnt"); };
    }
    static std::string point(const char* name, int x, int y)
    {
        return std::string(name) + "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
};

std::unique_ptr<CatBox_Class> openBox(std::int64_t index)
{
    // Whatever width is asked for, open gives the box its own size of 210 by 20, as the first test
    // shows.
    auto box = std::make_unique<CatBox_Class>();
    box->Index = index;
    box->resize(60, CatBox_Class::kHeight);
    box->open();
    return box;
}

QImage grab(CatBox_Class& box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box painted straight from its description.
QImage reference(bool selected, QRgb back, QRgb nameColour, const QString& name, const QString& count)
{
    // The name area is 170 pixels wide with a one-pixel frame, and the count area is the 40 pixels
    // after it in the owner's colour; a count 24 pixels wide starts at 170 + (40 - 24) / 2 = 178.
    QImage image(210, 20, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 170, 20, QColor::fromRgb(selected ? 0x0078D7 : 0x000000));
    p.setPen(QColor::fromRgb(selected ? 0x000000 : 0x2C2C2C));
    p.drawRect(0, 0, 169, 19);
    p.fillRect(170, 0, 40, 20, QColor::fromRgb(back));
    const QFont font = PixelFont::system(12);
    p.setFont(font);
    p.setPen(QColor::fromRgb(nameColour));
    PixelFont::drawAtBaseline(p, 6, 14, name);
    p.setPen(Qt::white);
    PixelFont::drawAtBaseline(p, 170 + (40 - PixelFont::textWidth(font, count)) / 2, 14, count);
    return image;
}

bool same(const QImage& a, const QImage& b)
{
    // Both sides are converted to RGB32, so the format the grab happens to use does not decide
    // equality.
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(CatBox, OpensAtItsSizeAndDrawsFromItsOwner)
{
    Owner owner;
    // Box 3 is drawn selected because its Index equals the owner's current category; box 4 draws
    // the same texts unselected.
    auto current = openBox(3);
    auto other = openBox(4);
    EXPECT_EQ(current->size(), QSize(210, 20));
    EXPECT_EQ(current->BackG.size(), QSize(210, 20));
    owner.attach(*current);
    owner.attach(*other);

    EXPECT_TRUE(same(grab(*current), reference(true, owner.back, 0xFFFFFF, "Pads", "7")));
    EXPECT_TRUE(same(grab(*other), reference(false, owner.back, 0xFFFFFF, "Pads", "7")));

    // Hovered: the name lights; leaving puts it back and clears the notice.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(current.get(), &enter);
    EXPECT_EQ(current->textcolor, 0xFFE9D2u);
    EXPECT_TRUE(same(grab(*current), reference(true, owner.back, 0xFFE9D2, "Pads", "7")));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(current.get(), &leave);
    EXPECT_EQ(current->textcolor, 0xFFFFFFu);
    EXPECT_EQ(owner.events, (std::vector<std::string> { "MouseEnterCnt", "Notify()" }));

    // A count wider than the count area starts left of it.
    owner.count = QStringLiteral("100000000");
    const QImage wide = grab(*other);
    EXPECT_TRUE(same(wide, reference(false, owner.back, 0xFFFFFF, "Pads", owner.count)));
    EXPECT_LT(PixelFont::centredX(40, PixelFont::system(12), owner.count), 0);

    // The current category is asked afresh at each drawing.
    owner.current = 4;
    EXPECT_EQ(grab(*other).pixel(100, 10), kOpaque | 0x0078D7);
    EXPECT_EQ(grab(*current).pixel(100, 10), kOpaque | 0x000000);
}

TEST(CatBox, WithoutAnOwnerBoxZeroIsSelectedAndEverythingElseEmpty)
{
    // Without hooks, box 0 counts as selected and every caption and count is empty.
    auto first = openBox(0);
    auto second = openBox(1);
    EXPECT_TRUE(same(grab(*first), reference(true, 0x000000, 0xFFFFFF, "", "")));
    EXPECT_TRUE(same(grab(*second), reference(false, 0x000000, 0xFFFFFF, "", "")));
    // Events with no handler do nothing.
    QTest::mouseClick(first.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QTest::mouseClick(first.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 10));
}

TEST(CatBox, ClicksReportTheirAreaInOrder)
{
    // x = 169 is still the name area and fires both handlers, while x = 170 is the count's first
    // column; right clicks pass their press point on.
    const struct {
        Qt::MouseButton button;
        int x;
        std::vector<std::string> events;
    } cases[] = {
        { Qt::LeftButton, 120, { "MouseDown_Name", "MouseDown_NUM" } },
        { Qt::LeftButton, 169, { "MouseDown_Name", "MouseDown_NUM" } },
        { Qt::LeftButton, 190, { "MouseDown_NUM" } },
        { Qt::LeftButton, 170, { "MouseDown_NUM" } },
        { Qt::RightButton, 120, { "PopUp_Name(120, 7)", "PopUp_Num(120, 7)" } },
        { Qt::RightButton, 190, { "PopUp_Num(190, 7)" } },
    };
    for (const auto& c : cases) {
        Owner owner;
        auto box = openBox(2);
        owner.attach(*box);
        QTest::mousePress(box.get(), c.button, Qt::NoModifier, QPoint(c.x, 7));
        QTest::mouseRelease(box.get(), c.button, Qt::NoModifier, QPoint(c.x, 7));
        EXPECT_EQ(owner.events, c.events) << c.x;
    }
    // A box without an owner reports that it showed no menu.
    EXPECT_FALSE(openBox(0)->PopUp(1, 1));
}

TEST(CatBox, TakesProgramDragsOnlyAndHandsTheDropOn)
{
    Owner owner;
    auto box = openBox(5);
    owner.attach(*box);
    std::vector<QString> dropped;
    box->DropObject = [&](const QString& tag) { dropped.push_back(tag); };
    EXPECT_TRUE(box->acceptDrops());

    // Only program-tag data from this application is taken; plain text holding the same word is
    // refused, and so is the same data from elsewhere.
    std::unique_ptr<QMimeData> program(ProgramDragData::make(ProgramDragData::kProgramTag));
    QMimeData text;
    text.setText(QStringLiteral("Obj_Program"));

    EXPECT_FALSE(box->DragEnter(&text, false));
    EXPECT_FALSE(box->DragEnter(program.get(), false)); // from another application
    EXPECT_TRUE(owner.events.empty());
    EXPECT_TRUE(box->DragEnter(program.get(), true));
    box->DragExit();
    EXPECT_EQ(owner.events, (std::vector<std::string> { "Notify(Drag to )", "Notify()" }));

    // Drop follows the same rule: only the program drag reaches DropObject, and it passes on its
    // tag.
    box->Drop(&text, false);
    box->Drop(program.get(), true);
    EXPECT_EQ(dropped, (std::vector<QString> { "Obj_Program" }));
}
