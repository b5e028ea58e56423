/*
 * Presents the thoughts of a ThoughtList as rows, served from a copy in m_rows. setList fills the
 * copy with a reset and connects follow, which turns later changes of the list into row removals
 * and insertions. data and get read the copy and ask the list only for the time label.
 */
#include "ThoughtModel.h"

#include "SessionRecord.h"
#include "ThoughtList.h"

#include <algorithm>

ThoughtModel::ThoughtModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ThoughtModel::setList(ThoughtList *list)
{
    if (list == m_list)
        return;
    // Without this the former list would go on calling follow.
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    beginResetModel();
    m_list = list;
    m_rows = list ? list->thoughts() : QList<Thought>{};
    endResetModel();
    if (list) {
        connect(list, &ThoughtList::thoughtsChanged, this, &ThoughtModel::follow);
        // QPointer is already null when destroyed is emitted, so follow then sees no list and
        // removes the rows.
        connect(list, &QObject::destroyed, this, &ThoughtModel::follow);
    }
    emit listChanged();
}

int ThoughtModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ThoughtModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Thought &thought = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return thought.id;
    case TextRole:
        return thought.text;
    case AtRole:
        return formatLocalTime(thought.at);
    case TimeLabelRole:
        return m_list ? m_list->timeLabel(thought) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ThoughtModel::roleNames() const
{
    return {{IdRole, "thoughtId"}, {TextRole, "thoughtText"}, {AtRole, "at"}, {TimeLabelRole, "timeLabel"}};
}

QVariantMap ThoughtModel::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const Thought &thought = m_rows.at(row);
    return {{QStringLiteral("id"), thought.id},
            {QStringLiteral("text"), thought.text},
            {QStringLiteral("at"), formatLocalTime(thought.at)},
            {QStringLiteral("timeLabel"), m_list ? m_list->timeLabel(thought) : QString()}};
}

void ThoughtModel::follow()
{
    const QList<Thought> next = m_list ? m_list->thoughts() : QList<Thought>{};
    const qsizetype shorter = std::min(m_rows.size(), next.size());
    qsizetype head = 0;
    while (head < shorter && m_rows.at(head) == next.at(head))
        ++head;
    qsizetype tail = 0;
    // Stopping at `shorter - head` keeps a row from counting in both the start and the end. From A
    // B C to A C, head and tail are 1, so one row is removed at 1 and none inserted.
    while (tail < shorter - head && m_rows.at(m_rows.size() - 1 - tail) == next.at(next.size() - 1 - tail))
        ++tail;
    const qsizetype removed = m_rows.size() - head - tail;
    const qsizetype inserted = next.size() - head - tail;
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_rows.remove(head, removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        // After the removal only the common start and end are left, so taking over the whole new
        // list adds exactly the announced rows. When nothing is inserted, m_rows already equals
        // it.
        m_rows = next;
        endInsertRows();
    }
    // A change can come on another day than the last one: the labels are told against the present date.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {TimeLabelRole});
}
