#include "contentscrollarea.h"

#include <QBoxLayout>

#include <algorithm>

ContentScrollArea::ContentScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidget(content);
}

namespace {

// The least height widget needs at width: its wrapped texts whole, everything else at its
// minimum. A layout's own minimum for a width counts the widgets in it that hold wrapped texts
// of their own at their preferred height, so those in a column are asked in turn.
int leastHeight(const QWidget *widget, int width)
{
    const int least = std::max(widget->minimumHeight(), widget->minimumSizeHint().height());
    const QLayout *layout = widget->layout();
    if (!layout || !layout->hasHeightForWidth())
        return least;
    const QMargins outside = widget->contentsMargins();
    const int inner = width - outside.left() - outside.right();
    int height = layout->minimumHeightForWidth(inner);
    const auto *column = qobject_cast<const QBoxLayout *>(layout);
    if (column && column->direction() == QBoxLayout::TopToBottom) {
        const QMargins margins = layout->contentsMargins();
        const int itemWidth = inner - margins.left() - margins.right();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            const QWidget *inside = item->widget();
            if (!inside || !inside->layout() || item->isEmpty() || !item->hasHeightForWidth())
                continue;
            height -= std::max(0, item->heightForWidth(itemWidth) - leastHeight(inside, itemWidth));
        }
    }
    return std::max(least, height + outside.top() + outside.bottom());
}

} // namespace

QSize ContentScrollArea::leastSize(const QWidget *content, int width)
{
    const int leastWidth =
        std::max({width, content->minimumWidth(), content->minimumSizeHint().width()});
    return QSize(leastWidth, leastHeight(content, leastWidth));
}

void ContentScrollArea::resizeEvent(QResizeEvent *event)
{
    // Called for the viewport's resizes too, as scroll bars come and go.
    QScrollArea::resizeEvent(event);
    const QSize least = leastSize(widget(), viewport()->width());
    widget()->resize(least.width(), std::max(viewport()->height(), least.height()));
}
