/*
 * Checks that each control's Qt::WA_OpaquePaintEvent flag matches what the test expects, and that
 * every control setting it paints each pixel opaque. The single test starts the editor and walks a
 * table of cases in order. Each case's lambda either opens a page or window through a menu command
 * or makes controls itself, then returns the widgets to check. paintsEveryPixel renders one widget
 * alone over a translucent fill and counts pixels left below full opacity. every gathers widgets
 * of one class from all top-level windows, and DrawnControls keeps controls made by a case alive
 * until the test ends.
 */
#include "MainWindowRenderFixture.h"

#include "app/CreditClass.h"
#include "controls/Group_Class.h"
#include "controls/OLEDClass.h"
#include "controls/Wood_Class.h"
#include "editor/EditXWindow.h"
#include "generators/engine/controls/GroupPrgClass.h"
#include "generators/windows/PatchMakerWindow.h"
#include "globals/Glob_Con.h"
#include "librarian/CatBox_Class.h"
#include "librarian/P_BANK.h"
#include "library/BankLista_cont.h"
#include "library/CatBankCont.h"
#include "library/PRBK_cont.h"
#include "performance/PadControl.h"
#include "sequencer/NoteVelCntr.h"
#include "sequencer/SeqEditCon.h"
#include "sequencer/SqS_CapVel_Control.h"
#include "sequencer/SqS_Hor_Control.h"
#include "sequencer/SqS_StepStrip.h"
#include "sequencer/SqS_Surface_Control.h"
#include "sequencer/SqS_Velocity_Control.h"
#include "sequencer/SqS_Ver_Control.h"
#include "templates/TemplateWindow.h"
#include "widgets/ArrowButton.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/MChannelClass.h"

#include <QApplication>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// What the platform does with a control that declares it covers its area
// (Qt::WA_OpaquePaintEvent): nothing is painted under it, so a pixel its
// paint leaves untouched shows whatever the window's buffer held before.
// The control is painted here alone, without any background, onto a
// picture filled first with magenta a quarter opaque. A control that covers
// its area paints every pixel opaque, so no pixel it painted can be that
// colour: a pixel left below full opacity was left untouched (it is still
// exactly that colour) or only blended over.
const QColor kBeforePainting(255, 0, 255, 64);

::testing::AssertionResult paintsEveryPixel(QWidget& control)
{
    // A control with no width or height leaves nothing to check, so it is reported as a failure
    // rather than passing trivially.
    if (control.width() <= 0 || control.height() <= 0) {
        return ::testing::AssertionFailure() << "the control has no area";
    }
    QImage picture(control.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(kBeforePainting);
    // The fill is read back as the picture stores it in its premultiplied format. Later reads are
    // then compared like with like, not against the QColor.
    const QRgb before = picture.pixel(0, 0);
    // The empty region renders the whole widget. With no flags, neither the window background nor
    // child widgets are drawn, so only the control's own paint reaches the picture.
    control.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());

    int untouched = 0;
    int blended = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A fully opaque pixel counts as covered whatever its colour.
            if (qAlpha(pixel) == 255) {
                continue;
            }
            // A pixel still equal to the fill was never touched. Any other translucent pixel was
            // painted but only blended.
            ++(pixel == before ? untouched : blended);
            // Keeps the first failing pixel in row order, for the message.
            if (first.x() < 0) {
                first = QPoint(x, y);
            }
        }
    }
    if (untouched == 0 && blended == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << untouched << " pixels left unpainted and " << blended
                                         << " painted less than opaque, the first at (" << first.x() << ", "
                                         << first.y() << ") of " << control.width() << "x" << control.height();
}

// Every control of that class in the open windows, only the shown ones
// unless asked otherwise, and only those `wanted` accepts.
template <class Control>
std::vector<QWidget*> every(bool shownOnly = true, const std::function<bool(const Control&)>& wanted = {})
{
    std::vector<QWidget*> found;
    const auto take = [&](QWidget* widget) {
        // The match is by dynamic_cast, so subclasses of Control are collected too.
        const auto* control = dynamic_cast<Control*>(widget);
        // An empty wanted function means no extra filter.
        if (control && (!shownOnly || widget->isVisible()) && (!wanted || wanted(*control))) {
            found.push_back(widget);
        }
    };
    // Each top-level window is tested itself as well as all its descendants, since findChildren
    // searches recursively.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        take(window);
        for (QWidget* child : window->findChildren<QWidget*>()) {
            take(child);
        }
    }
    return found;
}

