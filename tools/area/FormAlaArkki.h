// Areas and map sheets at the main window's scale: a map area and the same area in nature,
// each with its unit, the area in words, and what the printable part of a paper sheet covers.
// Not modal: the main window tells it its scale and units whenever they change. Its rules are
// the core's (tools/area/AlaArkki.h); the window passes each action there and shows the
// state that comes back.
#pragma once

#include "controls/ToolWindow.h"
#include "tools/area/AlaArkki.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TEditDouble;
class TUnitComboBox;

class TFormAlaArkki : public TToolWindow
{
    Q_OBJECT

public:
    // Starts with 1 cm² on the map, nature in ha, an A4 sheet upright without margins, at the
    // main window's scale with sheet sizes in its nature unit (none while it names none).
    TFormAlaArkki(const TFollowed &Followed, QWidget *Parent = nullptr);

    // The main window's scale and units: the scale line, the area in words and the sheet
    // follow, and the nature area is recomputed from the map area. A recalculation that
    // fails is reported here, so that the main window's own handling carries on.
    void Follow(const TFollowed &Followed) override;

    // An area measured elsewhere (the map window's traced area), in mm² on the map: it goes
    // into the map area as if typed, in the map unit chosen, mm² while none is.
    void TakeMapArea(double Mm2);

protected:
    void SeparatorChanged() override;

private:
    void BuildControls();
    // Passes one action to the core, shows its state, then the error it tells of, if any.
    template <typename TAction>
    void Act(TAction Action);
    // The core's state in the controls, their own change signals held.
    void Show();
    // The process-wide decimal separator, loaded by whichever window hears of a change first,
    // reaches the core before anything else does.
    void CatchUpSeparator();

    TAlaArkki Core;
    QString FNatureUnitText; // the main window's nature unit as typed, named when it names none

    QLabel *LabelMittakaava;
    TEditDouble *EditAlaKartalla;
    TUnitComboBox *CBAlaKartallaYks;
    TEditDouble *EditAlaLuonnossa;
    TUnitComboBox *CBAlaLuonnossaYks;
    QLabel *LabelSanoin;
    QComboBox *CBArkki;
    QCheckBox *CheckVaaka;
    TEditDouble *EditReunus;
    QLineEdit *EditLeveys;
    QLineEdit *EditKorkeus;
    QLineEdit *EditArkkiAla;
    QLabel *LabelLeveysYks;
    QLabel *LabelKorkeusYks;
    QLabel *LabelArkkiAlaYks;
    QLabel *LabelArkkiTila;
};
