/*
 * Reads a drag's MIME data into an Offer: the program-drag tag through ProgramDragData, and the
 * path of a single local file, so the lists can judge a drop before reading anything.
 */
#include "librarian/LibrarianDrops.h"

#include "widgets/ProgramDragData.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace LibrarianDrops {

Offer offerOf(const QMimeData* data, bool startedInThisProcess)
{
    Offer offer;
    if (data == nullptr)
        return offer;
    offer.tag = ProgramDragData::tagOf(data, startedInThisProcess);
    const QList<QUrl> urls = data->urls();
    // One file at a time, as the file manager's drop takes it.
    if (urls.size() == 1 && urls.front().isLocalFile())
        offer.path = urls.front().toLocalFile();
    return offer;
}

Offer offerOf(const QDropEvent& event)
{
    // A non-null source means the drag began in this process.
    return offerOf(event.mimeData(), event.source() != nullptr);
}

bool hasExtension(const QString& path, const char* extension)
{
    return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

} // namespace LibrarianDrops
