#pragma once

#include <QString>

class QDropEvent;
class QMimeData;

// What a drag offers the librarian's lists: a program drag's tag (empty for
// anything else, a text from another application included) and the path of
// one dropped local file (empty for none). Files are judged by extension
// before anything reads them.
namespace LibrarianDrops {

struct Offer {
    QString tag;
    QString path;
};

Offer offerOf(const QMimeData* data, bool startedInThisProcess);
// The offer of a drag event, its source known only for drags of this
// process.
Offer offerOf(const QDropEvent& event);

// Whether the path ends in the extension (".qvm5_bank"), in any letter case.
bool hasExtension(const QString& path, const char* extension);

} // namespace LibrarianDrops
