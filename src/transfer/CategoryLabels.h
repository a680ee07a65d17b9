#pragma once

#include <QObject>
#include <QRect>
#include <string>

class QLabel;
class QWidget;
struct DialogCategory;

// The two category labels of the write and rename dialogs: the caption
// "Program Category:" and the name of the category the dialog holds. A press
// on either opens the category pop-up of the dialog's kind; the pop-up stores
// the choice in the dialog's holder (DialogCategories), and the name label
// then shows it. A dismissed pop-up changes nothing.
class CategoryLabels : public QObject {
public:
    static constexpr const char* kCaption = "Program Category:";
    static constexpr const char* kInitialName = "Category";

    CategoryLabels(
        QWidget& dialog, const QRect& caption, const QRect& name, std::string popUpKind, DialogCategory& holder);

    QLabel& caption() const { return *caption_; }
    QLabel& name() const { return *name_; }

    // The holder takes the category and the label its name.
    void set(std::int64_t category);
    void setVisible(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void popUp();

    QLabel* caption_;
    QLabel* name_;
    std::string kind_;
    DialogCategory& holder_;
};
