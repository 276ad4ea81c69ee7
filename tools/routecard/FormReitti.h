// The route card: legs measured on the map as rows of a table, each with its climb, descent and
// name; per leg and added up, the length in nature and the walking time by a rule the user
// picks. The card is copied as tab-separated text, saved as CSV and opened again, and rows
// copied from a spreadsheet are pasted in. Not modal: the main window tells it its scale and
// units whenever they change, and every row follows.
//
// The table is a view of the card (TRouteTableModel): an edit tells the view only the cells it
// changed, and the columns are sized when the headings change, never by the cells' contents
// as they are written, so that a card of thousands of legs stays as quick as one of ten.
#pragma once

#include "controls/ToolWindow.h"
#include "core/FileWriter.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TEditDouble;
class TRouteCard;
class TRouteTableModel;
struct TCardChange;
struct TCardWords;
enum class TCardFailure;

class TFormReitti : public TToolWindow
{
    Q_OBJECT

public:
    // One blank leg with the keyboard in its length, Naismith at its own speed.
    TFormReitti(const TFollowed &Followed, QWidget *Parent = nullptr);
    ~TFormReitti() override;

    void Follow(const TFollowed &Followed) override;
    // With legs changed since the last save or open: asks whether to save them, discard them
    // or stay; true when the window may close.
    bool MayClose() override;

    // The card as tab-separated text on the clipboard, for a spreadsheet to paste.
    void KopioiClick();
    // Asks for a file and saves the card there as CSV.
    void TallennaClick();
    // Asks for a saved card and opens it in place of this one.
    void AvaaClick();
    // Writes the card to Path as CSV, whole or not at all: a failure raises an exception worded
    // for the error box and leaves what was there before.
    void SaveCard(const QString &Path, const TFileCalls &Calls = SystemFileCalls());
    // Reads the card saved at Path in place of this one; a file that does not read raises an
    // exception worded for the error box (the row and the reason) and changes nothing.
    void OpenCard(const QString &Path);
    // Whether legs changed since the card was last saved or opened.
    bool Changed() const;

    // The keys of the table of legs, when no cell is being edited (the table passes them on).
    // Enter ends the leg: the next one, a new one after the last, in its length.
    void EndLeg();
    // Delete: the current leg goes.
    void RemoveLeg();
    // Ctrl+Up, Ctrl+Down: the current leg moves by one.
    void MoveLeg(int By);
    // Ctrl+V: tab-separated rows, one leg a line, into the columns from the current one on.
    void PasteLegs(const QString &Text);
    // Legs measured elsewhere (the map window's traced line), each a length on the map in
    // Unit: added after the last leg typed, as if measured with a ruler; one undo step.
    void AddMeasuredLegs(const std::vector<double> &Lengths, const QString &Unit);
    // Ctrl+Z: the last paste, delete or move taken back.
    void UndoStep();

protected:
    void SeparatorChanged() override;
    void changeEvent(QEvent *Event) override;

private:
    void BuildControls();
    void CellEdited(int Row, int Column, const QString &Text);
    TCardWords CardWords() const;
    static QString CardFailureText(TCardFailure Why);
    // What an action of the card changed, shown: the table told of it, the headings and the
    // lines outside the table written anew.
    void Show(const TCardChange &Change);
    // The parts of the window outside the table; the table hears from its model.
    void ShowHeadings();
    void ShowTotals();
    // Says Text on the status line, which screen readers announce.
    void Tell(const QString &Text);
    // Each column as wide as its heading and a typical value; the name column takes the rest.
    void SizeColumns();
    // Widens a column that Row's cells (or the last leg's running totals) no longer fit.
    void FitRow(int Row);
    // The table's least width: every column as it is, the name column its heading.
    void FitWidth();
    void SetCurrent(int Row, int Column);
    int CurrentRow() const;
    int CurrentColumn() const;

    const std::unique_ptr<TRouteCard> FCard;
    TRouteTableModel *FModel = nullptr;

    QLabel *LabelMittakaava = nullptr;
    QComboBox *CBSaanto = nullptr;
    TEditDouble *EditNopeus = nullptr;
    QLabel *LabelNopeus = nullptr;
    QTableView *TableOsuudet = nullptr;
    QLineEdit *EditYhteensa = nullptr;
    QLabel *LabelTila = nullptr;
    QLabel *LabelIlmoitus = nullptr;
    QPushButton *ButtonAvaa = nullptr;
    QPushButton *ButtonKopioi = nullptr;
    QPushButton *ButtonTallenna = nullptr;
};
