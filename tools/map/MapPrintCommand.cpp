/*
 * Turns the values of one command line into a PDF file, refusing at the first value or step that
 * fails. The option texts that can be judged alone are checked first, before an application object
 * is made or the map touched. The map is then opened and calibrated, and its size, scale and area
 * go into a TMapPrintSettings, which works out the layout that MapPrintPdf paints. The PDF is
 * complete in memory before WriteWholeFile gets it, so a failed rendering never touches the
 * output. Refusals return 2, and a write that fails with EFileWrite returns 1.
 */
#include "tools/map/MapPrintCommand.h"

#include "controls/ToolProblemText.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tools/map/ImageInfo.h"
#include "tools/map/Kartta.h"
#include "tools/map/MapModuleLoader.h"
#include "tools/map/MapPrint.h"
#include "tools/map/PrintLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// Has to equal the context written in each QT_TRANSLATE_NOOP below: the macro only marks a literal
// for extraction, and the lookup at run time goes by this name.
constexpr const char *Context = "MapPrintCommand";

const char *const Usage = QT_TRANSLATE_NOOP(
        "MapPrintCommand",
        "\n"
        "Kartta mittakaavassa PDF-tiedostoon, ilman ikkunaa:\n"
        "  mittakaava --print-map KARTTA --output TIEDOSTO.pdf [--scale MITTAKAAVA]\n"
        "             [--map-scale MITTAKAAVA] [--paper A4|A3|Letter|Legal] [--landscape]\n"
        "             [--overlap MM] [--area X0,Y0,X1,Y1] [--measured MM]\n"
        "  --scale on tulosteen mittakaava (\"1:25 000\", \"25k\"; ellei annettu, kartan oma);\n"
        "  --map-scale on skannatun kartan mittakaava, kun tiedostossa on tarkkuus mutta ei\n"
        "  koordinaatteja; --overlap on sivujen limitys (10 mm, ellei annettu); --area on\n"
        "  tulostettava alue kartan pikseleinä tai, kun kartalla on koordinaatit, niinä\n"
        "  (ellei annettu, koko kartta); --measured on mittakaavajanan arkin tarkistusviivan\n"
        "  mitattu pituus (100 mm, ellei annettu). Yli 100 sivua ei tulosteta.\n");
const char *const MissingOutput =
        QT_TRANSLATE_NOOP("MapPrintCommand", "mittakaava: tiedosto puuttuu (--output)");
const char *const BadExtension = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "mittakaava: tiedoston \"%1\" päätteen pitää olla .pdf");
const char *const BadScale = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "mittakaava: mittakaavaa \"%1\" ei voi lukea positiiviseksi luvuksi");
const char *const ScaleOutOfRange = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "mittakaava: mittakaava \"%1\" on lukualueen ulkopuolella");
const char *const BadPaper = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "mittakaava: tuntematon paperi \"%1\" (A4, A3, Letter tai Legal)");
const char *const BadOverlap = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "mittakaava: limitys \"%1\" ei ole luku millimetreinä");
const char *const BadMeasured = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "mittakaava: mitattu pituus \"%1\" ei ole luku 50–200 mm");
const char *const BadArea = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "mittakaava: alue \"%1\" ei ole neljä lukua X0,Y0,X1,Y1");
const char *const NoModule = QT_TRANSLATE_NOOP(
        "MapPrintCommand",
        "mittakaava: karttamoduulia ei ole (asenna paketti mittakaava-kartta): %1");
const char *const NotOpened =
        QT_TRANSLATE_NOOP("MapPrintCommand", "mittakaava: karttaa \"%1\" ei voi avata: %2");
// This and the four reasons after it are no messages of their own: NotOpenedFor puts them in the
// place of %2 in NotOpened.
const char *const Unreadable = QT_TRANSLATE_NOOP(
        "MapPrintCommand",
        "sitä ei ole, se ei ole tavallinen tiedosto tai siihen ei ole lukuoikeutta");
const char *const Locked = QT_TRANSLATE_NOOP("MapPrintCommand", "se on suojattu salasanalla");
const char *const UnknownFormat = QT_TRANSLATE_NOOP(
        "MapPrintCommand", "sen muotoa ei lueta (kartta voi olla PNG, JPEG, TIFF tai PDF)");
