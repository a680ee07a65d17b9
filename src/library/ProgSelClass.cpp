/*
 * Builds the Select Program panel: bank buttons with user banks on the top row and factory banks
 * below, a three-column program list, and OK. A bank button calls DisplayBank, which refills the
 * list from Declaration_Module::QVM_PROG. Selecting rows calls PrGrid_Change, which takes the
 * topmost selected row as cur_prog. Action then hands Item, the bank and the program to the
 * ProgramPickTargets entry chosen by TypeX. ShowMe must set the mode and slot before a choice can
 * reach a target; OK and a double click call hideWindow when it is set.
 */
#include "library/ProgSelClass.h"

#include "base/widgets/Declaration_Module_Helpers.h"
#include "library/ProgramPickTargets.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/NoSidewaysScroll.h"
#include "platform/widgets/PixelFont.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/Back_Module.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// Bank buttons are 49 wide on a 50 step. A button in column n stands at x = 6 + 50n, so column 3
// is at x 156.
constexpr int kButtonWidth = 49;
constexpr int kButtonHeight = 18;
constexpr int kButtonStep = 50;
constexpr int kButtonLeft = 6;
constexpr int kUserRowTop = 8;
constexpr int kFactoryRowTop = 28;
constexpr int kOkWidth = 64;
constexpr int kOkHeight = 18;
constexpr int kOkRight = 90; // OK's left, from the panel's right edge
constexpr int kOkBottom = 30; // OK's top, from the panel's bottom edge
constexpr int kOkRow = 40; // below the list
constexpr int kSideMargins = 10;
constexpr int kUnderBackground = 50; // the OK row has no background picture
// Widths for the No., Program and Category columns. kColumnColours gives their text colours in the
// same order.
constexpr std::array<int, 3> kColumnWidths { 60, 200, 200 };
constexpr std::array<QRgb, 3> kColumnColours { ProgSelClass::kPlaceColour, ProgSelClass::kNameColour,
    ProgSelClass::kCategoryColour };

// The length comes from the std::string, so the text need not end in a zero byte and embedded
// zeros are kept.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Cells on the dark display colour; the selected row's texts in black over
// the list's own selection marking.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell is filled first so the dark colour shows under any style. Selected rows use
    // kSelectedText; other rows take their column's colour, and a column past the third falls back
    // to kNameColour. Both Text and HighlightedText are set so the style uses the chosen colour in
    // either state. Without a widget in the option, the application style draws the cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, QColor::fromRgb(ProgSelClass::kCellFill));
        QStyleOptionViewItem look(option);
        initStyleOption(&look, index);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const auto column = static_cast<std::size_t>(index.column());
        const QRgb text = selected           ? ProgSelClass::kSelectedText
            : column < kColumnColours.size() ? kColumnColours[column]
                                             : ProgSelClass::kNameColour;
        look.palette.setColor(QPalette::Text, QColor::fromRgb(text));
        look.palette.setColor(QPalette::HighlightedText, QColor::fromRgb(text));
        const QWidget* list = look.widget;
        QStyle* style = list ? list->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &look, painter, list);
    }
};

// Every key typed into the list goes to the note player and stops there, so
// no key, the arrows included, moves the selection.
class PickList : public NoSidewaysScroll<QTableWidget> {
public:
    using NoSidewaysScroll::NoSidewaysScroll;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        HandlerGuard::run(
            "key in the program list", [event] { NotePlayerHooks::playNoteOn(event->text().toStdString()); });
        // The event is accepted and the base handler is never called, so neither the table nor the
        // parent acts on the key.
        event->accept();
    }
};

} // namespace

