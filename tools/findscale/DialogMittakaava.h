// Finds the scale of a map from a distance measured on it and the same distance in nature.
#pragma once

#include "tools/findscale/FindScale.h"

#include <QDialog>

class QDialogButtonBox;
class TEditDouble;
class TTextLine;
class TUnitComboBox;
class TUnits;

class TDialogMittakaava : public QDialog
{
    Q_OBJECT

public:
    // Both selectors are bound to Units, which must outlive the dialog. The distances and the
    // selectors' texts prefill the fields; a text that names no unit is shown as it is, with
    // no unit selected. The two distances never change each other: only the scale line
    // follows them.
    TDialogMittakaava(TUnits *Units, double Kartalla, const QString &KartallaYks, double Luonnossa,
                      const QString &LuonnossaYks, QWidget *Parent = nullptr);

    // Whether the distances give a scale, and why not (FindScale.h). A distance field that is
    // empty, whose text is not a number, or whose number lies beyond the range of doubles
    // ("1e309", which raises no error box here) gives no distance.
    const TFindScale::TState &State() const { return FCore.State(); }

    // Valid while State().Found(): the scale denominator N (nature / map in base units), the
    // map distance and the index of each unit in the bound list.
    double Scale() const { return FCore.State().Scale; }
    double Kartalla() const;
    int KartallaYks() const;
    int LuonnossaYks() const;

private:
    void ShowState();
    QString ProblemText() const;

    TFindScale FCore;

    TEditDouble *EditKartalla;
    TUnitComboBox *CBKartallaYks;
    TEditDouble *EditLuonnossa;
    TUnitComboBox *CBLuonnossaYks;
    TTextLine *LabelMittakaava;
    QDialogButtonBox *Buttons;
};
