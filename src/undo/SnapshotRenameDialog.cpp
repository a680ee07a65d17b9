/*
 * Runs the modal rename dialog for one snapshot index. The constructor loads the snapshot's
 * trimmed name and category into the shared DialogCategories::renwin, which the category menu also
 * uses. OK writes the name and renwin's category back and refreshes the snapshots window's row;
 * Cancel only closes. Each action looks the snapshot up again by index.
 */
#include "undo/SnapshotRenameDialog.h"

#include "model/CategoryNames.h"
#include "platform/HandlerGuard.h"
#include "sysex/CategoryMenu.h"
#include "sysex/DialogCategory.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 220;

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SnapshotRenameDialog::SnapshotRenameDialog(std::int64_t index, QWidget* parent)
    : QDialog(parent)
    , index_(index)
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    // open() below shows the dialog modally but returns at once; the button handlers do the rest.
    setModal(true);

    name_ = new QLineEdit(this);
    name_->setMinimumWidth(kFieldWidth);
    category_ = new QPushButton(this);
    category_->setFlat(true);
    // Only OK is the default button, so Return in the name field confirms.
    category_->setAutoDefault(false);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_);
    layout->addWidget(category_);
    layout->addLayout(buttons);

    connect(
        ok_, &QPushButton::clicked, this, [this] { HandlerGuard::run("rename OK", [this] { PushButton2_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(category_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("rename category", [this] { Category_Action(); }); });

    // The dialog's category starts as the snapshot's own.
    std::int64_t category = 0;
    if (TZ_program* snapshot = QSnapShots::validSnapshot(index_)) {
        name_->setText(latin1(snapshot->trimName()));
        category = snapshot->Cat();
    }
    DialogCategories::renwin.categX = category;
    // at() throws std::out_of_range when the category is past the label list.
    DialogCategories::renwin.Categ = CategoryNames::Labels.at(static_cast<std::size_t>(category));
    showCategory();
    // The whole name is selected, so typing replaces it.
    name_->selectAll();
    name_->setFocus();
    open();
}

void SnapshotRenameDialog::PushButton2_Action()
{
    // A list cleared while the dialog was open leaves nothing to rename.
    if (TZ_program* snapshot = QSnapShots::validSnapshot(index_)) {
        snapshot->SetNameA(name_->text().toStdString());
        snapshot->SetCat(DialogCategories::renwin.categX);
        // Checked first, because SNAP() would create a window when none exists.
        if (SNAPWindow::exists())
            SNAP().SnapList(index_);
    }
    // Closing deletes the dialog, as set up with WA_DeleteOnClose.
    accept();
}

void SnapshotRenameDialog::Category_Action()
{
    Declaration_Module::PopCatMenu("RN", 0, 0);
    // Shows whatever renwin.Categ holds after the menu returns.
    showCategory();
}

void SnapshotRenameDialog::showCategory()
{
    category_->setText(latin1(DialogCategories::renwin.Categ));
}
