// The rules of the map window "Kartta": a map file's calibration, where it comes from and the
// scale it measures at, and a line traced on the map, its lengths and area on paper and in
// nature. Actions in, state out: the window (and its view) passes each of the user's actions
// here, points in the file's pixels, and shows State() afterwards; it decides no rule.
//
// Lengths on the map are in the main window's map unit, as if measured with a ruler on the
// paper map: nature length over the scale the map measures at (the calibration's, or the
// printed scale where the calibration gives none). Lengths in nature are in its nature unit.
// The typed fields follow the main window's fields: a text not read keeps the value in force
// and is marked; a number beyond the range of doubles is told of in the error box.
#pragma once

#include "core/Followed.h"
#include "core/NumberField.h"
#include "tools/map/ImageInfo.h"
#include "tools/map/MapCalibration.h"
#include "tools/map/MapMeasure.h"
#include "tools/map/WorldFile.h"
#include "units/Units.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the map module tells of a file it opened.
struct TMapFile
{
    std::string Path; // the key under which its calibration is kept
    // In map pixels: a raster's pixels; a PDF page in the unit the module draws it in.
    double Width = 0, Height = 0;
    TImageFormat Format = TImageFormat::Unknown;
    // The file's own resolution (ReadImageInfo); none when it states none. A PDF page: the
    // resolution of the pixels it is measured in (72 for points), with Page set.
    std::optional<TResolution> Resolution;
    bool Page = false; // a PDF page, whose size is its true size on paper
    std::optional<TGeoreference> Georeference; // a world file's or the GeoTIFF's
};

// What the user calibrates by.
enum class TCalibrationChoice {
    Resolution, // the file's resolution (or the one typed) and the printed scale
    Georeference, // the file's georeference
    Points, // two points a known length apart (or two pairs)
};

// What is kept of a file's calibration for the program's run: what the user chose and typed
// and clicked, so that the calibration is made again from it on reopening (a calibration by
// resolution follows the main window's scale of the moment).
struct TKeptCalibration
{
    TCalibrationChoice Choice = TCalibrationChoice::Resolution;
    std::string ResolutionText, PrintedScaleText, LengthText, LengthYText;
    bool BothAxes = false;
    std::vector<TMapPoint> CalibrationPoints;
};

// The calibrations of the files opened in this run, by path. The window (or the module)
// holds one for the run and hands it to each TKartta.
class TCalibrationRegistry
{
public:
    const TKeptCalibration *Find(const std::string &Path) const;
    void Keep(const std::string &Path, TKeptCalibration Kept);
    std::size_t Count() const { return FKept.size(); }

private:
    std::map<std::string, TKeptCalibration> FKept;
};

// Headings of the copied text, in the window's language, with the units' names.
struct TCopyWords
{
    std::string Point, X, Y; // "Piste", "X (px)", "Y (px)"
    std::string Map, Nature; // "Kartalla (mm)", "Luonnossa (m)"
    std::string Total, Area; // "Yhteensä", "Alue"
};

// The legs a line sends to the route card: each segment's length on the map in the map unit,
// as if measured with a ruler on the map printed at the main window's scale, and the unit's
// name. The card turns them into nature at that scale, so it finds the lengths in nature this
// window shows, also where the calibration measures at another scale (a shrunk print).
struct TLegs
{
    std::vector<double> MapLengths;
    std::string Unit;
};

class TKartta
{
public:
    struct TState
    {
        // The main window's scale and its problem (ScaleProblemOf; an infinite one OutOfRange).
        double Scale = 0;
        TToolProblem ScaleProblem = TToolProblem::None;
        std::optional<TOneUnit> MapUnit, NatureUnit;
        // The main window's selectors' texts, which NoUnit names ("furlong").
        std::string MapUnitText, NatureUnitText;

        bool HasFile = false;
        TMapFile File;

        // ---- Calibration ----
        TCalibrationChoice Choice = TCalibrationChoice::Resolution;
        // The calibration in force; Source None with Problem saying why (or no problem while
        // nothing is chosen or clicked yet).
        TCalibration Calibration;
        // The resolution typed (dpi; empty: the file's), the printed scale typed as maps print
        // it (empty: the main window's), the length of the pair of points and of the second
        // pair ("1 km", "2000 ft", or a number in the nature unit).
        TFieldState ResolutionField, PrintedScaleField, LengthField, LengthYField;
        // The points clicked for calibration so far, and how many are wanted: 2, 4 with
        // BothAxes; 0 while none are being clicked.
        bool BothAxes = false;
        std::vector<TMapPoint> CalibrationPoints;
        std::size_t CalibrationPointsWanted = 0;
        // The printed scale compared with: the typed one, else the main window's (none while
        // it is not positive and finite); whether it was typed.
        std::optional<double> PrintedScale;
        bool PrintedScaleTyped = false;
        // Why there is no printed scale: the one in force (typed or the main window's) is 0,
        // negative or infinite. A calibration by resolution then has none either.
        TToolProblem PrintedScaleProblem = TToolProblem::None;
        // How much the calibration's scale differs from the printed one, in percent; none
        // when either is unknown or the calibration was made from the printed scale itself.
        std::optional<double> DifferencePercent;
        // The scale the lengths on the map are measured at: the calibration's, else the
        // printed scale; none without either.
        std::optional<double> MeasureScale;

