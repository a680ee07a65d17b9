/*
 * Builds the category browser: a status label, one program list, and grids of bank and category
 * buttons placed from fixed pixel constants. A button press fills the list through Populate_Cat or
 * Populate_Bank, repaints it and rewrites the status line. The list's parallel BN and PR vectors
 * then map each row to a bank and a program. Every list callback goes through slotOf, so a row
 * without a slot selects, menus and re-files nothing. On open the list shows no rows until a
 * button is pressed.
 */
#include "library/CatBankCont.h"

#include "base/Prefer_Module.h"
#include "library/BankListRows.h"
#include "library/ProgramSelection.h"
#include "model/CategoryNames.h"
#include "model/MissingObjectError.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/CategoryLabelText.h"
#include "widgets/CategoryMenu.h"
#include "widgets/ZubBut.h"
#include "widgets/Zub_ProgListCont.h"

#include <QLabel>
#include <QPainter>

namespace {

// Left edge of both button grids. The headings are painted from x 290.
constexpr int kButtonsLeft = 288;
constexpr int kBankPitch = 53;
constexpr int kCategoryPitch = 88;
constexpr int kCategoryColumns = 3;
constexpr int kUserRowTop = 33;
constexpr int kFactoryRowTop = 77;
// The category rows; the last step is one pixel longer.
constexpr std::array<int, 9> kCategoryRowTops = { 121, 148, 175, 202, 229, 256, 283, 310, 338 };
constexpr int kHeadingSize = 12;
constexpr int kStatSize = 12;

void setUp(ZubBut& button, const QString& caption)
{
    // The setup is deferred to the button's open callback. The button is captured by reference,
    // and the lambda is stored on that same button.
    button.OpenMe = [&button, caption] {
        button.SetMe(QString(), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
        button.SetCaption(caption);
    };
}

QString bankCaption(int b)
{
    // Buttons 0..4 read "U - 1".."U - 5" and buttons 5..9 read "F - 1".."F - 5". Example: b = 7
    // gives "F - 3".
    return b < 5 ? QStringLiteral("U - %1").arg(b + 1) : QStringLiteral("F - %1").arg(b - 4);
}

} // namespace

CatBankCont::CatBankCont(QWidget* parent)
    : DrawnCanvas(parent)
{
    setObjectName(QStringLiteral("CatBank"));
    setCoversWholeArea(true);
    resize(971, 534);

    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setObjectName(QStringLiteral("Stat"));
    stat_->setGeometry(25, 3, 245, 16);
    QFont statFont(QStringLiteral("sans-serif"));
    statFont.setStyleHint(QFont::SansSerif);
    statFont.setPixelSize(kStatSize);
    stat_->setFont(statFont);
    stat_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stat_->setStyleSheet(QStringLiteral("color: #E1E1E1; background: transparent;"));

    list_ = new Zub_ProgListCont(this);
    list_->setObjectName(QStringLiteral("PrGD"));
    // The list is 473 - 28 - 6 = 439 pixels tall until the first resize.
    list_->setGeometry(20, kListTop, 230, 473 - kListTop - kListMargin);
    list_->setFocusPolicy(Qt::StrongFocus);
    // get_Bank and get_Prog answer 0 for a row that has no slot.
    list_->get_Bank = [this](int row) {
        std::int64_t bank = 0, program = 0;
        return slotOf(row, bank, program) ? bank : std::int64_t { 0 };
    };
    list_->get_Prog = [this](int row) {
        std::int64_t bank = 0, program = 0;
        return slotOf(row, bank, program) ? program : std::int64_t { 0 };
    };
    list_->ValueChanged = [this](int row) {
        std::int64_t bank = 0, program = 0;
        if (slotOf(row, bank, program))
            NewLibrary_Module::SelectBankProgram(bank, program, true);
    };
    list_->Pop_Menu = [this](int row, int, int) {
        std::int64_t bank = 0, program = 0;
        if (slotOf(row, bank, program))
            BankListRows::programMenu(bank, program);
    };
    list_->Pop = [this](int row, int, int, int) {
        std::int64_t bank = 0, program = 0;
        if (slotOf(row, bank, program))
            Declaration_Module::PopCatMenu("BN", bank, program);
    };
    BankListRows::ignorePressesBelowLastRow(*list_);

    for (int b = 0; b < kBanks; ++b) {
        auto* button = new ZubBut(this);
        button->setObjectName(QStringLiteral("ButB"));
        button->Index = b;
        const int column = b % 5;
        // Banks 0..4 fill the user row and 5..9 the factory row, in columns 53 pixels apart.
        // Example: b = 6 gives column 1, x = 341, y = 77.
        button->setGeometry(kButtonsLeft + kBankPitch * column, b < 5 ? kUserRowTop : kFactoryRowTop, 50, 18);
        setUp(*button, bankCaption(b));
        button->Changed = [this, b] { ButB_Changed(b); };
        bankButtons_[static_cast<std::size_t>(b)] = button;
    }
    for (int c = 0; c < kCategories; ++c) {
        auto* button = new ZubBut(this);
        button->setObjectName(QStringLiteral("ButC"));
        button->Index = c;
        // The buttons sit in three columns, and row c / 3 takes its top from kCategoryRowTops, so
        // the 26 categories fill 9 rows with 2 in the last. Example: c = 25 gives column 1, x =
        // 376, y = 338.
        button->setGeometry(kButtonsLeft + kCategoryPitch * (c % kCategoryColumns),
            kCategoryRowTops[static_cast<std::size_t>(c / kCategoryColumns)], 86, 18);
        // Labels.at throws if fewer than 26 category names exist.
        setUp(*button, categoryLabelText(CategoryNames::Labels.at(static_cast<std::size_t>(c))));
        button->Changed = [this, c] { ButC_Changed(c); };
        categoryButtons_[static_cast<std::size_t>(c)] = button;
    }
}

ZubBut* CatBankCont::ButC(int c) const
{
    if (c < 0 || c >= kCategories)
        throw MissingObjectError("category button " + std::to_string(c));
    return categoryButtons_[static_cast<std::size_t>(c)];
}

ZubBut* CatBankCont::ButB(int b) const
{
    if (b < 0 || b >= kBanks)
        throw MissingObjectError("bank button " + std::to_string(b));
    return bankButtons_[static_cast<std::size_t>(b)];
}

void CatBankCont::Event_Open()
{
    list_->Rows = 0;
}

bool CatBankCont::slotOf(int row, std::int64_t& bank, std::int64_t& program) const
{
    // Both vectors are checked, so a negative row, or a row past either vector, gives false and
    // leaves bank and program as they were.
    if (row < 0 || static_cast<std::size_t>(row) >= list_->BN.size()
        || static_cast<std::size_t>(row) >= list_->PR.size())
        return false;
    bank = list_->BN[static_cast<std::size_t>(row)];
    program = list_->PR[static_cast<std::size_t>(row)];
    return true;
}

void CatBankCont::showCount(const QString& what, const ZubBut& button)
{
    // Example: bank button 6 with 12 rows listed gives "Bank: F - 2   (12)".
    stat_->setText(what + button.Caption + QStringLiteral("   (") + QString::number(list_->Rows) + QLatin1Char(')'));
}

void CatBankCont::ButC_Changed(int c)
{
    // The list is populated first, so showCount reads the new row count.
    list_->Populate_Cat(c);
    list_->reDraw(false);
    // The status keeps this spelling.
    showCount(QStringLiteral("Caregory: "), *ButC(c));
}

void CatBankCont::ButB_Changed(int b)
{
    list_->Populate_Bank(b);
    list_->reDraw(false);
    showCount(QStringLiteral("Bank: "), *ButB(b));
}

void CatBankCont::Event_Paint(QPainter& g)
{
    g.fillRect(0, 0, width(), height(), QColor::fromRgb(kBackground));
    g.setFont(PixelFont::system(kHeadingSize));
    g.setPen(QColor::fromRgb(kText));
    PixelFont::drawAtBaseline(g, 290, 25, QStringLiteral("User Banks:"));
    PixelFont::drawAtBaseline(g, 290, 69, QStringLiteral("Factory Banks:"));
    PixelFont::drawAtBaseline(g, 290, 113, QStringLiteral("Category:"));
}

void CatBankCont::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    // The list keeps its width and its height follows the container, less the top and the margin,
    // never below 0.
    HandlerGuard::run("category browser resize",
        [this] { list_->resize(list_->width(), std::max(0, height() - kListTop - kListMargin)); });
}
