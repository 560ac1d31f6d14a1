#pragma once

// What the window tests read off a dialog (a table's rows, a button by its text), and the result
// list's context menu as a user opens it.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// Each row's cells, apart by " | ".
inline QStringList tableRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(" | ");
    }
    return rows;
}

// The texts of every label of dialog.
inline QStringList labelTexts(QWidget *dialog)
{
    QStringList labels;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    return labels;
}

inline QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// This process as a busy port's message names its holder: "4711 (tst_window_map)", the name as
// the system keeps it, cut at 15 characters.
inline QString holderText()
{
    return QStringLiteral("%1 (%2)")
        .arg(QCoreApplication::applicationPid())
        .arg(QCoreApplication::applicationName().left(15));
}

// Opens the list's context menu on a line (row -1: below the lines) and picks the entry choice
// when it is offered enabled. Gives the entries as the menu showed them, " (disabled)" after each
// greyed one. The menu runs its own event loop within the click; a timer acts inside it.
inline QStringList useMenuOn(QListWidget *list, int row, const QString &choice)
{
    QStringList entries;
    QTimer inMenu;
    inMenu.setSingleShot(true);
    QObject::connect(&inMenu, &QTimer::timeout, list, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
            if (action->text() == choice && action->isEnabled())
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        if (menu->isVisible())
            menu->close();
    });
    inMenu.start(0);
    const QPoint at = row >= 0
                          ? list->visualItemRect(list->item(row)).center()
                          : QPoint(list->viewport()->width() / 2, list->viewport()->height() - 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    return entries;
}
