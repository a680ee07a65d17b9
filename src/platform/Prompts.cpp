/*
 * Keeps the one installed Prompts service in a file-local pointer, which prompts() hands out and
 * installPrompts() swaps. It also works out, from filter strings, the suffix a save dialog adds.
 */
#include "platform/Prompts.h"

#include <stdexcept>

namespace {
Prompts* installed = nullptr;

// The first "*.ext" pattern of a filter's first entry ("Name (*.a *.b)", or
// bare patterns); a pattern with wildcards in its extension names none.
QString firstExtension(const QString& filter)
{
    QString patterns = filter.section(QStringLiteral(";;"), 0, 0).trimmed();
    const qsizetype open = patterns.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && patterns.endsWith(QLatin1Char(')')))
        patterns = patterns.mid(open + 1, patterns.size() - open - 2);
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!pattern.startsWith(QLatin1String("*.")))
            continue;
        const QString extension = pattern.mid(2);
        // A pattern such as "*.*" leaves "*" here, so it is passed over for the next pattern.
        if (!extension.isEmpty() && !extension.contains(QLatin1Char('*')) && !extension.contains(QLatin1Char('?'))
            && !extension.contains(QLatin1Char('[')))
            return extension;
    }
    return {};
}
} // namespace

bool Prompts::noticeWithCheckBox(const CheckBoxNotice& notice)
{
    message(notice.text);
    // A plain message has no box, so this default answers unticked every time.
    return false;
}

QString saveDialogSuffix(const FileDialogRequest& request, const QString& chosenFilter)
{
    // The chosen entry wins over the default suffix; an empty chosenFilter names nothing and falls
    // through.
    if (QString chosen = firstExtension(chosenFilter); !chosen.isEmpty())
        return chosen;
    if (!request.defaultSuffix.isEmpty())
        return request.defaultSuffix;
    return firstExtension(request.filter);
}

Prompts& prompts()
{
    if (!installed)
        throw std::logic_error("no prompts service is installed, so nothing can ask the user");
    return *installed;
}

Prompts* installPrompts(Prompts* replacement)
{
    Prompts* previous = installed;
    installed = replacement;
    return previous;
}
