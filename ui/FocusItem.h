#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// An item that knows how its keyboard focus came: `visualFocus` is true while it has the active focus and
// that focus came from the keyboard (Tab, Backtab or a shortcut), the moment a focus ring is wanted. The
// plain controls of the first frame are built on it, so that they need no control library.
class FocusItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visualFocus READ visualFocus NOTIFY visualFocusChanged)

public:
    explicit FocusItem(QQuickItem *parent = nullptr);

    [[nodiscard]] bool visualFocus() const { return m_visualFocus; }

signals:
    void visualFocusChanged();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setVisualFocus(bool visualFocus);
    bool m_visualFocus = false;
};
