// A scale bar and a romer for the main window's scale, on a sheet saved as a PDF or an SVG at
// true size, with a check line whose measured length corrects the next sheet. Not modal: the
// main window tells it its scale and nature unit whenever they change. Its rules are the
// core's (TScaleBarSheet): the window passes each action in and shows the state.
#pragma once

#include "controls/ToolWindow.h"
#include "core/FileWriter.h"
#include "tools/scalebar/ScaleBar.h"

class QAction;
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

    // Saves the sheet as shown to Path (PDF or SVG by its extension), whole or not at all;
    // throws when it cannot (EFileWrite from the writer, Calls the system's unless a test's).
    void SaveTo(const QString &Path, const TFileCalls &Calls = SystemFileCalls());
    // "Tallenna..." and Ctrl+S: asks for the file, proposing a name from the scale, and saves;
    // without a sheet it says why in a box instead. A file that cannot be written is said in
    // the error box.
    void TallennaClick();

    const TScaleBarSheet &Sheet() const { return Core; }

protected:
    void SeparatorChanged() override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void BuildControls();
    void Show();
    void FitWrapped();
    TSheetDrawing Drawing() const;
    // Why there is no sheet to save; empty while there is one.
    QString NoSheetText() const;

    TScaleBarSheet Core;

    QLabel *LabelEsikatselu;
    TSheetPreview *Preview;
    QComboBox *CBRuutu;
    QComboBox *CBArkki;
    TEditDouble *EditMitattu;
    QAction *MarkMitattu = nullptr; // a measured length refused though it reads
    QLabel *LabelKorjaus;
    QLabel *CaptionJana;
    TTextLine *EditJana1;
    TTextLine *EditJana2;
    QLabel *CaptionRuutu;
    TTextLine *EditRuutu;
    QLabel *LabelTila;
    QPushButton *ButtonTallenna;
};
