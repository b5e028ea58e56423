#pragma once

#include "Thought.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqml.h>

class ThoughtList;

// The base of list models, for the QML tooling: its type information is in no module of Qt's.
struct AbstractItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

// The thoughts of a ThoughtList as rows for a view, newest first. It follows the list row by row: a change
// that adds, removes or puts back thoughts inserts and removes just those rows (never a reset), so that a
// view keeps the items it built for the others, and its place.
//
// Roles: `thoughtId`, `thoughtText`, `at` (the stored time text) and `timeLabel` (against the present date,
// refreshed for every row at each change).
class ThoughtModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ThoughtList *list READ list WRITE setList NOTIFY listChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TextRole, AtRole, TimeLabelRole };

    explicit ThoughtModel(QObject *parent = nullptr);

    [[nodiscard]] ThoughtList *list() const { return m_list; }
    void setList(ThoughtList *list);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The thought of `row` as an object of ThoughtList's `thoughts` ({ id, text, at, timeLabel }), which
    // ThoughtList's `restoreThought` takes back; empty for a row out of range.
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void listChanged();

private:
    // Brings the rows to the list's thoughts: the rows that differ between the common start and the common
    // end are removed, then the new ones inserted.
    void follow();

    QPointer<ThoughtList> m_list;
    QList<Thought> m_rows;
};
