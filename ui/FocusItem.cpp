/*
 * Derives the flag from the reason carried by each focus event; both handlers run the base class
 * first, then share one setter.
 */
#include "FocusItem.h"

#include <QFocusEvent>

FocusItem::FocusItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void FocusItem::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    setVisualFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                   || reason == Qt::ShortcutFocusReason);
}

void FocusItem::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    setVisualFocus(false);
}

void FocusItem::setVisualFocus(bool visualFocus)
{
    // Moving from Tab focus to Tab focus emits nothing; only a real change signals.
    if (m_visualFocus == visualFocus)
        return;
    m_visualFocus = visualFocus;
    emit visualFocusChanged();
}
