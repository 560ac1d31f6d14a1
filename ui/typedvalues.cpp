#include "typedvalues.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSpinBox>
#include <QToolTip>

namespace {

void showTip(QSpinBox *box, const QString &text)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
}

// What the box is about to do with a text it cannot take: put the value back.
bool revertsOn(const QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool typesText(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return !key->text().isEmpty() && key->text().at(0).isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TypedValueTips::TypedValueTips(std::initializer_list<QSpinBox *> boxes, QObject *parent)
    : QObject(parent)
{
    for (QSpinBox *box : boxes)
        box->installEventFilter(this);
}

bool TypedValueTips::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QSpinBox *>(watched);
    if (!box || !box->isEnabled())
        return false;
    if (revertsOn(event) && !box->hasAcceptableInput() && !box->cleanText().isEmpty()) {
        showTip(box, tr("%1 is not in %2 to %3: the value stays %4.")
                         .arg(box->cleanText())
                         .arg(box->minimum())
                         .arg(box->maximum())
                         .arg(box->value()));
        return false;
    }
    if (typesText(event)) {
        // The box refuses a key that gives a text no value of its range can start: handled here
        // first, so that what it did is seen.
        const QString before = box->text();
        const bool handled = static_cast<QObject *>(box)->event(event);
        if (box->text() == before)
            showTip(
                box,
                tr("Only %1 to %2 can be entered here.").arg(box->minimum()).arg(box->maximum()));
        return handled;
    }
    return false;
}
