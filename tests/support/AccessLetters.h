// Access letters that clash: two captions in one window or menu underlining the same letter.
#pragma once

#include <QKeySequence>
#include <QMap>
#include <QStringList>

// The access letters of Texts that appear more than once, each as its captions joined by " / "
// ("&Kartalla" and "&Kopioi" clash); empty when none does.
inline QStringList AccessLetterClashes(const QStringList &Texts)
{
    QMap<QString, QStringList> Owners;
    for (const QString &Text : Texts) {
        const QKeySequence Letter = QKeySequence::mnemonic(Text);
        if (!Letter.isEmpty())
            Owners[Letter.toString()].append(Text);
    }
    QStringList Found;
    for (const QStringList &Same : std::as_const(Owners))
        if (Same.size() > 1)
            Found.append(Same.join(QStringLiteral(" / ")));
    return Found;
}
