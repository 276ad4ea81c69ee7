// "Tulosta mittakaavassa...": the map window's part of the map saved as a PDF at a chosen scale
// (MapPrint.h). The rules are TMapPrintSettings' (PrintLayout.h); this dialog passes the user's
// texts and choices to it, shows the page count and any limit live, and saves.
#pragma once

#include "tools/map/PrintLayout.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TEditDouble;
class TMapSource;

// What the map window gives the dialog: the file, its calibration and the parts to choose from.
struct TPrintMap
{
    TMapSource *Source = nullptr;
    QString FileName; // the name the save proposes from
    double MetresPerPixelX = 0, MetresPerPixelY = 0;
    std::optional<double> CalibratedScale;
    bool Vector = false;
    std::optional<double> MercatorLatitude;
    TMapRect Whole, View;
    // The rectangle dragged on the map with Shift, when there is one.
    std::optional<TMapRect> Dragged;
    // The rectangle about the measured line's points (two clicked corners), when there is one.
    std::optional<TMapRect> Line;
};

class TDialogTulosta : public QDialog
{
    Q_OBJECT

public:
    TDialogTulosta(const TPrintMap &Map, QWidget *Parent);

    const TMapPrintSettings &Core() const { return FCore; }
    // Writes the PDF to Path (the tests save without the file dialog); errors are exceptions,
    // worded for the error box.
    void SaveTo(const QString &Path);

private:
    void ShowState();
    void TallennaClick();
    void ChooseArea(int Index);

    TPrintMap FMap;
    TMapPrintSettings FCore;
    QComboBox *CBAlue;
    TEditDouble *EditMittakaava, *EditLimitys, *EditMitattu;
    QComboBox *CBPaperi;
    QCheckBox *CheckVaaka;
    QLabel *LabelSivut;
    QPushButton *ButtonTallenna;
};
