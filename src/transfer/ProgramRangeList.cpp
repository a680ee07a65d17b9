/*
 * Adapts a Qt item view to the ListRows callbacks and hands it to the view-free Get_ProgramRange.
 * The lambdas hold plain pointers to the model and the selection model, so they are valid only
 * during this call.
 */
#include "transfer/ProgramRangeList.h"

#include "transfer/ProgramRangeTexts.h"

#include <QItemSelectionModel>

namespace PROG_Lib_Module {

std::vector<std::int64_t> Get_ProgramRange(const QAbstractItemView& list, std::int64_t column)
{
    const QAbstractItemModel* model = list.model();
    const QItemSelectionModel* selection = list.selectionModel();
    // A view without a model or without a selection model yields no rows.
    if (model == nullptr || selection == nullptr) {
        return {};
    }
    ListRows rows;
    rows.rowCount = model->rowCount();
    rows.selected
        = [selection](std::int64_t row) { return selection->isRowSelected(static_cast<int>(row), QModelIndex()); };
    rows.cell = [model](std::int64_t row, std::int64_t cellColumn) {
        // A column past the model's last gives empty text, which reads as 0.
        if (cellColumn >= model->columnCount()) {
            return std::string();
        }
        return model->index(static_cast<int>(row), static_cast<int>(cellColumn)).data().toString().toStdString();
    };
    return Get_ProgramRange(rows, column);
}

} // namespace PROG_Lib_Module
