/*
 * Writes and reads the tag-only drag payload and maps each drop target and tag to an action. make
 * and tagOf are the two ends of one drag: tagOf reads back the tag that make stores under
 * kMimeType, but only for a drag that began in this process. dropAction then decides from that tag
 * alone.
 */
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

DropAction dropAction(DropTarget target, const QString& tag)
{
    // Tags are compared exactly, so an empty or unknown tag matches none of the three and every
    // case below ends in Ignore.
    const bool bank = tag == QLatin1String(kBankTag);
    const bool program = tag == QLatin1String(kProgramTag);
    const bool library = tag == QLatin1String(kLibraryTag);
    switch (target) {
    case DropTarget::ProgramGrid:
        return bank ? DropAction::SwapSlots : DropAction::Ignore;
    case DropTarget::LibrarianBankList:
    case DropTarget::LibraryList:
        return program || library ? DropAction::TakeDragList : DropAction::Ignore;
    case DropTarget::CategoryBox:
        if (program)
            return DropAction::TakeDragList;
        return library ? DropAction::MoveLibraryRecords : DropAction::Ignore;
    case DropTarget::TopOffspringList:
        return program ? DropAction::TakeDragList : DropAction::Ignore;
    case DropTarget::PhantomProgramList:
        if (program || library)
            return DropAction::TakeDragList;
        return bank ? DropAction::TakeSourceSlot : DropAction::Ignore;
    }
    // Reached only for a value outside the enumerators.
    return DropAction::Ignore;
}

} // namespace ProgramDragData
