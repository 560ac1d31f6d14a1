#include "catalogues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build embeds both kinds of catalogue (translations/CMakeLists.txt).
const char *const CatalogueFolder = ":/translations";

} // namespace

QString installCatalogues(QCoreApplication *application, const QStringList &uiLanguages)
{
    // Built into a library (translations/CMakeLists.txt), so registered here by hand.
    Q_INIT_RESOURCE(translations);
    const QString folder = QString::fromLatin1(CatalogueFolder);
    for (const QString &language : uiLanguages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            return QString();
        // load() tries the locale's name, then shorter ones: "de-AT" finds varnel_de.
        auto *ours = new QTranslator(application);
        if (!ours->load(locale, QStringLiteral("varnel"), QStringLiteral("_"), folder)) {
            delete ours;
            continue;
        }
        auto *qts = new QTranslator(application);
        if (qts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(qts);
        else
            delete qts;
        QCoreApplication::installTranslator(ours);
        return QFileInfo(ours->filePath()).completeBaseName();
    }
    return QString();
}
