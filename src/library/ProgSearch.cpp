#include "library/ProgSearch.h"

#include "library/VIMSearchCombo.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/HandlerGuard.h"
#include "widgets/ZubBut.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kOkStyle = 202;

} // namespace

ProgSearch::ProgSearch(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , STAT_(new QLabel(QString::fromLatin1(kPrompt), this))
    , SearchBox_prg_(new VIMSearchCombo(this))
    , ButSend_(new ZubBut(this))
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    STAT_->setGeometry(36, 14, 250, 20);
    STAT_->setAlignment(Qt::AlignCenter);
    QPalette labelColours = STAT_->palette();
    labelColours.setColor(QPalette::WindowText, Qt::white);
    STAT_->setPalette(labelColours);
    SearchBox_prg_->setGeometry(36, 46, 250, 20);
    SearchBox_prg_->setAttribute(Qt::WA_MacShowFocusRect, true);
    ButSend_->setBounds(223, 87, 63, 18);
    ButSend_->OpenMe = [this] { ButSend_->SetMe(QStringLiteral("OK"), ZubBut::kRaiseChanged, kOkStyle); };
    ButSend_->Changed = [this] { close(); };
    SearchBox_prg_->FOUND = [this](std::int64_t bank, std::int64_t program, const std::string& name) {
        SearchBox_prg_FOUND(bank, program, name);
    };
    SearchBox_prg_->CloseIt = [this] { close(); };
    SearchBox_prg_->NOTFOUND = [this](bool nothingMatches) { SearchBox_prg_NOTFOUND(nothingMatches); };
}

void ProgSearch::Event_Open()
{
    SearchBox_prg_->PREPARESEARCH(VIMSearchCombo::kBankPrograms);
    // The last program found still stands in the editor; a search that
    // found nothing is over with the text it was about.
    if (STAT_->text() == QLatin1String(kNotFound))
        STAT_->setText(QString::fromLatin1(kPrompt));
    SearchBox_prg_->setFocus();
}

void ProgSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    HandlerGuard::run("opening the Search window", [this] { Event_Open(); });
}

void ProgSearch::ShowModal()
{
    PROG_SEARCH().exec();
}

void ProgSearch::SearchBox_prg_FOUND(std::int64_t bank, std::int64_t program, const std::string& name)
{
    STAT_->setText(QString::fromLatin1(Vozavor_DI1_Module::FormatPrg(bank, program) + "   " + name));
}

void ProgSearch::SearchBox_prg_NOTFOUND(bool nothingMatches)
{
    // The label speaks of the text in the box: a program it found, no
    // program at all, or, while the text may still become a name, the
    // prompt.
    STAT_->setText(QString::fromLatin1(nothingMatches ? kNotFound : kPrompt));
}

void ProgSearch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        close();
        return;
    default:
        event->ignore();
        return;
    }
}

void ProgSearch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kFill));
}

ProgSearch& PROG_SEARCH()
{
    // Lives for the rest of the run, like the other windows with an accessor.
    static ProgSearch* window = nullptr;
    if (window == nullptr) {
        window = new ProgSearch();
    }
    return *window;
}