        // ---- The line ----
        std::vector<TMapPoint> Points;
        bool Ended = false; // Enter or a double click: the next point starts a new line
        bool Closed = false; // "Alue": the line closed into an area
        // Why the lengths on the map / in nature are not given: NoUnit (a unit of the main
        // window names none), ScaleNotPositive (no scale to measure the map at), OutOfRange.
        // Not calibrated: no lengths; why is Calibration.Problem, or PrintedScaleProblem (by
        // resolution), or NatureProblem NoUnit (by points, whose length is in that unit), or
        // no file, or points still to click.
        bool NotCalibrated = true;
        TToolProblem MapProblem = TToolProblem::None, NatureProblem = TToolProblem::None;
        // Per segment (closed: the closing one last) and in all; in the map unit and in the
        // nature unit. Empty with a problem.
        std::vector<double> MapLengths, NatureLengths;
        double MapTotal = 0, NatureTotal = 0;

        // ---- The area (Closed only) ----
        TAreaProblem AreaProblem = TAreaProblem::None;
        // In the base units of the shipped area table, mm² on paper and m² in nature, and in
        // the units the area selectors name (cm² and ha at first, as in the window of areas).
        double MapAreaMm2 = 0, NatureAreaM2 = 0;
        std::optional<TOneUnit> MapAreaUnit, NatureAreaUnit;
        double MapArea = 0, NatureArea = 0;
        TToolProblem MapAreaProblem = TToolProblem::None, NatureAreaProblem = TToolProblem::None;
    };

    // No file, following the main window; texts read and written with Separator. Kept holds
    // the calibrations of the run (it must outlive this object).
    TKartta(TCalibrationRegistry &Kept, const TFollowed &Followed, char Separator);

    // The shipped area table (units/UnitTables.h); the area selectors are bound to it.
    TUnits &AreaUnits() { return FAreaUnits; }

    // ---- What the main window and the module do ----
    void Follow(const TFollowed &Followed);
    void SeparatorChanged(char Separator);
    // A file opened: the line is cleared; its kept calibration is made again, else it is
    // calibrated by its georeference, else by its resolution (a PDF page by its size).
    void Open(const TMapFile &File);
    void Close();

    // ---- Calibration ----
    void SetChoice(TCalibrationChoice Choice);
    void EditResolution(const std::string &Text);
    void EditPrintedScale(const std::string &Text);
    void EditLength(const std::string &Text);
    void EditLengthY(const std::string &Text);
    // Starts clicking points: 2, or 4 for both axes (X pair first); the points clicked before
    // are forgotten. The choice becomes Points once all are clicked.
    void StartPoints(bool BothAxes);
    void AddCalibrationPoint(TMapPoint Point);
    void CancelPoints();

    // ---- Measuring ----
    // A point to the line; after Ended or Closed, the first point of a new line.
    void AddPoint(TMapPoint Point);
    void RemoveLastPoint(); // Backspace: also opens a closed line again
    void EndLine(); // Enter, a double click
    void ClearLine(); // Esc
    void CloseArea(); // "Alue": needs three points
    void SetMapAreaUnit(const TOneUnit *Unit);
    void SetNatureAreaUnit(const TOneUnit *Unit);

    // ---- Out ----
    const TState &State() const { return FState; }
    char Separator() const { return FSeparator; }
    // The points and lengths as tab-separated lines, LF-ended: the headings, a row per point
    // (its number, X, Y, and from the second on the segment to it on the map and in nature),
    // the total row, and for a closed line the closing segment and the area row (mm², m²
    // in the headings' stead: the area units' names). Numbers as the fields write them.
    std::string CopiedText(const TCopyWords &Words) const;
    // Each segment's length on the map in the map unit at the main window's scale (TLegs);
    // empty while not calibrated, without a map unit or with the main window's scale
    // not positive or infinite.
    TLegs Legs() const;
    // The error of the last action that the user is told of in a box, once.
    std::optional<std::string> TakeError();

private:
    void Take(const TFollowed &Followed);
    void Read(TFieldState &Field, const std::string &Text, bool Scale);
    void Calibrate();
    void Measure();
    void KeepCalibration();
    // A calibration's input changed: made again and kept for the file.
    void Changed();

    TCalibrationRegistry &FKept;
    // The points being clicked, and those the calibration by points is made of.
    std::vector<TMapPoint> FClicked, FKeptPoints;
    bool FClickBothAxes = false, FKeptBothAxes = false;
    TUnits FAreaUnits;
    TState FState;
    char FSeparator;
    std::optional<std::string> FError;
};

// Reads a length typed as the fields read lengths: a number in the nature unit, or a number
// and a unit of the shipped length table in any of its written forms ("1 km", "2000 ft",
// "1,5 km" under the decimal comma), the value given in NatureUnit. A reader for
// ReadFieldText.
//   "1 km", nature m -> 1000;  "2000 ft", nature m -> 609.6;  "5 furlong" -> none
TTextReader LengthReader(const TOneUnit &NatureUnit, char Separator);
