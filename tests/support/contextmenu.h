#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

// Opens target's context menu at, as a right click there does, notes each entry as its text
// (a separator as "", " (disabled)" after one that cannot be chosen), and chooses the entry
// named choice, or closes the menu when it is not there or disabled. chosen runs right before
// the entry is clicked: for what comes up modal after it.
inline QStringList useContextMenu(QWidget *target, const QPoint &at, const QString &choice,
                                  const std::function<void()> &chosen = {})
{
    QStringList entries;
    QTimer inMenu;
    inMenu.setSingleShot(true);
    QObject::connect(&inMenu, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *picked = nullptr;
        for (QAction *action : menu->actions()) {
            entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
            if (action->text() == choice && action->isEnabled())
                picked = action;
        }
        if (picked) {
            if (chosen)
                chosen();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(picked).center());
        }
        if (menu->isVisible())
            menu->close();
    });
    inMenu.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
    return entries;
}