ProgSelClass::ProgSelClass(QWidget* parent)
    : QWidget(parent)
    , PrGrid_(new PickList(this))
    , PushOK_(new ZubBut(this))
{
    // Buttons below kUserBankCount fill the top row from column 0. The rest restart at column 0 on
    // the factory row, so button kUserBankCount stands at x 6, under the first user bank.
    for (int b = 0; b < kBankButtons; ++b) {
        auto* button = new ZubBut(this);
        button->Index = b;
        const int column = b < InstrumentNumbers::kUserBankCount ? b : b - InstrumentNumbers::kUserBankCount;
        const int top = b < InstrumentNumbers::kUserBankCount ? kUserRowTop : kFactoryRowTop;
        button->setBounds(kButtonLeft + kButtonStep * column, top, kButtonWidth, kButtonHeight);
        // The label is the bank's name at the time OpenMe runs. b is captured by value, so each
        // button keeps its own bank.
        button->OpenMe = [button, b] {
            button->SetMe(latin1(Vozavor_DI1_Module::Get_Bank_Name_sp(b)), ZubBut::kRaiseChanged, kButtonStyle);
        };
        button->Changed = [this, b] { DisplayBank(b); };
        ButB_[static_cast<std::size_t>(b)] = button;
    }

    QTableWidget& list = *PrGrid_;
    list.setColumnCount(static_cast<int>(kColumnWidths.size()));
    list.setHorizontalHeaderLabels({ QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category") });
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c)
        list.setColumnWidth(static_cast<int>(c), kColumnWidths[c]);
    // Fixed sections and unclickable headers keep the column widths and stop sorting by a header
    // click.
    list.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list.horizontalHeader()->setSectionsClickable(false);
    list.horizontalHeader()->setHighlightSections(false);
    list.verticalHeader()->setVisible(false);
    list.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list.verticalHeader()->setDefaultSectionSize(kRowHeight);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list.setShowGrid(false);
    list.setWordWrap(false);
    list.setFrameShape(QFrame::Box);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected, but PrGrid_Change uses only the topmost.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setTabKeyNavigation(false);
    list.setFont(PixelFont::system(kTextSize));
    list.setItemDelegate(new CellPainter(&list));
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(kCellFill));
    list.setPalette(colours);
    // Every selection change, including one made by a click, applies the choice at once.
    connect(&list, &QTableWidget::itemSelectionChanged, this,
        [this] { HandlerGuard::run("program choice", [this] { PrGrid_Change(); }); });
    connect(&list, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        // The first click of the pair has applied the row already.
        if (hideWindow)
            hideWindow();
    });

    // OK is placed at the origin until ResizeMe measures it from the panel's right and bottom
    // edges.
    PushOK_->setBounds(0, 0, kOkWidth, kOkHeight);
    PushOK_->setToolTip(QString::fromLatin1(kOkTip));
    PushOK_->OpenMe = [this] { PushOK_->SetMe(QStringLiteral("OK"), ZubBut::kRaiseChanged, kButtonStyle); };
    PushOK_->Changed = [this] {
        if (hideWindow)
            hideWindow();
    };

    // The list starts out showing whatever bank cur_bank holds at construction.
    DisplayBank(cur_bank);
}

// Nothing is shown here. The mode and slot are only stored, and Action reads them on each later
// choice.
void ProgSelClass::ShowMe(std::int64_t mode, std::int64_t slot)
{
    TypeX = mode;
    Item = slot;
}

void ProgSelClass::DisplayBank(std::int64_t bank)
{
    cur_bank = bank;
    QTableWidget& list = *PrGrid_;
    // Emptying the list clears the selection, which applies nothing.
    list.setRowCount(0);
    // Each row gets new items. An empty slot keeps its place number, but its name and category are
    // blank.
    list.setRowCount(static_cast<int>(InstrumentNumbers::kProgramsPerBank));
    auto& programs = Declaration_Module::QVM_PROG.at(static_cast<std::size_t>(bank));
    for (std::int64_t i = 0; i < InstrumentNumbers::kProgramsPerBank; ++i) {
        const auto& program = programs[static_cast<std::size_t>(i)];
        const int row = static_cast<int>(i);
        list.setItem(row, 0, new QTableWidgetItem(latin1(Vozavor_DI1_Module::FormatPrg(bank, i))));
        list.setItem(row, 1, new QTableWidgetItem(program ? latin1(program->Name()) : QString()));
        list.setItem(row, 2, new QTableWidgetItem(program ? latin1(program->Category()) : QString()));
    }
}

void ProgSelClass::PrGrid_Change()
{
    // Selection changes made while received data are being applied pick nothing.
    if (Declarations::applyingReceivedData())
        return;
    const QModelIndexList chosen = PrGrid_->selectionModel()->selectedRows();
    if (chosen.isEmpty())
        return;
    // selectedRows need not come in row order, so the smallest row is taken. With rows 4, 2 and 7
    // selected, cur_prog is 2.
    int first = chosen.front().row();
    for (const QModelIndex& index : chosen)
        first = std::min(first, index.row());
    cur_prog = first;
    Action();
}

void ProgSelClass::Action()
{
    // Any other mode only records cur_prog and calls no target.
    switch (TypeX) {
    case kModeQuickProgram:
        ProgramPickTargets::quickProgram(Item, cur_bank, cur_prog);
        return;
    case kModePatchMakerSource:
        ProgramPickTargets::patchMakerSource(Item, cur_bank, cur_prog);
        return;
    default:
        return;
    }
}

void ProgSelClass::ResizeMe()
{
    // For a panel 480 by 400, the list is 470 wide and 400 - kListTop - 40 high, and OK stands at
    // (390, 370).
    PrGrid_->setGeometry(kListLeft, kListTop, width() - kSideMargins, height() - kListTop - kOkRow);
    PushOK_->setBounds(width() - kOkRight, height() - kOkBottom, kOkWidth, kOkHeight);
}

void ProgSelClass::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    HandlerGuard::run("laying out the Select Program panel", [this] { ResizeMe(); });
}

void ProgSelClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(kPanelFill));
    // The background picture stops 50 above the bottom, so the OK row keeps the plain panel fill.
    Declaration_Module::MakeBackGround(g, Back_Module::ParGBack, width(), height() - kUnderBackground);
}
