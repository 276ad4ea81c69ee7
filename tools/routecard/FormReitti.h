// The route card: legs measured on the map as rows of a table, each with its climb, descent and
// name; per leg and added up, the length in nature and the walking time by a rule the user
// picks. The card is copied as tab-separated text or saved as CSV. Not modal: the main window
// tells it its scale and units whenever they change, and every row follows.
#pragma once

#include "controls/ToolWindow.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TEditDouble;
class TRouteCard;
struct TCardWords;

class TFormReitti : public TToolWindow
{
    Q_OBJECT

public:
    // One blank leg with the keyboard in its length, Naismith at its own speed.
    TFormReitti(const TFollowed &Followed, QWidget *Parent = nullptr);
    ~TFormReitti() override;

    void Follow(const TFollowed &Followed) override;

    // The card as tab-separated text on the clipboard, for a spreadsheet to paste.
    void KopioiClick();
    // Asks for a file and saves the card there as CSV.
    void TallennaClick();
    // Writes the card to Path as CSV, whole or not at all: a failure raises an exception and
    // leaves what was there before.
    void SaveCard(const QString &Path) const;

    // The keys of the table of legs, when no cell is being edited (the table passes them on).
    // Enter ends the leg: the next one, a new one after the last, in its length.
    void EndLeg();
    // Delete: the current leg goes.
    void RemoveLeg();
    // Ctrl+Up, Ctrl+Down: the current leg moves by one.
    void MoveLeg(int By);

protected:
    void changeEvent(QEvent *Event) override;

private:
    void BuildControls();
    void CellEdited(int Row, int Column);
    TCardWords CardWords() const;
    // Writes the card's state into every control, the table's signals held back.
    void ShowCard();
    void ShowHeadings();
    void ShowTotals();

    const std::unique_ptr<TRouteCard> FCard;

    QLabel *LabelMittakaava;
    QComboBox *CBSaanto;
    TEditDouble *EditNopeus;
    QLabel *LabelNopeusYks;
    QTableWidget *TableOsuudet;
    QLineEdit *EditYhteensa;
    QLabel *LabelTila;
    QPushButton *ButtonKopioi;
    QPushButton *ButtonTallenna;
};
