/*
 * Builds the fixed-size modal notice from a CheckBoxNotice. It places the text, the check box and
 * the default OK button at the class's fixed rectangles, and records in everTicked_ whether the
 * box was ever ticked.
 */
#include "platform/widgets/CheckBoxNoticeDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

CheckBoxNoticeDialog::CheckBoxNoticeDialog(const CheckBoxNotice& notice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(notice.title);
    setModal(true);
    setFixedSize(kSize);

    StaticText1 = new QLabel(notice.text, this);
    // The label wraps inside kText and is aligned top-left, so long text flows downward instead of
    // widening the fixed dialog.
    StaticText1->setGeometry(kText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CheckBox1 = new QCheckBox(notice.checkBoxText, this);
    CheckBox1->setGeometry(kCheckBox);
    // Clearing the box again does not take the tick back.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool ticked) { everTicked_ = everTicked_ || ticked; });

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setGeometry(kOk);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
}
