#pragma once

#include <QScrollArea>

// Shows a dialog's content at the viewport's size, never smaller than the least the content's
// layout needs at that width (its wrapped texts whole, everything else at its minimum): it
// scrolls only on a screen too small for that. QScrollArea's own resizing gives content with
// wrapped text its preferred height instead, so a dialog would scroll wherever its minimum fits
// but its preferred size does not.
class ContentScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ContentScrollArea(QWidget *content, QWidget *parent = nullptr);

    // The least size content needs at width, or wider.
    static QSize leastSize(const QWidget *content, int width);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
