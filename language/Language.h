// The program speaks Finnish (its own texts), Swedish and English; the user's UI languages
// choose, and Qt's own texts (context menus, key names) follow the same choice.
#pragma once

#include <QStringList>
#include <QTranslator>

enum class TLanguage { Finnish, Swedish, English };
enum class TNumberLanguage; // PrintedScale.h

// The language of the translations installed last, which the window speaks: Finnish before
// any are installed and once they are gone.
TLanguage InstalledLanguage();

// How Language groups the digits of the numbers it prints (GroupDigits).
TNumberLanguage NumberLanguage(TLanguage Language);

// The first of the user's UI languages that the program speaks; Finnish when none is
// (the C locale included).
TLanguage LanguageFor(const QStringList &UiLanguages);

// The language of the user running the program (QLocale::system().uiLanguages()).
TLanguage UserLanguage();

// "fi", "sv" or "en".
QString LanguageCode(TLanguage Language);

// The program's and Qt's translations for one language. Only that language's files are
// read. They can be loaded before the application object exists (the command line uses
// them directly) and are installed once it does.
class TTranslations
{
public:
    explicit TTranslations(TLanguage Language);
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;
    ~TTranslations();

    // The program's text for Source in Context, or Source itself when there is none.
    QString Text(const char *Context, const char *Source) const;

    // Makes both translations the application's; needs the application object. A
    // translator leaves the application by itself when it is destroyed.
    void Install();

private:
    QTranslator Program;
    QTranslator Qt;
    TLanguage Language;
    bool Installed = false;
    bool HasProgram = false;
    bool HasQt = false;
};
