#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The window's texts in the user's language: Varnel's catalogue and Qt's own (standard buttons,
// the text fields' menus), both embedded in the program, installed for the first language of
// uiLanguages (QLocale::uiLanguages(), the desktop's order) that Varnel has a catalogue for.
// Nothing is installed when English comes first, the language the texts are written in, nor
// when no language asked for has a catalogue. Gives the name of the catalogue installed
// ("varnel_de"), empty for none. Call before the window is built.
QString installCatalogues(QCoreApplication *application, const QStringList &uiLanguages);