const char *const TooLarge = QT_TRANSLATE_NOOP("MapPrintCommand", "se on liian suuri");
const char *const Damaged = QT_TRANSLATE_NOOP("MapPrintCommand", "se on vioittunut tai vajaa");
const char *const ScaleUnknown = QT_TRANSLATE_NOOP(
        "MapPrintCommand",
        "mittakaava: kartan \"%1\" mittakaavaa ei tiedetä: siinä ei ole koordinaatteja, "
        "eikä --map-scale ole annettu");
const char *const NoScale = QT_TRANSLATE_NOOP(
        "MapPrintCommand",
        "mittakaava: tulosteen mittakaavaa ei tiedetä: kartalla ei ole omaa mittakaavaa "
        "(tarkkuutta), anna --scale");
const char *const Failed = QT_TRANSLATE_NOOP("MapPrintCommand", "mittakaava: %1");

void PrintLine(const QString &Text)
{
    std::fputs((Text + u'\n').toLocal8Bit().constData(), stderr);
}

// Decodes the bytes of an option in the locale's encoding, as PrintLine encodes them again on the
// way out.
QString Local(std::string_view Text)
{
    return QString::fromLocal8Bit(Text.data(), qsizetype(Text.size()));
}

// Prints the message and returns the exit status, so that a caller can refuse in one return
// statement.
int Refuse(const TTranslations &Texts, const char *Message, const QString &Argument = {})
{
    const QString Text = Texts.Text(Context, Message);
    // QString::arg warns when there is no place marker to fill, so a message without %1 is printed
    // as it is.
    PrintLine(Text.contains(QLatin1String("%1")) ? Text.arg(Argument) : Text);
    return 2;
}

// A printed scale, read as the scale field reads it; none when not read or not positive.
std::optional<double> ScaleOf(const std::string &Text, char Separator, bool &OutOfRange)
{
    const TFieldReading Reading = ReadPrintScale(Text, Separator);
    // Set on each call, so the caller may use one flag for several scales. A number that was read
    // but is infinite counts as out of range too, while a zero or negative one leaves the flag
    // false and gets the BadScale message.
    OutOfRange = Reading.Kind == TReadKind::BeyondRange
            || (Reading.Kind == TReadKind::Read && !std::isfinite(Reading.Value));
    if (Reading.Kind != TReadKind::Read || !(Reading.Value > 0) || OutOfRange)
        return std::nullopt;
    return Reading.Value;
}

// "X0,Y0,X1,Y1": four numbers with the full stop, the comma separating them.
std::optional<std::vector<double>> AreaOf(const std::string &Text)
{
    std::vector<double> Numbers;
    std::size_t From = 0;
    // The end itself is included, so a trailing comma yields one more, empty piece: "1,2,3,4," has
    // length 8, and From = 8 still gives a fifth round. Whether or not that piece reads as a
    // number, the area is refused.
    while (From <= Text.size()) {
        // Without a further comma find returns npos, the largest value, and the minimum makes it
        // the end of the text. From then becomes size + 1, which ends the loop.
        const std::size_t Comma = std::min(Text.find(',', From), Text.size());
        // The decimal separator is fixed here, unlike in the other options, because a decimal
        // comma could not be told from the comma between the numbers.
        const TFieldReading Reading = ReadFieldText(Text.substr(From, Comma - From), 0, '.');
        if (Reading.Kind != TReadKind::Read || !std::isfinite(Reading.Value))
            return std::nullopt;
        Numbers.push_back(Reading.Value);
        From = Comma + 1;
    }
    if (Numbers.size() != 4)
        return std::nullopt;
    return Numbers;
}

// Drops Qt's own messages, so that standard error carries just the command's line. The handler
// holds for the whole process and is not put back.
void Quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

QString MapPrintUsage(const TTranslations &Texts)
{
    return Texts.Text(Context, Usage);
}

TCalibration PrintCalibration(const TMapFile &File, std::optional<double> MapScale)
{
    if (File.Georeference) {
        TCalibration Calibration = CalibrateByGeoreference(*File.Georeference, File.Width,
                                                           File.Height, File.Resolution);
        // A georeference that gives no calibration does not end the search: the resolution with
        // MapScale is still tried. When it does give one, MapScale has no effect.
        if (Calibration.Source != TCalibrationSource::None)
            return Calibration;
    }
    if (MapScale && File.Resolution)
        return CalibrateByResolution(File.Resolution, *MapScale,
                                     File.Page ? TCalibrationSource::Page
                                               : TCalibrationSource::Resolution);
    return {};
}

