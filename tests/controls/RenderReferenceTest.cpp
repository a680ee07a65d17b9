#include "TestPictures.h"
#include "VoicePageTestFixture.h"

#include "InstrumentContents.h"
#include "controls/EditACon.h"
#include "controls/Group_Class.h"
#include "controls/TopFrame.h"
#include "model/Declaration_Module.h"
#include "model/DescriptorValues.h"
#include "model/ParameterTable.h"
#include "model/SequencerOnOff.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdlib>
#include <functional>

namespace {

// The editor's pictures must stay the same, pixel for pixel, whatever is
// done to draw them faster. Each case shows one program on the whole editor
// surface (the top frame and the voice page as the main window holds them,
// every group panel with a size; the distortion group has none) and on the
// sequence length below it, and compares the whole with a render stored in
// tests/data.
//
// With AS1_WRITE_RENDER_REFERENCES=1 the renders are stored instead; only
// do that on code whose pictures are known to be right.

constexpr QRgb kWindowColour = 0x202124;
constexpr QSize kWindowSize { 1154, 746 };
// Below the window: the sequence length, which shows what lies behind it.
constexpr int kStripHeight = 40;
constexpr QPoint kSequenceLengthAt { 20, 756 };

QString referenceFolder()
{
    return QDir(QStringLiteral(AS1_TEST_DATA_DIR)).filePath(QStringLiteral("renders"));
}

bool writingReferences()
{
    const char* flag = std::getenv("AS1_WRITE_RENDER_REFERENCES");
    return flag && std::string(flag) == "1";
}

TZ_program::Image eachByte(const std::function<std::int64_t(const ParameterDescriptor&)>& pick)
{
    TZ_program::Image image = Declaration_Module::EVL_EDIT.image();
    for (std::size_t k = 0; k < image.size(); ++k) {
        image[k] = static_cast<std::uint8_t>(pick(Vozavor_DI1_Module::descriptorAt(static_cast<std::int64_t>(k))));
    }
    return image;
}

struct ProgramCase {
    const char* name;
    std::function<TZ_program::Image()> image;
    bool sequencerRunning;
};

const ProgramCase kPrograms[] = {
    { "default-program", [] { return Declaration_Module::EVL_EDIT.image(); }, false },
    { "all-minimum", [] { return eachByte([](const ParameterDescriptor& d) { return d.Min; }); }, false },
    { "all-maximum", [] { return eachByte([](const ParameterDescriptor& d) { return d.Max; }); }, true },
    { "instrument-first-program",
        [] {
            const InstrumentContents::Bytes bytes = InstrumentContents::slotImage(0, 0);
            return TZ_program::Image(bytes.begin(), bytes.end());
        },
        false },
};

void PrintTo(const ProgramCase& program, std::ostream* out)
{
    *out << program.name;
}

class RenderReference : public VoicePageTest, public ::testing::WithParamInterface<ProgramCase> { };

QImage renderEditor(QWidget& host)
{
    QImage shot(host.width(), host.height(), QImage::Format_RGB32);
    shot.fill(QColor::fromRgb(kWindowColour));
    QPainter p(&shot);
    host.render(&p);
    return shot;
}

} // namespace

TEST_P(RenderReference, EditorSurfaceLooksAsStored)
{
    const ProgramCase& program = GetParam();
    host->resize(kWindowSize.width(), kWindowSize.height() + kStripHeight);
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kWindowColour));
    host->setPalette(palette);

    TopFrame& frame = openTopFrame();
    const QRect frameBounds = TopFrame::boundsInWindow(20, 1114, kWindowSize.width());
    frame.setBounds(frameBounds.x(), frameBounds.y(), frameBounds.width(), frameBounds.height());
    Group_Class sequenceLength(EditorPanelsSurface::kSequenceLengthPanel, host.get());
    sequenceLength.open();
    surface.attachPanel(EditorPanelsSurface::kSequenceLengthPanel, &sequenceLength);
    sequenceLength.setPosition(kSequenceLengthAt.x(), kSequenceLengthAt.y());
    sequenceLength.ShowMe();
    voice().ArrangeMe(0);
    host->show();

    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit.SetData(program.image());
    edit.SetNameA(program.name);
    Vozavor_DI1_Module::Set_Sequencer_OnOff(program.sequencerRunning ? 1 : 0, false);
    edit.Display_Sound();
    edit.Display_SeqLength();
    QApplication::processEvents();

    const QImage shot = renderEditor(*host);
    const QString file = QDir(referenceFolder()).filePath(QString::fromLatin1(program.name) + ".png");
    if (writingReferences()) {
        QDir().mkpath(referenceFolder());
        ASSERT_TRUE(shot.save(file));
        return;
    }
    const QImage stored = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stored.isNull()) << "no stored render " << file.toStdString();
    ASSERT_EQ(stored.size(), shot.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != stored.pixel(x, y)) {
                if (differing++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
    }
    if (differing > 0) {
        TestPictures::save(shot, QStringLiteral("render-differs-") + program.name);
    }
    EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y() << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, RenderReference, ::testing::ValuesIn(kPrograms), [](const ::testing::TestParamInfo<ProgramCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '-') {
                c = '_';
            }
        }
        return name;
    });
