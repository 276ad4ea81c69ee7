// Areas and map sheets at the main window's scale: a map area and the same area in nature,
// each with its unit, the area in words, and what the printable part of a paper sheet covers.
// Not modal: the main window tells it its scale and nature unit whenever they change.
#pragma once

#include "ToolWindow.h"
#include "Units.h"

#include <optional>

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

    // The main window's scale and nature unit: the scale line, the area in words and the
    // sheet follow, and the nature area is recomputed from the map area. A recalculation that
    // fails is reported here, so that the main window's own handling carries on.
    void SetScale(double Scale, const TOneUnit *NatureUnit, const QString &NatureUnitText = {});
    void Follow(const TFollowed &Followed) override;

    // Nature area from the map area, the scale and both area units; and back, except at a
    // scale of 0, where every map area is 0 in nature. Neither while a unit names nothing.
    void CalcAlaLuonnossa();
    void CalcAlaKartalla();

protected:
    void changeEvent(QEvent *Event) override;

private:
    void BuildControls();
    void AreaUnitChange(QObject *Sender);
    bool CanRecalculate() const;
    void ShowMittakaava();
    void ShowSanoin();
    void ShowArkki();

    // The area table both selectors offer; the square millimetre is the base unit. Declared
    // before the controls use it.
    TUnits UnitsAlat;
    double FScale = 0;
    std::optional<TOneUnit> FNatureUnit;
    QString FNatureUnitText; // the main window's nature unit as typed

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
