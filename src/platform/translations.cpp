#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QLocale &locale)
{
    // The C locale is the language the texts are written in; QTranslator would otherwise take it
    // for the system's and look for a translation.
    if (locale.language() == QLocale::C)
        return;
    if (m_program.load(locale, QStringLiteral("chromaset"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // The buttons of message boxes and the file and colour dialogs come from Qt's own catalogue,
    // installed with Qt, when the system has it.
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
}
