// The slope of the ground from the spacing of contour lines at the main window's scale, and the
// spacing to look for on the map for a slope given in degrees or percent. Not modal: the main
// window tells it its scale and units whenever they change. The rules and the results' figures
// are TContourSlope's: the window passes each text typed there and shows its state.
#pragma once

#include "controls/ToolWindow.h"
#include "tools/slope/ContourSlope.h"

class QLabel;
class TEditDouble;
class TTextLine;

class TFormKaltevuus : public TToolWindow
{
    Q_OBJECT

public:
    // Starts with lines 1 map unit apart, one 10 m (or ft) interval, and 30°.
    TFormKaltevuus(const TFollowed &Followed, QWidget *Parent = nullptr);

    void Follow(const TFollowed &Followed) override;

protected:
    void SeparatorChanged() override;

private:
    void BuildControls();
    // The core's state in the controls; what it writes raises no change of a field.
    void ShowState();
    // One action passed to the core (ActOnCore).
    template <typename TAction>
    void Act(TAction Action);
    QString ProblemText(const TSlopeWhy &Why) const;

    TContourSlope FSlope;

    QLabel *LabelMittakaava;
    TEditDouble *EditEtaisyys;
    QLabel *LabelEtaisyysYks;
    TEditDouble *EditKayravali;
    QLabel *LabelKayravaliYks;
    TEditDouble *EditMaara;
    TTextLine *EditAsteet;
    TTextLine *EditProsentit;
    TTextLine *EditMatka;
    QLabel *LabelKaltevuusTila;
    TEditDouble *EditAnnettuAsteet;
    TEditDouble *EditAnnettuProsentit;
    TTextLine *EditVali;
    QLabel *LabelValiTila;
};
