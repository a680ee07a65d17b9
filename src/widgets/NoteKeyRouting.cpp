#include "widgets/NoteKeyRouting.h"

#include "platform/HandlerGuard.h"
#include "platform/widgets/KeyState.h"
#include "shell/NotePlayerHooks.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace NoteKeyRouting {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kDelete = 0x7F;

// One filter on the application sees a key before the focused widget does;
// a filter on the window would see only what its children pass up.
class Filter : public QObject {
public:
    using QObject::QObject;

    QHash<const QWidget*, Answer> answers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        bool taken = false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        HandlerGuard::run("note key routing", [&] { taken = route(*static_cast<QWidget*>(watched), key); });
        // A key taken here never reaches the filters installed before this
        // one; the release scan must still know it is held.
        if (taken && !key.isAutoRepeat())
            KeyState::press(KeyState::keyOf(key));
        return taken;
    }
};

Filter* filter()
{
    static QPointer<Filter> instance;
    if (instance.isNull()) {
        instance = new Filter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(instance);
    }
    return instance;
}

bool editsText(const QWidget& widget)
{
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget)
        || qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return combo != nullptr && combo->isEditable();
}

bool isPrintable(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const char16_t first = text.at(0).unicode();
    return first >= kFirstPrintable && first != kDelete;
}

} // namespace

void attach(QWidget& window, Answer answer)
{
    Filter* routing = filter();
    const QWidget* key = &window;
    if (!routing->answers.contains(key))
        QObject::connect(&window, &QObject::destroyed, routing, [routing, key] { routing->answers.remove(key); });
    routing->answers.insert(key, answer);
}

bool route(QWidget& receiver, const QKeyEvent& event)
{
    const QWidget* window = receiver.window();
    Filter* routing = filter();
    const auto found = routing->answers.constFind(window);
    if (found == routing->answers.constEnd() || &receiver == window)
        return false;
    if (!isPrintable(event) || editsText(receiver))
        return false;
    // A player that did not act leaves the key to the focused widget; its
    // window's own handler may offer it to the player again, which then
    // does nothing either.
    const bool played = NotePlayerHooks::playNoteOn(event.text().toStdString());
    return *found == Answer::AlwaysHandled || played;
}

} // namespace NoteKeyRouting
