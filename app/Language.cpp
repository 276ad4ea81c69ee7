#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

TLanguage LanguageFor(const QStringList &UiLanguages)
{
    for (const QString &Name : UiLanguages) {
        switch (QLocale(Name).language()) {
        case QLocale::Finnish:
            return TLanguage::Finnish;
        case QLocale::Swedish:
            return TLanguage::Swedish;
        case QLocale::English:
            return TLanguage::English;
        default:
            break;
        }
    }
    return TLanguage::Finnish;
}

TLanguage UserLanguage()
{
    return LanguageFor(QLocale::system().uiLanguages());
}

QString LanguageCode(TLanguage Language)
{
    switch (Language) {
    case TLanguage::Swedish:
        return QStringLiteral("sv");
    case TLanguage::English:
        return QStringLiteral("en");
    case TLanguage::Finnish:
        break;
    }
    return QStringLiteral("fi");
}

TTranslations::TTranslations(TLanguage Language)
{
    const QString Code = LanguageCode(Language);
    // Finnish is the language of the program's own texts: nothing to load for it.
    if (Language != TLanguage::Finnish)
        HasProgram = Program.load(QStringLiteral(":/i18n/mittakaava_") + Code);

    // Qt's texts: the module file where Debian ships one, else the older all-in-one file
    // (Swedish has only that). English needs none: Qt's own texts are English.
    if (Language != TLanguage::English) {
        const QString Dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        HasQt = Qt.load(QStringLiteral("qtbase_") + Code, Dir)
                || Qt.load(QStringLiteral("qt_") + Code, Dir);
    }
}

QString TTranslations::Text(const char *Context, const char *Source) const
{
    const QString Translated = HasProgram ? Program.translate(Context, Source) : QString();
    return Translated.isEmpty() ? QString::fromUtf8(Source) : Translated;
}

void TTranslations::Install()
{
    if (HasProgram)
        QCoreApplication::installTranslator(&Program);
    if (HasQt)
        QCoreApplication::installTranslator(&Qt);
}
