/*
 * Builds the Phantom Banks panel from fixed design rectangles and ties it to the shared collection
 * in FileH::PhC. SwitchPhan swaps the bank list and the factory list: it hides one and moves it
 * far off to the left, moves the other below the "Banks:" label, and stores the view flag in the
 * collection. ResizeMe stacks the labels and lists by row height. A status message stays until the
 * one-shot timer clears it. Event_Open should run once the collection exists, because it hands the
 * models over to be filled before the phantom view is shown.
 */
#include "phantom/Phantom_control.h"

#include "base/FileH.h"
#include "base/widgets/Appearance.h"
#include "library/core/BankNames.h"
#include "phantom/PhantomBankListClass.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomProgListClass.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "shell/OneShotTimer.h"
#include "widgets/ZubBut.h"

#include <QLabel>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Rectangles are x, y, width and height in panel coordinates.
constexpr QRect kPhantomButton { 8, 3, 120, 18 };
constexpr QRect kFactoryButton { 132, 3, 120, 18 };
constexpr QRect kEditButton { 414, 3, 41, 18 };
constexpr QRect kStat { 10, 25, 543, 16 };
constexpr QRect kLabelB { 10, 50, 106, 20 };
constexpr QRect kLabelP { 10, 176, 106, 20 };
constexpr int kStatPixels = 11;
constexpr int kLabelPixels = 12;

// Changes only the label's text colour in its own palette.
void colour(QLabel& label, QRgb text)
{
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(text));
    label.setPalette(colours);
}

// The style and caption are applied later, when OpenMe runs, not at creation. The caption is
// captured by value for that call.
ZubBut* button(QWidget* parent, QRect box, const QString& caption, std::function<void()> changed)
{
    auto* made = new ZubBut(parent);
    made->setBounds(box.x(), box.y(), box.width(), box.height());
    made->OpenMe = [made, caption] {
        made->SetMe(QString(), ZubBut::kRaiseChanged, ZubBut::kStyleSilver18);
        made->SetCaption(caption);
    };
    made->Changed = std::move(changed);
    return made;
}

PhantomClass* collection()
{
    return FileH::PhC.get();
}

} // namespace

Phantom_control::Phantom_control(
    std::shared_ptr<PhantomListModel> bankList, std::shared_ptr<PhantomListModel> programList, QWidget* parent)
    : QWidget(parent)
    , bankRows_(bankList ? std::move(bankList) : std::make_shared<PhantomListModel>(false))
    , programRows_(programList ? std::move(programList) : std::make_shared<PhantomListModel>(true))
    , factoryRows_(std::make_shared<PhantomListModel>(false))
{
    resize(kDesignWidth, kDesignHeight);
    butPhantomBanks_ = button(this, kPhantomButton, QStringLiteral("PHANTOM BANKS"), [this] { SwitchPhan(true); });
    butFactory_ = button(this, kFactoryButton, QStringLiteral("FACTORY BANKS"), [this] { SwitchPhan(false); });
    // A button opens with its state off: the view is marked again then.
    for (ZubBut* view : { butPhantomBanks_, butFactory_ }) {
        // Wraps the earlier OpenMe in a copy, because its setup resets the button's state;
        // markView runs after it to light the current view again.
        view->OpenMe = [this, setUp = view->OpenMe] {
            setUp();
            markView();
        };
    }
    butEdit_ = button(this, kEditButton, QStringLiteral("EDIT"), [] {
        if (PhantomClass* phantom = collection())
            phantom->Send_and_edit();
    });
    butEdit_->setToolTip(QStringLiteral("Edit Current Program"));

    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setGeometry(kStat);
    stat_->setFont(PixelFont::system(kStatPixels));
    stat_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colour(*stat_, kStatText);
    labelB_ = new QLabel(QStringLiteral("Banks:"), this);
    labelB_->setGeometry(kLabelB);
    labelB_->setFont(PixelFont::system(kLabelPixels));
    colour(*labelB_, kLabelText);
    labelP_ = new QLabel(QStringLiteral("Programs:"), this);
    labelP_->setGeometry(kLabelP);
    labelP_->setFont(PixelFont::system(kLabelPixels));
    colour(*labelP_, kLabelText);

    comboBank_ = new PhantomBankListClass(this);
    // The height given here is replaced by ResizeMe.
    comboBank_->setGeometry(kListLeft, 64, kListWidth, 106);
    comboBank_->showList(bankRows_);
    facList_ = new PhantomBankListClass(this);
    // Starts hidden and far off to the left until the factory view is shown.
    facList_->setGeometry(kAwayLeft, -115, kListWidth, 106);
    facList_->hide();
    comboProg_ = new PhantomProgListClass(this);
    comboProg_->setGeometry(kListLeft, 203, kListWidth, 254);
    comboProg_->showList(programRows_);
    comboProg_->updateStatus = [this](const QString& message) { Combo_Prog_updateStatus(message); };
    // Forwards to the owner's callbacks and gives 0 when they are not set.
    comboProg_->GetParentleft = [this] { return getParentLeft ? getParentLeft() : 0; };
    comboProg_->GetParenttop = [this] { return getParentTop ? getParentTop() : 0; };

    timerStat_ = new OneShotTimer(
        "phantom status", kStatusMs, [this] { TimerStat_Action(); }, this);
    // The factory rows are filled here, at construction.
    FacList_Open();
}

