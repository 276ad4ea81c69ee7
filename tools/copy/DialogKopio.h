// The scale of a copy of the map enlarged or reduced on a copier, and the percentage a copy at
// a wanted scale needs. Modal; OK gives the copy's scale to the window. The rules are
// TEnlargedCopy's.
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
    // The original at the window's scale Scale (which may be 0 or negative: the line then
    // says so), copied at 100 %.
    explicit TDialogKopio(double Scale, QWidget *Parent = nullptr);

    // Why there is no copy's scale; None when there is one.
    TCopyProblem Problem() const { return FCopy.Problem(); }
    // The copy's scale denominator, valid while Problem() is None.
    double Scale() const { return FCopy.CopyScale(); }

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
