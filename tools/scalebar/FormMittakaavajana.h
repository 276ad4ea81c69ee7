// A scale bar and a romer for the main window's scale, on a sheet saved as a PDF or an SVG at
// true size, with a check line whose measured length corrects the next sheet. Not modal: the
// main window tells it its scale and nature unit whenever they change.
#pragma once

#include "controls/ToolWindow.h"
#include "tools/scalebar/ScaleBar.h"

class QComboBox;
class QLabel;
class QPushButton;
class TEditDouble;
class TSheetPreview;
class TTextLine;

class TFormMittakaavajana : public TToolWindow
{
    Q_OBJECT

public:
    // Starts on A4 with the square chosen by the scale and the check line measured 100 mm.
    TFormMittakaavajana(const TFollowed &Followed, QWidget *Main = nullptr);

    void Follow(const TFollowed &Followed) override;

    // Saves the sheet as shown to Path (PDF or SVG by its extension); throws when it cannot.
    void SaveTo(const QString &Path);
    // "Tallenna...": asks for the file, proposing a name from the scale, and saves.
    void TallennaClick();

    const TScaleBarSheet &Sheet() const { return FSheet; }

protected:
    void changeEvent(QEvent *Event) override;

private:
    void BuildControls();
    void Show();
    TSheetDrawing Drawing() const;

    TScaleBarSheet FSheet;

    QLabel *LabelEsikatselu;
    TSheetPreview *Preview;
    QComboBox *CBRuutu;
    QComboBox *CBArkki;
    TEditDouble *EditMitattu;
    QLabel *LabelKorjaus;
    TTextLine *EditJana1;
    TTextLine *EditJana2;
    TTextLine *EditRuutu;
    QLabel *LabelTila;
    QPushButton *ButtonTallenna;
};
