// The map window "Kartta": a map file (PNG, JPEG, TIFF, GeoTIFF, a PDF page) shown by the map
// module, calibrated and measured on. Not modal: the main window tells it its scale and units
// whenever they change. The rules are TKartta's (tools/map/Kartta.h); the file reading is the
// module's, loaded the first time the window is built (tools/map/MapModuleLoader.h).
#pragma once

#include "controls/ToolWindow.h"
#include "tools/map/Kartta.h"

#include <QPointer>
#include <QVector>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TEditDouble;
class TMapSource;
class TMapView;
class TTextLine;
class TUnitComboBox;

class TFormKartta : public TToolWindow
{
    Q_OBJECT

public:
    // No file; the view says how to open one.
    TFormKartta(const TFollowed &Followed, QWidget *Parent = nullptr);
    ~TFormKartta() override;

    void Follow(const TFollowed &Followed) override;

    // "Avaa...": asks for a file and opens it.
    void AvaaClick();
    // Opens the file at Path: a PDF of several pages asks which page unless Page (from 1) is
    // given. A file that does not open is told of in the error box and the window keeps what
    // it showed. True when the file is shown.
    bool OpenFile(const QString &Path, int Page = 0);

    // The view, for the tests and the benchmark.
    TMapView *View() const { return FView; }
    const TKartta &Core() const { return FKartta; }

    // Whether the module that reads map files is there (the menu item says what to install
    // when it is not), and the words saying what to install.
    static bool ModuleFound();
    static QString InstallText();

signals:
    // "Reitille": the line's segments as legs, each its length on the map in Unit.
    void LegsSent(const std::vector<double> &MapLengths, const QString &Unit);
    // "Pinta-alaan": the area on the map, in mm².
    void AreaSent(double MapAreaMm2);

protected:
    void changeEvent(QEvent *Event) override;
    void SeparatorChanged() override;

private:
    void BuildControls();
    // Passes one action to the core, shows its state, then the error it tells of, if any.
    template <typename TAction>
    void Act(TAction Action);
    void ShowState();
    void ShowCalibration();
    void ShowLine();
    // A result line per segment, made or dropped to match the line.
    void ShowSegments(const TKartta::TState &State);
    void SetTabOrder();
    void ShowZoom();
    // The map's printed size on the screen, once the screen is calibrated.
    void TrueSize();
    void CalibrateScreen();
    void Kopioi();
    void Reitille();
    void PintaAlaan();
    // "Tulosta mittakaavassa...": the print dialog (DialogTulosta.h) on the map shown.
    void Tulosta();
    // The module's words for why a file did not open.
    QString OpenProblemText(int Problem, int Pages, const QString &Name) const;
    QString CalibrationProblemText(TCalibrationProblem Problem) const;
    QString SourceText(const TKartta::TState &State) const;

    TCalibrationRegistry FKept;
    TKartta FKartta;
    std::unique_ptr<TMapSource> FSource;
    QString FPath;

    QPushButton *ButtonAvaa;
    QPushButton *ButtonSuurenna;
    QPushButton *ButtonPienenna;
    QPushButton *ButtonKokoKartta;
    QPushButton *ButtonTodellinen;
    QPushButton *ButtonNaytto;
    QPushButton *ButtonTulosta;
    // The part of the map to print dragged with Shift (PrintArea.h).
    class TPrintArea *FPrintArea;
    QLabel *LabelZoom;
    TMapView *FView;
    QLabel *LabelTiedosto;
    QLabel *LabelTila;

    QComboBox *CBKalibrointi;
    TEditDouble *EditTarkkuus;
    TEditDouble *EditPainettu;
    TEditDouble *EditPituus;
    TEditDouble *EditPituusY;
    QCheckBox *CheckAkselit;
    QPushButton *ButtonPisteet;
    QLabel *LabelLahde;
    QLabel *LabelMittaa;
    QLabel *LabelPoikkeama;

    QScrollArea *ScrollOsuudet;
    QVBoxLayout *LayoutOsuudet;
    QVector<TTextLine *> FSegments;
    TTextLine *EditYhteensaKartalla;
    TTextLine *EditYhteensaLuonnossa;
    TTextLine *EditAlaKartalla;
    TTextLine *EditAlaLuonnossa;
    TUnitComboBox *CBAlaKartallaYks;
    TUnitComboBox *CBAlaLuonnossaYks;
    QPushButton *ButtonAlue;
    QPushButton *ButtonKopioi;
    QPushButton *ButtonReitille;
    QPushButton *ButtonPintaAlaan;
    QLabel *LabelMittausTila;

    // Clicks on the map go to the calibration's points while they are being clicked.
    bool FCalibrating = false;
};
