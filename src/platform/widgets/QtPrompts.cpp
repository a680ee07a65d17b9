/*
 * Implements the program's modal prompts with Qt dialogs parented to the active window, each run
 * with exec() and turned into a plain value. They cover messages and yes/no questions via
 * QMessageBox, and a three-button question on a plain QDialog. They also cover open and save
 * dialogs, pop-up menus, text entry and a check-box notice. Menus answer with an entry's tag, or
 * Prompts::kNoChoice when nothing is chosen. Menu texts have every ampersand doubled so it shows
 * as written.
 */
#include "platform/widgets/QtPrompts.h"

#include "platform/widgets/CheckBoxNoticeDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString orApplicationName(const QString& title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// Menu texts are names and captions shown as they are: an "&" in a program
// name must not turn into a keyboard mnemonic and vanish.
QString literalMenuText(QString text)
{
    // "Rock & Roll" becomes "Rock && Roll", which the menu shows as "Rock & Roll".
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool isSeparator(const QString& text)
{
    return text == QLatin1String("-");
}

void addEntries(QMenu& menu, const std::vector<PopUpMenuEntry>& entries)
{
    for (const PopUpMenuEntry& entry : entries) {
        // An entry with a submenu becomes a submenu whatever its text, even "-".
        if (!entry.submenu.empty()) {
            addEntries(*menu.addMenu(literalMenuText(entry.text)), entry.submenu);
        } else if (isSeparator(entry.text)) {
            menu.addSeparator();
        } else {
            QAction* action = menu.addAction(literalMenuText(entry.text));
            // The tag travels as the action's data and comes back through chosenData.
            action->setData(entry.tag);
            // Only checked entries are made checkable; the others show no check box at all.
            if (entry.checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
        }
    }
}

int chosenData(QAction* chosen)
{
    // A dismissed menu gives a null action, and an action without data gives kNoChoice too.
    return chosen && chosen->data().isValid() ? chosen->data().toInt() : Prompts::kNoChoice;
}

// A save dialog whose added extension follows the filter entry chosen in
// it: set when the name is confirmed, before the dialog reads the name and
// asks whether to replace a file of that name, so the question is about the
// file really written.
class SaveDialog final : public QFileDialog {
public:
    explicit SaveDialog(const FileDialogRequest& request)
        : QFileDialog(QApplication::activeWindow())
        , request_(request)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The starting suffix comes from the request alone, before the user picks a filter.
        setDefaultSuffix(saveDialogSuffix(request_));
    }

    void accept() override
    {
        // The suffix is updated before the base accept reads the name and asks about replacing the
        // file.
        setDefaultSuffix(saveDialogSuffix(request_, selectedNameFilter()));
        QFileDialog::accept();
    }

private:
    // The dialog holds only a reference, so the request must outlive it, as it does in saveFile.
    const FileDialogRequest& request_;
};

std::optional<QString> runFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(request.filter);
    // An empty suggested name leaves the dialog's own starting name.
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    // Cancelled, or accepted with no file, both give nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

void QtPrompts::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, orApplicationName({}), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtPrompts::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, orApplicationName({}), text, QMessageBox::Yes | QMessageBox::No,
        QApplication::activeWindow());
    // Enter answers Yes and Esc answers No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtPrompts::askThreeButtons(const ThreeButtonQuestion& question)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(orApplicationName(question.title));

    // The label has no parent until the layout adds it; from then on the dialog owns it.
    auto* label = new QLabel(question.text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);

    // Every way out that is not a button press (Esc, the window's close box)
    // rejects the dialog and so answers Cancel.
    int answer = ThreeButtonQuestion::kCancel;
    auto* buttons = new QHBoxLayout;
    // Left to right Cancel, NO, OK; a hidden button keeps its place so the
    // others never move between questions.
    for (int index : { ThreeButtonQuestion::kCancel, ThreeButtonQuestion::kNo, ThreeButtonQuestion::kOk }) {
        // Captions and shown flags are indexed by the kCancel, kNo and kOk constants.
        auto* button = new QPushButton(question.captions[index]);
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->setHidden(!question.shown[index]);
        // With auto-default off, focus never makes another button the default, so Enter presses OK
        // only when OK is shown.
        button->setAutoDefault(false);
        button->setDefault(index == ThreeButtonQuestion::kOk && question.shown[index]);
        // answer and dialog are captured by reference; both outlive the exec() call, which is the
        // only time a click can arrive.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&answer, &dialog, index] {
            answer = index;
            dialog.accept();
        });
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addLayout(buttons);
    dialog.exec();
    return answer;
}

std::optional<QString> QtPrompts::openFile(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, request);
}

std::optional<QString> QtPrompts::saveFile(const FileDialogRequest& request)
{
    SaveDialog dialog(request);
    return runFileDialog(dialog, request);
}

int QtPrompts::popUpMenu(const QStringList& items, QPoint screenPosition)
{
    QMenu menu;
    // Empty items are skipped but still use up their index, so the answer is the position in
    // items. For example, {"A", "", "B"} returns 2 for B.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (isSeparator(items[i]))
            menu.addSeparator();
        else if (!items[i].isEmpty())
            menu.addAction(literalMenuText(items[i]))->setData(static_cast<int>(i));
    }
    return chosenData(menu.exec(screenPosition));
}

int QtPrompts::popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition)
{
    QMenu menu;
    addEntries(menu, entries);
    return chosenData(menu.exec(screenPosition));
}

std::optional<QString> QtPrompts::askText(const TextEntryRequest& request)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(orApplicationName(request.title));
    dialog.setLabelText(request.label);
    dialog.setTextValue(request.text);
    // Cancel gives nullopt, while accepting an empty field gives an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool QtPrompts::noticeWithCheckBox(const CheckBoxNotice& notice)
{
    CheckBoxNoticeDialog dialog(notice, QApplication::activeWindow());
    dialog.exec();
    // The answer is whether the box was ever ticked, not how the dialog closed.
    return dialog.everTicked();
}
