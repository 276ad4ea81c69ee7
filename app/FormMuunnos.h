// The conversion window: scale 1:N, a distance on the map and the same distance in nature,
// each distance with its unit.
//
// Its controls are private: the public part is the handlers and the two recalculations.
// Tests and benchmarks reach the controls by the object names FormMuunnos.ui gives them
// (QObject::findChild), through tests/support/FormControls.h.
#pragma once

#include "Units.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QLineEdit;

namespace Ui {
class FormMuunnos;
}

class TFormMuunnos : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormMuunnos(QWidget *Parent = nullptr);
    ~TFormMuunnos() override;

    // Nature distance from the map distance, the scale and both units.
    virtual void CalcLuonnossa();
    // Map distance from the nature distance, the scale and both units; a scale of 0 is first
    // replaced by 1, visibly, so that the division has a divisor, unless the user is typing
    // that 0: then nothing is computed back.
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
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void BindHandlers();
    void PlaceOnScreen();

    // The selection of the field whose focus went to the menu bar, given back on its return.
    struct TKeptSelection
    {
        QPointer<QLineEdit> Field;
        QString Text;
        int Anchor = 0, Cursor = 0;
    };
    TKeptSelection FKeptSelection;

    // The controls, created from FormMuunnos.ui; the window owns them as their parent.
    const std::unique_ptr<Ui::FormMuunnos> ui;
    // The unit table both selectors offer; the millimetre is the base unit.
    TUnits UnitsMitat;
};