class DrawnControls : public MainWindowRender {
public:
    using MainWindowRender::prompts;

    // A control made for the test alone, kept until the test ends.
    template <class Control, class... Arguments> Control& make(Arguments&&... arguments)
    {
        // made_ owns the control, so the widget is destroyed with the fixture, after every case
        // has used it.
        auto control = std::make_unique<Control>(std::forward<Arguments>(arguments)...);
        Control& made = *control;
        made_.push_back(std::move(control));
        return made;
    }

    // The page or window the command shows, with its paints delivered.
    void show(const char16_t* command)
    {
        // Runs the menu command on the editor window. Sending posted events and then processing
        // pending ones makes the layouts and paints the command queued happen before controls are
        // collected.
        choose(EditX(), command);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    std::vector<std::unique_ptr<QWidget>> made_;
};

bool withArtwork(const Group_Class& panel)
{
    // The sequence length panel is left out here because its own case expects it not to declare
    // cover.
    return panel.GroupType != Group_Class::kSequenceLengthGroup;
}

TEST_F(DrawnControls, PaintEveryPixelOfTheAreaTheyDeclareTheyCover)
{
    // The editor must be running with its menus ready, because most cases open pages through it.
    startEditorAndWaitForTheMenus();

    struct Case {
        std::string what;
        // Brings the controls into the state and gives them.
        std::function<std::vector<QWidget*>(DrawnControls&)> controls;
        // The value the control's opaque-paint flag must have.
        bool covers;
    };
    // Cases share one editor and run in order, and some rely on that. The sequence length case and
    // the program display on the patch maker open nothing; they find controls shown by the cases
    // before them.
    const Case cases[] = {
        // The main window's frame.
        { "the program display on the main window", [](DrawnControls&) { return every<OLEDClass>(); }, false },
        { "the side panels", [](DrawnControls&) { return every<Wood_Class>(); }, true },
        { "a side panel taller than its picture",
            [](DrawnControls& t) {
                auto& panel = t.make<Wood_Class>();
                // Far taller than the panel's picture, to check the area below the picture is
                // still painted.
                panel.resize(Wood_Class::kLayoutWidth, 2600);
                return std::vector<QWidget*> { &panel };
            },
            true },
        { "the group panels of the top frame and the voice page",
            [](DrawnControls& t) {
                t.show(u"ParametersOscillators");
                return every<Group_Class>(true, withArtwork);
            },
            true },
        { "the banks page",
            [](DrawnControls& t) {
                t.show(u"ParametersProgramBanks");
                std::vector<QWidget*> controls = every<PRBK_cont>();
                for (QWidget* c : every<BankLista_cont>())
                    controls.push_back(c);
                // Hidden ones are included as well (shownOnly false).
                for (QWidget* c : every<CatBankCont>(false))
                    controls.push_back(c);
                return controls;
            },
            true },
        { "the sequencer page and its grid, ruler, note list, scale and strips",
            [](DrawnControls& t) {
                t.show(u"ParametersSequencer");
                std::vector<QWidget*> controls;
                // Each every<> call yields its own list; the lists are appended one after another.
                for (const auto& found : { every<SeqEditCon>(), every<SqS_Surface_Control>(), every<SqS_Hor_Control>(),
                         every<SqS_Ver_Control>(), every<NoteVelCntr>(), every<SqS_StepStrip>() }) {
                    controls.insert(controls.end(), found.begin(), found.end());
                }
                return controls;
            },
            true },
        { "the sequence length panel",
            [](DrawnControls&) {
                // Shown sequence length panels only, which the sequencer page opened two cases
                // earlier supplies.
                return every<Group_Class>(
                    true, [](const Group_Class& p) { return p.GroupType == Group_Class::kSequenceLengthGroup; });
            },
            false },
        { "the global page",
            [](DrawnControls& t) {
                t.show(u"mueMainSet");
                // Leaving the page reminds the user to apply its changes on
                // the instrument.
                t.prompts.expectCheckBoxNotice(false);
                return every<Glob_Con>();
            },
            true },
        { "the genetics page's arrow and pad",
            [](DrawnControls& t) {
                t.show(u"OptionsProgramGenetics");
                // The arrow shows once there is offspring.
                std::vector<QWidget*> controls = every<ArrowButton>(false);
                for (QWidget* pad : every<PadControl>())
                    controls.push_back(&static_cast<PadControl*>(pad)->P_A_D());
                return controls;
            },
            true },
        { "the morpher page's pad",
            [](DrawnControls& t) {
                t.show(u"OptionsMorpher");
                std::vector<QWidget*> controls;
                for (QWidget* pad : every<PadControl>())
                    controls.push_back(&static_cast<PadControl*>(pad)->P_A_D());
                return controls;
            },
            true },
        // The sequencer's controls where the window is wider or taller than
        // 64 steps and 128 notes, and just as wide and tall.
        { "the note grid as large as all steps and notes",
            [](DrawnControls& t) {
                auto& grid = t.make<SqS_Surface_Control>();
                grid.open();
                // Sized to exactly the full grid of steps and notes, so each control's picture
                // should reach every edge.
                grid.ResizeMe(SqS_Surface_Control::kSurfaceWidth, SqS_Surface_Control::kSurfaceHeight);
                auto& ruler = t.make<SqS_Hor_Control>();
                ruler.open();
                ruler.resize(ruler.width(), SqS_Hor_Control::kHeight);
                ruler.ResizeMe(SqS_Surface_Control::kSurfaceWidth);
                auto& list = t.make<SqS_Ver_Control>();
                list.open();
                list.ResizeMe(60, SqS_Surface_Control::kSurfaceHeight);
                auto& strip = t.make<SqS_Velocity_Control>();
                // The strip is sized before it is opened and painted, so its first picture already
                // has this size.
                strip.resize(SqS_StepStrip::kStripWidth, 127);
                strip.open();
                strip.PaintMe();
                return std::vector<QWidget*> { &grid, &ruler, &list, &strip };
            },
            true },
        { "the note grid past the last step",
            [](DrawnControls& t) {
                auto& grid = t.make<SqS_Surface_Control>();
                grid.open();
                // Thirty pixels wider than all steps. Past the last step nothing is drawn, so the
                // grid, ruler and strip are expected not to declare cover.
                grid.ResizeMe(SqS_Surface_Control::kSurfaceWidth + 30, 400);
                auto& ruler = t.make<SqS_Hor_Control>();
                ruler.open();
                ruler.resize(ruler.width(), SqS_Hor_Control::kHeight);
                ruler.ResizeMe(SqS_Surface_Control::kSurfaceWidth + 30);
                auto& strip = t.make<SqS_CapVel_Control>();
                strip.resize(SqS_StepStrip::kStripWidth + 30, 20);
                strip.open();
                strip.PaintMe();
                return std::vector<QWidget*> { &grid, &ruler, &strip };
            },
            false },
        { "the note grid past the lowest note",
            [](DrawnControls& t) {
                auto& grid = t.make<SqS_Surface_Control>();
                grid.open();
                // Ten pixels taller than all notes, for the same reason along the other axis.
                grid.ResizeMe(600, SqS_Surface_Control::kSurfaceHeight + 10);
                auto& list = t.make<SqS_Ver_Control>();
                list.open();
                list.ResizeMe(60, SqS_Surface_Control::kSurfaceHeight + 10);
                return std::vector<QWidget*> { &grid, &list };
            },
            false },
        // The windows.
        { "the patch maker and its selectors",
            [](DrawnControls& t) {
                t.show(u"SoundGeneratorsPatchMaker");
                std::vector<QWidget*> controls = every<PatchMakerWindow>();
                for (QWidget* c : every<GroupPrgClass>())
                    controls.push_back(c);
                return controls;
            },
            true },
        { "the program display on the patch maker", [](DrawnControls&) { return every<OLEDClass>(); }, false },
        { "the librarian, its category boxes, arrows and switches",
            [](DrawnControls& t) {
                t.show(u"FileVov208BankManagerLibrarian");
                std::vector<QWidget*> controls;
                for (const auto& found :
                    { every<P_BANKWindow>(), every<CatBox_Class>(), every<ArrowButton>(), every<LedCheckClassLb>() }) {
                    controls.insert(controls.end(), found.begin(), found.end());
                }
                return controls;
            },
            true },
        { "the template windows",
            [](DrawnControls& t) {
                t.show(u"FileSequencerTemplates");
                t.show(u"FileArpTemplates");
                t.show(u"FileFilterTemplates");
                return every<TemplateWindow>();
            },
            true },
        { "the pad of the X-Y pad window",
            [](DrawnControls& t) {
                t.show(u"OptionsXYPad");
                std::vector<QWidget*> controls;
                // Pads whose window is the editor are left out, so only the X-Y pad window's own
                // pad is checked.
                for (QWidget* pad : every<PadControl>(true, [](const PadControl& p) { return p.window() != &EditX(); }))
                    controls.push_back(&static_cast<PadControl*>(pad)->P_A_D());
                return controls;
            },
            true },
        { "the MIDI window's channel selector",
            [](DrawnControls& t) {
                t.show(u"meuMIDISet");
                return every<MChannelClass>();
            },
            true },
        // Controls in states the windows above do not show.
        { "arrow buttons pressed and released, facing either way or neither",
            [](DrawnControls& t) {
                std::vector<QWidget*> controls;
                // Three facings: left, right and 7, a value that is neither. Each is made released
                // and pressed, giving six buttons.
                for (const int facing : { ArrowButton::kFacingLeft, ArrowButton::kFacingRight, 7 }) {
                    for (const bool pressed : { false, true }) {
                        auto& button = t.make<ArrowButton>();
                        button.resize(21, 31);
                        button.Facing = facing;
                        button.Arbdowm = pressed;
                        controls.push_back(&button);
                    }
                }
                return controls;
            },
            true },
        { "LED switches on and off, with and without a caption",
            [](DrawnControls& t) {
                std::vector<QWidget*> controls;
                for (const bool on : { false, true }) {
                    // Two states times two captions, one empty, give four switches.
                    for (const char* caption : { "", "Auto" }) {
                        auto& led = t.make<LedCheckClassLb>();
                        led.resize(80, 16);
                        led.Caption = QString::fromLatin1(caption);
                        led.SetValue(on);
                        controls.push_back(&led);
                    }
                }
                return controls;
            },
            true },
        { "the credits box before it is placed on the splash",
            [](DrawnControls& t) {
                // Only opened; InitCredit is never called, and this box is expected not to declare
                // cover.
                auto& box = t.make<CreditClass>(nullptr, [] { return QPoint(); });
                box.open();
                return std::vector<QWidget*> { &box };
            },
            false },
        { "the credits box placed on the splash, still and scrolling",
            [](DrawnControls& t) {
                const QPoint at(280, 20);
                // Both boxes get the same offset function and are placed at the same point, so the
                // FireImg calls are the only difference between them.
                auto& still = t.make<CreditClass>(nullptr, [at] { return -at; });
                still.open();
                still.InitCredit(at.x(), at.y());
                auto& scrolling = t.make<CreditClass>(nullptr, [at] { return -at; });
                scrolling.open();
                scrolling.InitCredit(at.x(), at.y());
                // Only the second box receives five FireImg calls.
                for (int frame = 0; frame < 5; ++frame)
                    scrolling.FireImg();
                return std::vector<QWidget*> { &still, &scrolling };
            },
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QWidget*> controls = c.controls(*this);
        // An empty list would let a case pass without checking anything, so the test stops there.
        ASSERT_FALSE(controls.empty()) << "no control found";
        for (QWidget* control : controls) {
            // The dynamic type names the concrete class on failure; the exact spelling depends on
            // the compiler.
            SCOPED_TRACE(typeid(*control).name());
            // Painting delivers the resize a hidden control still waits for,
            // which can change what it declares.
            const ::testing::AssertionResult painted = paintsEveryPixel(*control);
            const bool declares = control->testAttribute(Qt::WA_OpaquePaintEvent);
            EXPECT_EQ(declares, c.covers);
            // A control that does not declare cover is not required to paint every pixel. Only its
            // flag is checked.
            if (declares) {
                EXPECT_TRUE(painted);
            }
        }
    }
}

} // namespace
