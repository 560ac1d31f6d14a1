#pragma once

#include <QObject>

#include <initializer_list>

class QSpinBox;

// Says at the field, in a tooltip, when a spin box does not take what the user types: a key that
// would leave its range is refused, and a value below its minimum (a time-out of 300 ms where
// 500 is the least) is put back to the one before when the user presses Enter or leaves it.
// Left to itself the box does both without a word. No widget is added, no text of the box changes.
class TypedValueTips : public QObject
{
    Q_OBJECT

public:
    TypedValueTips(std::initializer_list<QSpinBox *> boxes, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