int RunMapPrintCommand(const TMapPrintOptions &Options, TTranslations &Texts,
                       const TFileCalls &Calls)
{
    LoadDecimalSeparator();
    const char Separator = DecimalSeparator();
    const QString Name = Local(Options.File);

    bool OutOfRange = false;
    std::optional<double> Scale, MapScale;
    if (Options.Scale) {
        // OutOfRange is valid only straight after this call, where it picks between the two
        // messages; the next ScaleOf overwrites it.
        Scale = ScaleOf(*Options.Scale, Separator, OutOfRange);
        if (!Scale)
            return Refuse(Texts, OutOfRange ? ScaleOutOfRange : BadScale, Local(*Options.Scale));
    }
    if (Options.MapScale) {
        MapScale = ScaleOf(*Options.MapScale, Separator, OutOfRange);
        if (!MapScale)
            return Refuse(Texts, OutOfRange ? ScaleOutOfRange : BadScale, Local(*Options.MapScale));
    }
    if (!Options.Output)
        return Refuse(Texts, MissingOutput);
    if (!QString::fromStdString(*Options.Output)
                 .endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return Refuse(Texts, BadExtension, Local(*Options.Output));
    const std::string PaperName = Options.Paper.value_or("A4");
    // The pointer is kept as the paper's identity, and is looked up again in PrintPapers() for its
    // index below.
    const TPaperSize *const Paper = PrintPaperNamed(PaperName);
    if (!Paper)
        return Refuse(Texts, BadPaper, Local(PaperName));
    std::optional<std::vector<double>> Area;
    // Area stays empty when the option is absent, which later means the whole map; a given text
    // that does not read is refused instead of falling back to that.
    if (Options.Area && !(Area = AreaOf(*Options.Area)))
        return Refuse(Texts, BadArea, Local(*Options.Area));

    // Fonts need the application object; the offscreen platform needs no display.
    int Count = 3;
    // QGuiApplication keeps references to the count and the arguments, so they are writable locals
    // declared before Application and thus outlive it.
    char Program[] = "mittakaava", PlatformOption[] = "-platform", Offscreen[] = "offscreen";
    char *Arguments[] = { Program, PlatformOption, Offscreen, nullptr };
    std::optional<QGuiApplication> Application;
    // A caller that already has an application keeps its platform, message handler and
    // translators. The refusals above need none, as they take their words straight from Texts.
    if (!QCoreApplication::instance()) {
        qInstallMessageHandler(Quiet);
        Application.emplace(Count, Arguments);
        Texts.Install();
    }

    const TMapModuleLoad &Module = LoadMapModule();
    if (!Module.Reader)
        return Refuse(Texts, NoModule, Module.Detail);
    const auto NotOpenedFor = [&](const char *Why) {
        // Both values are filled in by one arg call, so that a "%2" within a file name is not
        // taken for the place of the reason.
        PrintLine(Texts.Text(Context, NotOpened).arg(Name, Texts.Text(Context, Why)));
        return 2;
    };
    // Only a regular file: a named pipe would wait for a writer for ever.
    if (!QFileInfo(Name).isFile())
        return NotOpenedFor(Unreadable);
    TMapOpened Opened = Module.Reader->Open(Name, 1);
    // Each problem but None returns. There is no default, so a compiler that checks switches can
    // point out an enumerator added later.
    switch (Opened.Problem) {
    case TMapOpenProblem::None:
        break;
    case TMapOpenProblem::Unreadable:
    case TMapOpenProblem::PageOutOfRange:
        return NotOpenedFor(Unreadable);
    case TMapOpenProblem::Locked:
        return NotOpenedFor(Locked);
    case TMapOpenProblem::UnknownFormat:
        return NotOpenedFor(UnknownFormat);
    case TMapOpenProblem::TooLarge:
        return NotOpenedFor(TooLarge);
    case TMapOpenProblem::Damaged:
        return NotOpenedFor(Damaged);
    }
    // Guards the dereference below, should the module report no problem and still hand over no
    // file.
    if (!Opened.File)
        return NotOpenedFor(Damaged);
    const TMapInfo &Info = Opened.File->Info();
    const TMapFile File = MapFileOf(Name, Info);
    const TCalibration Calibration = PrintCalibration(File, MapScale);
    if (Calibration.Source == TCalibrationSource::None)
        return Refuse(Texts, ScaleUnknown, Name);

    TMapPrintSettings Settings(Separator);
    // The map's own scale is set first as the default, and EditScale below replaces it only when
    // --scale was given. The latitude is passed only when the Mercator factor differs from 1.
    Settings.SetMap(Calibration.Nature.AlongX(), Calibration.Nature.AlongY(),
                    DefaultPrintScale(Calibration), Info.Vector,
                    Calibration.MercatorFactor != 1 ? Calibration.Latitude : std::nullopt);
    TMapRect Pixels{ 0, 0, File.Width, File.Height };
    if (Area) {
        const std::vector<double> &A = *Area;
        // The units of --area follow from the georeference alone, even when the calibration came
        // from the resolution.
        Pixels = File.Georeference
                ? PixelsOfCoordinates(File.Georeference->Transform, A[0], A[1], A[2], A[3])
                : TMapRect{ A[0], A[1], A[2], A[3] };
        Pixels =
                NormalisedArea(Pixels.X0, Pixels.Y0, Pixels.X1, Pixels.Y1, File.Width, File.Height);
    }
    Settings.SetArea(Pixels);
    // The field gets the number already read by ScaleOf, written out again, and not the user's
    // text such as "25k".
    if (Scale)
        Settings.EditScale(DoubleToStr(*Scale));
    if (Options.Overlap) {
        Settings.EditOverlap(*Options.Overlap);
        // Only a text that cannot be read as a number is refused here.
        const TFieldReading &Read = Settings.State().OverlapField.Reading;
        if (Read.Kind != TReadKind::Read)
            return Refuse(Texts, BadOverlap, Local(*Options.Overlap));
    }
    if (Options.Measured) {
        Settings.EditMeasured(*Options.Measured);
        const TFieldState &Measured = Settings.State().MeasuredField;
        // The reading is tested first, so MeasuredProblemOf judges only a text that was read.
        if (Measured.Reading.Kind != TReadKind::Read
            || MeasuredProblemOf(Measured.Text, Measured.Reading, Settings.Separator())
                    != TMeasuredProblem::None)
            return Refuse(Texts, BadMeasured, Local(*Options.Measured));
    }
    // SetPaper takes an index, here the distance from the start of the list: the first paper gives
    // 0. Paper came from PrintPaperNamed, which has to hand out the entries of this same list for
    // the search to find it.
    Settings.SetPaper(std::size_t(std::find(PrintPapers().begin(), PrintPapers().end(), Paper)
                                  - PrintPapers().begin()));
    Settings.SetLandscape(Options.Landscape);
    const TMapPrintSettings::TState &State = Settings.State();
    // Reached when the map has no scale of its own and none was given. Tested before Printable(),
    // so that the user is asked for --scale and not told of a layout problem; written as a
    // negation, it also stops a NaN.
    if (!(State.Scale > 0))
        return Refuse(Texts, NoScale);
    if (!State.Printable()) {
        PrintLine(Texts.Text(Context, Failed).arg(PrintProblemText(State.Layout)));
        return 2;
    }

    TPrintJob Job;
    Job.Layout = State.Layout;
    Job.Scale = State.Scale;
    Job.MercatorLatitude = State.MercatorLatitude;
    Job.MeasuredMm = State.MeasuredField.Value();
    Job.Title = QFileInfo(Name).fileName();
    QByteArray Bytes;
    try {
        // Both the region reader and the vector painter work on the opened file, so Opened must
        // stay alive until this call returns.
        Bytes = MapPrintPdf(Job, RegionReaderOf(*Opened.File), PrintWords(),
                            VectorPainterOf(*Opened.File));
    } catch (const std::exception &Error) {
        PrintLine(Texts.Text(Context, Failed).arg(QString::fromUtf8(Error.what())));
        return 2;
    }
    try {
        // The path goes on as the bytes given, not decoded by Local. The view shares the array's
        // memory, sparing a second copy of a large PDF, and carries its length because the data
        // may contain zero bytes.
        WriteWholeFile(*Options.Output,
                       std::string_view(Bytes.constData(), std::size_t(Bytes.size())), Calls);
    } catch (const EFileWrite &Error) {
        PrintLine(Texts.Text(Context, Failed).arg(FileWriteText(Error)));
        return 1;
    }
    return 0;
}
