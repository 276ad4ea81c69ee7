// The conversion window: scale 1:N, a distance on the map and the same distance in nature,
// each distance with its unit.
#pragma once

#include "Units.h"
#include "ui_FormMuunnos.h"

#include <QMainWindow>

class TFormMuunnos : public QMainWindow, public Ui::FormMuunnos
{
    Q_OBJECT

public:
    explicit TFormMuunnos(QWidget *Parent = nullptr);

    // The unit table both selectors offer; the millimetre is the base unit.
    TUnits UnitsMitat;

    // Nature distance from the map distance, the scale and both units.
    virtual void CalcLuonnossa();
    // Map distance from the nature distance, the scale and both units; a scale of 0 is first
    // replaced by 1, visibly, so that the division has a divisor.
    virtual void CalcKartalla();

    void EditKartallaChange(QObject *Sender);
    void EditLuonnossaChange(QObject *Sender);
    void ButtonSelectAllClick(QObject *Sender);
    void CBKartallaYksChange(QObject *Sender);
    void Exit1Click(QObject *Sender);
    void GT1Click(QObject *Sender);
    void Tietoja1Click(QObject *Sender);

protected:
    void changeEvent(QEvent *Event) override;

private:
    void BindHandlers();
};