Phantom_control::~Phantom_control()
{
    // The model is shared through factoryRows(), so this drops the callback that captures this
    // panel before the panel goes away.
    factoryRows_->selectionChanged = nullptr;
}

void Phantom_control::FacList_Open()
{
    factoryRows_->clear();
    // One row per factory bank, with an empty first cell. The name index is offset by
    // kFactoryBanks: row 0 names index 5 and row 4 names index 9.
    for (int bank = 0; bank < kFactoryBanks; ++bank)
        factoryRows_->addRow(
            { std::string(), "Factory Bank " + NewLibrary_Module::Bank_Name_Buttons(bank + kFactoryBanks) });
    facList_->showList(factoryRows_);
    factoryRows_->selectionChanged = [this] { FacList_Change(); };
}

void Phantom_control::FacList_Change()
{
    if (PhantomClass* phantom = collection())
        phantom->Change_FactoryList(factoryRows_->selectedIndex());
    comboProg_->refresh();
}

void Phantom_control::Event_Open()
{
    if (PhantomClass* phantom = collection())
        phantom->populate(bankRows_, programRows_);
    SwitchPhan(true);
    ResizeMe();
}

void Phantom_control::SwitchPhan(bool phantom)
{
    PhantomClass* owner = collection();
    if (owner)
        owner->ACTIVE = phantom;
    // The program list's x is reset first because both bank lists take their x from it.
    comboProg_->move(kListLeft, comboProg_->y());
    const int listTop = labelB_->y() + labelB_->height();
    if (phantom) {
        facList_->hide();
        facList_->move(kAwayLeft, facList_->y());
        comboBank_->move(comboProg_->x(), listTop);
        comboBank_->show();
        if (owner)
            owner->Select_Bank();
    } else {
        comboBank_->hide();
        comboBank_->move(kAwayLeft, comboBank_->y());
        facList_->move(comboProg_->x(), listTop);
        facList_->show();
        // The highlight, the programs shown and the export's suggested name
        // all name the first factory bank.
        factoryRows_->select(0);
        if (owner)
            owner->Change_FactoryList(0);
    }
    comboProg_->show();
    markView();
    comboBank_->refresh();
    facList_->refresh();
    comboProg_->refresh();
    if (Switch_Panels)
        Switch_Panels();
    ResizeMe();
}

void Phantom_control::markView()
{
    const PhantomClass* owner = collection();
    // Without a collection, the phantom view counts as the one shown.
    const bool phantom = owner == nullptr || owner->ACTIVE;
    for (ZubBut* view : { butPhantomBanks_, butFactory_ })
        view->SetValue((view == butPhantomBanks_) == phantom, kViewShown, kViewShownCaption);
}

void Phantom_control::ResizeMe()
{
    constexpr int row = PhantomListView::kRowHeight;
    labelB_->move(labelB_->x(), kLabelBTop);
    const int bankTop = labelB_->y() + labelB_->height();
    // With row height r, the bank lists are 4r + 2 tall. Since both labels are 20 high, the
    // program list then starts at 50 + 20 + 4r + 2 + 20 = 4r + 92.
    const int bankHeight = kBankRows * row + 2;
    comboBank_->setGeometry(comboBank_->x(), bankTop, comboBank_->width(), bankHeight);
    facList_->setGeometry(facList_->x(), bankTop, facList_->width(), bankHeight);
    labelP_->move(labelP_->x(), bankTop + bankHeight);
    const int programTop = labelP_->y() + labelP_->height();
    // Truncates toward zero, so a partial row is dropped. At the design height of 476 this gives
    // trunc((378 − 4r) / r) rows.
    const int rows = static_cast<int>(std::trunc(static_cast<double>(height() - programTop - kBottomGap) / row));
    // A panel too low for any row leaves the program list without height.
    const int programHeight = rows < 0 ? 0 : rows * row + 2;
    comboProg_->setGeometry(comboProg_->x(), programTop, comboProg_->width(), programHeight);
}

void Phantom_control::Combo_Prog_updateStatus(const QString& message)
{
    // The timer is started again for each message, before the text is shown.
    timerStat_->start();
    stat_->setText(message);
}

void Phantom_control::TimerStat_Action()
{
    stat_->setText(QString());
}

void Phantom_control::paintEvent(QPaintEvent*)
{
    // In a dark appearance nothing is filled, so the widget's own background shows.
    if (Appearance::isDark(palette()))
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
}

void Phantom_control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Lays out again only after the base class has handled the resize.
    HandlerGuard::run("phantom panel resize", [this] { ResizeMe(); });
}
