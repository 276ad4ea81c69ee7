// The conversion window with its controls in reach, for tests and benchmarks. The window keeps
// its controls private; here they are found by the object names FormMuunnos.ui gives them.
#pragma once

#include "app/FormMuunnos.h"
#include "controls/EditDouble.h"
#include "units/UnitComboBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

// The child of Parent named Name, of class T. A missing one ends the program at once, naming
// it: a renamed control is a broken test, not a skipped one.
template <typename T>
T *Control(const QObject &Parent, const char *Name)
{
    T *const Found = Parent.findChild<T *>(QLatin1String(Name));
    if (!Found)
        qFatal("The window has no %s named %s", T::staticMetaObject.className(), Name);
    return Found;
}

class TFormUnderTest : public TFormMuunnos
{
public:
    using TFormMuunnos::TFormMuunnos;

    TEditDouble *const EditMittak = Control<TEditDouble>(*this, "EditMittak");
    TEditDouble *const EditKartalla = Control<TEditDouble>(*this, "EditKartalla");
    TEditDouble *const EditLuonnossa = Control<TEditDouble>(*this, "EditLuonnossa");
    TUnitComboBox *const CBKartallaYks = Control<TUnitComboBox>(*this, "CBKartallaYks");
    TUnitComboBox *const CBLuonnossaYks = Control<TUnitComboBox>(*this, "CBLuonnossaYks");
    QPushButton *const ButtonSelectAll = Control<QPushButton>(*this, "ButtonSelectAll");
    QLabel *const LabelSanoin = Control<QLabel>(*this, "LabelSanoin");

    QMenu *const File1 = Control<QMenu>(*this, "File1");
    QMenu *const Map1 = Control<QMenu>(*this, "Map1");
    QMenu *const Apua1 = Control<QMenu>(*this, "Apua1");
    QAction *const Exit1 = Control<QAction>(*this, "Exit1");
    QAction *const N111 = Control<QAction>(*this, "N111");
    QAction *const N1100001 = Control<QAction>(*this, "N1100001");
    QAction *const N1200001 = Control<QAction>(*this, "N1200001");
    QAction *const GT1 = Control<QAction>(*this, "GT1");
    QAction *const N1250001 = Control<QAction>(*this, "N1250001");
    QAction *const N1500001 = Control<QAction>(*this, "N1500001");
    QAction *const N11000001 = Control<QAction>(*this, "N11000001");
    QAction *const N12500001 = Control<QAction>(*this, "N12500001");
    QAction *const Laskemittakaava1 = Control<QAction>(*this, "Laskemittakaava1");
    QAction *const Pintaalajaarkki1 = Control<QAction>(*this, "Pintaalajaarkki1");
    QAction *const Tietoja1 = Control<QAction>(*this, "Tietoja1");
};
