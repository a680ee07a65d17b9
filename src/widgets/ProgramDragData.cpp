#include "widgets/ProgramDragData.h"

#include <QMimeData>

namespace ProgramDragData {

QMimeData* make(const QString& tag)
{
    auto* data = new QMimeData;
    data->setData(kMimeType, tag.toUtf8());
    return data;
}

QString tagOf(const QMimeData* data, bool startedInThisProcess)
{
    if (!data || !startedInThisProcess || !data->hasFormat(kMimeType))
        return {};
    return QString::fromUtf8(data->data(kMimeType));
}

} // namespace ProgramDragData
