// The conversion window: scale 1:N, a distance on the map and the same distance in nature,
// each distance with its unit.
//
// Its controls are private: the public part is the handlers and the two recalculations.
// Tests and benchmarks reach the controls by the object names FormMuunnos.ui gives them
// (QObject::findChild), through tests/support/FormControls.h.
#pragma once

#include "core/Followed.h"
#include "units/Units.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class TFormAlaArkki;
class TFormKaltevuus;
class TFormKartta;
class TFormReitti;
class TFormMittakaavajana;
class TToolWindow;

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
    // replaced by 1, visibly, so that the division has a divisor. Runs only for a nature
    // distance the user types.
    // Neither recalculates while a selector names no unit: a half-typed unit name ("i" on the
    // way to "inch") must not turn the distances into 0. Every field keeps its text and value
    // until both name a unit again, and then the change that completes the name recalculates.
    virtual void CalcKartalla();

    // The scale's change too: both keep the map distance and recompute the nature distance.
    void EditKartallaChange(QObject *Sender);
    void EditLuonnossaChange(QObject *Sender);
    void ButtonSelectAllClick(QObject *Sender);
    // Both unit selectors' change, the nature unit's (CBLuonnossaYks) too.
    void CBKartallaYksChange(QObject *Sender);
    void Exit1Click(QObject *Sender);
    // All eight scale presets of the menu, not only GT (1:200000): the scale is the item's Tag.
    void GT1Click(QObject *Sender);
    void Tietoja1Click(QObject *Sender);
    // Opens the find-scale dialog; OK sets both units and the map distance, then the scale.
    void Laskemittakaava1Click(QObject *Sender);
    // Opens the window of areas and sheets, built on first use, or brings it to the front.
    void Pintaalajaarkki1Click(QObject *Sender);
    // Opens the enlarged-copy dialog; OK sets the scale to the copy's.
    void Suurennettukopio1Click(QObject *Sender);
    // Opens the slope window, built on first use, or brings it to the front.
    void Kaltevuus1Click(QObject *Sender);
    // Opens the route card, built on first use, or brings it to the front.
    void Reitti1Click(QObject *Sender);
    // Opens the map window, built on first use, or brings it to the front; without the map
    // module it says what to install.
    void Kartta1Click(QObject *Sender);
    // "Avaa kartta...": the map window, and the file dialog in it.
    void AvaaKartta1Click(QObject *Sender);
    // The map window showing the file at Path (the program's FILE argument).
    void OpenMap(const QString &Path);
    // Opens the window of the scale bar and romer, built on first use, or brings it to the front.
    void Mittakaavajana1Click(QObject *Sender);

protected:
    // Refused while a modal box or dialog is open: the box would be left alone on the screen,
    // or what was typed in the dialog lost. Qt refuses it on X11 by itself, not on Wayland.
    void closeEvent(QCloseEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void BindHandlers();
    void PlaceOnScreen();
    bool CanRecalculate() const;
    // The user's decimal separator changed.
    void SeparatorChanged();
    // The scale in words below the fields, for the scale and the map unit in force.
    void ShowSanoin();
    // What the tool windows follow: the scale and both units.
    TFollowed Followed() const;
    // The tool windows built so far that are open now.
    QList<TToolWindow *> OpenTools() const;
    // Tells the open tool windows the scale and the units.
    void FollowScale();
    // Shows the tool window Window, built on first use, or brings it to the front.
    template <typename TWindow>
    void OpenTool(QPointer<TWindow> &Window);
    // The map window, built and shown; null (said in a box) without the map module.
    TFormKartta *ShowMapWindow();
    // The map's segments as legs at the end of the route card, each its length on the map in
    // Unit (the map unit); and the map's area (mm²) into the window of areas and sheets, in the
    // unit its map area is shown in. Each window is opened as its own command opens it.
    void SendLegs(const std::vector<double> &MapLengths, const QString &Unit);
    void SendArea(double MapAreaMm2);
    // Each field's accessible description: the other distances with their units and the
    // scale in words, as the window shows them.
    void UpdateDescriptions();

    // The selection of the field whose focus went to the menu bar, given back on its return.
    struct TKeptSelection
    {
        QPointer<QLineEdit> Field;
        QString Text;
        int Anchor = 0, Cursor = 0;
    };
    TKeptSelection FKeptSelection;
    // The window that had the keyboard when a box or dialog blocked this one: it gets the
    // keyboard back when the box closes, whichever window the box belonged to.
    QPointer<QWidget> FActiveBeforeBox;

    // The controls, created from FormMuunnos.ui; the window owns them as their parent.
    const std::unique_ptr<Ui::FormMuunnos> ui;
    // The unit table both selectors offer; the millimetre is the base unit.
    TUnits UnitsMitat;
    // Built on first use; the window owns it as its parent.
    QPointer<TFormAlaArkki> FAlaArkki;
    QPointer<TFormKaltevuus> FKaltevuus;
    QPointer<TFormKartta> FKartta;
    QPointer<TFormReitti> FReitti;
    QPointer<TFormMittakaavajana> FMittakaavajana;
};
