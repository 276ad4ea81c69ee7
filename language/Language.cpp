/*
 * Picks one of the program's three languages from the user's list and looks up texts in the
 * translations loaded for it. The constructor loads the files, so Text works before Install.
 * Install hands what was loaded to the application and sets Current, which InstalledLanguage reads
 * and the destructor resets.
 */
#include "language/Language.h"

#include "numtext/PrintedScale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

TLanguage LanguageFor(const QStringList &UiLanguages)
{
    // The first match wins and only the language part counts: "de-DE", "sv-FI", "en" gives
    // Swedish.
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

namespace {

TLanguage Current = TLanguage::Finnish;

} // namespace

TLanguage InstalledLanguage()
{
    return Current;
}

TNumberLanguage NumberLanguage(TLanguage Language)
{
    switch (Language) {
    case TLanguage::Swedish:
        return TNumberLanguage::Swedish;
    case TLanguage::English:
        return TNumberLanguage::English;
    case TLanguage::Finnish:
        break;
    }
    return TNumberLanguage::Finnish;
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

TTranslations::TTranslations(TLanguage Language) : Language(Language)
{
    const QString Code = LanguageCode(Language);
    // Finnish is the language of the program's own texts: nothing to load for it.
    if (Language != TLanguage::Finnish)
        HasProgram = Program.load(QStringLiteral(":/i18n/mittakaava_") + Code);

    // Qt's texts: the module file where Debian ships one, else the older all-in-one file
    // (Swedish has only that). English needs none: Qt's own texts are English.
    if (Language != TLanguage::English) {
        const QString Dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The older file is tried only when the first load fails; if both fail, HasQt stays false
        // and Install skips this translator.
        HasQt = Qt.load(QStringLiteral("qtbase_") + Code, Dir)
                || Qt.load(QStringLiteral("qt_") + Code, Dir);
    }
}

QString TTranslations::Text(const char *Context, const char *Source) const
{
    // An empty translation counts as none, so the caller gets Source, read as UTF-8.
    const QString Translated = HasProgram ? Program.translate(Context, Source) : QString();
    return Translated.isEmpty() ? QString::fromUtf8(Source) : Translated;
}

TTranslations::~TTranslations()
{
    // With Swedish installed and then English, destroying the Swedish object leaves Current at
    // English.
    if (Installed && Current == Language)
        Current = TLanguage::Finnish;
}

void TTranslations::Install()
{
    Installed = true;
    Current = Language;
    if (HasProgram)
        QCoreApplication::installTranslator(&Program);
    // Qt asks the translator installed last first, so this one comes before Program.
    if (HasQt)
        QCoreApplication::installTranslator(&Qt);
}
