// The scale of a copy of the map enlarged or reduced on a copier, and the percentage a copy at
// a wanted scale needs. Modal; OK gives the copy's scale to the window. The rules are
// TEnlargedCopy's: the dialog passes each text typed there and shows its state.
#pragma once

#include "tools/copy/EnlargedCopy.h"

#include <QDialog>

class QDialogButtonBox;
class TEditDouble;
class TTextLine;

class TDialogKopio : public QDialog
{
    Q_OBJECT

public:
    // The original at the window's scale Scale (which may be 0, negative or infinite: the
    // line then says so), copied at 100 %.
    explicit TDialogKopio(double Scale, QWidget *Parent = nullptr);

    // Whether there is a copy's scale, and why not.
    const TEnlargedCopy::TState &State() const { return FCopy.State(); }
    // The copy's scale denominator, valid while State().Found().
    double Scale() const { return FCopy.State().Scale; }

private:
    void ShowState();
    QString ProblemText() const;

    TEnlargedCopy FCopy;
    TEditDouble *EditAlkuperainen;
    TEditDouble *EditProsentti;
    TEditDouble *EditKopio;
    TTextLine *LabelMittakaava;
    QDialogButtonBox *Buttons;
};
