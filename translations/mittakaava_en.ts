<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fi_FI">
<context>
    <name>CommandLine</name>
    <message>
        <source>mittakaava: tuntematon valitsin &quot;%1&quot;</source>
        <translation>mittakaava: unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>mittakaava: ylimääräinen argumentti &quot;%1&quot;</source>
        <translation>mittakaava: unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>mittakaava: valitsimelta &quot;%1&quot; puuttuu arvo</source>
        <translation>mittakaava: option &quot;%1&quot; needs a value</translation>
    </message>
    <message>
        <source>Katso lisätietoja komennolla &quot;mittakaava --help&quot;.</source>
        <translation>Try &quot;mittakaava --help&quot; for more information.</translation>
    </message>
    <message>
        <source>mittakaava: näyttöä ei ole (DISPLAY ja WAYLAND_DISPLAY puuttuvat); käynnistä ohjelma työpöydällä tai valitse alusta valitsimella -platform</source>
        <translation>mittakaava: no display (DISPLAY and WAYLAND_DISPLAY are not set); start the program on a desktop or choose a platform with -platform</translation>
    </message>
    <message>
        <source>mittakaava: ikkunajärjestelmään ei saada yhteyttä (syy Qt:n ilmoituksissa yllä)</source>
        <translation>mittakaava: cannot connect to the window system (Qt&apos;s messages above tell why)</translation>
    </message>
    <message>
        <source>mittakaava: valitsin &quot;%1&quot; kuuluu komentoon --scale-bar</source>
        <translation>mittakaava: the option &quot;%1&quot; belongs to the command --scale-bar</translation>
    </message>
    <message>
        <source>mittakaava: valitsin &quot;%1&quot; kuuluu komentoon --print-map</source>
        <translation>mittakaava: the option &quot;%1&quot; belongs to the command --print-map</translation>
    </message>
    <message>
        <source>Käyttö: mittakaava [valitsimet] [TIEDOSTO]
Kartan mittakaavan muunnin: etäisyys kartalla ja luonnossa annetussa mittakaavassa.
TIEDOSTO, kartta (PNG, JPEG, TIFF tai PDF), avataan karttaikkunaan.

Valitsimet:
  -h, --help     näyttää tämän ohjeen ja lopettaa
  -v, --version  näyttää ohjelman version ja lopettaa

Myös Qt:n omat valitsimet toimivat, esimerkiksi -platform, -style ja -display.
</source>
        <translation>Usage: mittakaava [options] [FILE]
Map scale converter: a distance on the map and in nature at a given scale.
FILE, a map (PNG, JPEG, TIFF or PDF), is opened in the map window.

Options:
  -h, --help     show this help and exit
  -v, --version  show the program&apos;s version and exit

Qt&apos;s own options work too, for example -platform, -style and -display.
</translation>
    </message>
</context>
<context>
    <name>FormMuunnos</name>
    <message>
        <source>Muunnos</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>&amp;1:</source>
        <translation>&amp;1:</translation>
    </message>
    <message>
        <source>&amp;Kartalla:</source>
        <translation>On the &amp;map:</translation>
    </message>
    <message>
        <source>&amp;Luonnossa</source>
        <translation>I&amp;n nature</translation>
    </message>
    <message>
        <source>Mittakaava 1:</source>
        <translation>Scale 1:</translation>
    </message>
    <message>
        <source>Kartalla, yksikkö</source>
        <translation>On the map, unit</translation>
    </message>
    <message>
        <source>Luonnossa, yksikkö</source>
        <translation>In nature, unit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Mittakaava</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;GT</source>
        <translation>&amp;GT</translation>
    </message>
    <message>
        <source>&amp;Tietoja</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Enter valitsee kentän koko tekstin</source>
        <translation>Enter selects the field&apos;s whole text</translation>
    </message>
    <message>
        <source>Mittakaava sanoin</source>
        <translation>Scale in words</translation>
    </message>
    <message>
        <source>Laske &amp;mittakaava...</source>
        <translation>Find &amp;scale...</translation>
    </message>
    <message>
        <source>&amp;Pinta-ala ja arkki...</source>
        <translation>&amp;Area and sheet...</translation>
    </message>
    <message>
        <source>&amp;Suurennettu kopio...</source>
        <translation>&amp;Enlarged copy...</translation>
    </message>
    <message>
        <source>&amp;Kaltevuus...</source>
        <translation>S&amp;lope...</translation>
    </message>
    <message>
        <source>&amp;Reitti...</source>
        <translation>&amp;Route...</translation>
    </message>
    <message>
        <source>Mittakaava&amp;jana...</source>
        <translation>Scale &amp;bar...</translation>
    </message>
    <message>
        <source>K&amp;artta...</source>
        <translation>&amp;Map...</translation>
    </message>
    <message>
        <source>&amp;Avaa kartta...</source>
        <translation>&amp;Open map...</translation>
    </message>
</context>
<context>
    <name>MapPrintCommand</name>
    <message>
        <source>
Kartta mittakaavassa PDF-tiedostoon, ilman ikkunaa:
  mittakaava --print-map KARTTA --output TIEDOSTO.pdf [--scale MITTAKAAVA]
             [--map-scale MITTAKAAVA] [--paper A4|A3|Letter|Legal] [--landscape]
             [--overlap MM] [--area X0,Y0,X1,Y1] [--measured MM]
  --scale on tulosteen mittakaava (&quot;1:25 000&quot;, &quot;25k&quot;; ellei annettu, kartan oma);
  --map-scale on skannatun kartan mittakaava, kun tiedostossa on tarkkuus mutta ei
  koordinaatteja; --overlap on sivujen limitys (10 mm, ellei annettu); --area on
  tulostettava alue kartan pikseleinä tai, kun kartalla on koordinaatit, niinä
  (ellei annettu, koko kartta); --measured on mittakaavajanan arkin tarkistusviivan
  mitattu pituus (100 mm, ellei annettu). Yli 100 sivua ei tulosteta.
</source>
        <translation>
A map at its scale to a PDF file, without a window:
  mittakaava --print-map MAP --output FILE.pdf [--scale SCALE]
             [--map-scale SCALE] [--paper A4|A3|Letter|Legal] [--landscape]
             [--overlap MM] [--area X0,Y0,X1,Y1] [--measured MM]
  --scale is the print&apos;s scale (&quot;1:25,000&quot;, &quot;25k&quot;; when not given, the map&apos;s own);
  --map-scale is the scale of a scanned map whose file has a resolution but no
  coordinates; --overlap is the pages&apos; overlap (10 mm when not given); --area is
  the part to print in the map&apos;s pixels or, when the map has coordinates, in them
  (when not given, the whole map); --measured is the measured length of the scale
  bar sheet&apos;s check line (100 mm when not given). Over 100 pages are not printed.
</translation>
    </message>
    <message>
        <source>mittakaava: tiedosto puuttuu (--output)</source>
        <translation>mittakaava: no file given (--output)</translation>
    </message>
    <message>
        <source>mittakaava: tiedoston &quot;%1&quot; päätteen pitää olla .pdf</source>
        <translation>mittakaava: the file &quot;%1&quot; must end in .pdf</translation>
    </message>
    <message>
        <source>mittakaava: mittakaavaa &quot;%1&quot; ei voi lukea positiiviseksi luvuksi</source>
        <translation>mittakaava: the scale &quot;%1&quot; does not read as a positive number</translation>
    </message>
    <message>
        <source>mittakaava: mittakaava &quot;%1&quot; on lukualueen ulkopuolella</source>
        <translation>mittakaava: the scale &quot;%1&quot; is beyond the range of numbers</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon paperi &quot;%1&quot; (A4, A3, Letter tai Legal)</source>
        <translation>mittakaava: unknown paper &quot;%1&quot; (A4, A3, Letter or Legal)</translation>
    </message>
    <message>
        <source>mittakaava: limitys &quot;%1&quot; ei ole luku millimetreinä</source>
        <translation>mittakaava: the overlap &quot;%1&quot; is not a number of millimetres</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; ei ole luku 50–200 mm</source>
        <translation>mittakaava: the measured length &quot;%1&quot; is not a number of 50–200 mm</translation>
    </message>
    <message>
        <source>mittakaava: alue &quot;%1&quot; ei ole neljä lukua X0,Y0,X1,Y1</source>
        <translation>mittakaava: the area &quot;%1&quot; is not four numbers X0,Y0,X1,Y1</translation>
    </message>
    <message>
        <source>mittakaava: karttamoduulia ei ole (asenna paketti mittakaava-kartta): %1</source>
        <translation>mittakaava: the map module is missing (install the package mittakaava-kartta): %1</translation>
    </message>
    <message>
        <source>mittakaava: kartan &quot;%1&quot; mittakaavaa ei tiedetä: siinä ei ole koordinaatteja, eikä --map-scale ole annettu</source>
        <translation>mittakaava: the scale of the map &quot;%1&quot; is not known: it has no coordinates, and --map-scale is not given</translation>
    </message>
    <message>
        <source>mittakaava: tulosteen mittakaavaa ei tiedetä: kartalla ei ole omaa mittakaavaa (tarkkuutta), anna --scale</source>
        <translation>mittakaava: the print&apos;s scale is not known: the map has no scale of its own (no resolution), give --scale</translation>
    </message>
    <message>
        <source>mittakaava: %1</source>
        <translation>mittakaava: %1</translation>
    </message>
    <message>
        <source>mittakaava: karttaa &quot;%1&quot; ei voi avata: %2</source>
        <translation>mittakaava: the map &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>sitä ei ole, se ei ole tavallinen tiedosto tai siihen ei ole lukuoikeutta</source>
        <translation>it does not exist, is not a regular file or may not be read</translation>
    </message>
    <message>
        <source>se on suojattu salasanalla</source>
        <translation>it is protected by a password</translation>
    </message>
    <message>
        <source>sen muotoa ei lueta (kartta voi olla PNG, JPEG, TIFF tai PDF)</source>
        <translation>its format is not read (a map may be PNG, JPEG, TIFF or PDF)</translation>
    </message>
    <message>
        <source>se on liian suuri</source>
        <translation>it is too large</translation>
    </message>
    <message>
        <source>se on vioittunut tai vajaa</source>
        <translation>it is damaged or incomplete</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Kalibroi näyttö</source>
        <translation>Calibrate screen</translation>
    </message>
    <message>
        <source>Pidä 85,60 mm leveää korttia (pankki- tai henkilökortti) näyttöä vasten ja säädä suorakaide yhtä leveäksi, tai anna näytön kuva-alan leveys millimetreinä.</source>
        <translation>Hold a card 85.60 mm wide (a bank or ID card) to the screen and make the rectangle as wide, or give the width of the screen&apos;s picture in millimetres.</translation>
    </message>
    <message>
        <source>Suorakaiteen leveys</source>
        <translation>Width of the rectangle</translation>
    </message>
    <message>
        <source>Näytön leveys, mm</source>
        <translation>Width of the screen, mm</translation>
    </message>
    <message>
        <source>Suorakaiteen &amp;leveys:</source>
        <translation>&amp;Width of the rectangle:</translation>
    </message>
    <message>
        <source>tai näytön &amp;kuva-alan leveys (mm):</source>
        <translation>or width of the screen&apos;s &amp;picture (mm):</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ScaleBarCommand</name>
    <message>
        <source>mittakaava: tiedosto puuttuu (--output)</source>
        <translation>mittakaava: no file given (--output)</translation>
    </message>
    <message>
        <source>mittakaava: mittakaavaa &quot;%1&quot; ei voi lukea positiiviseksi luvuksi</source>
        <translation>mittakaava: the scale &quot;%1&quot; does not read as a positive number</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon paperi &quot;%1&quot; (A4 tai Letter)</source>
        <translation>mittakaava: unknown paper &quot;%1&quot; (A4 or Letter)</translation>
    </message>
    <message>
        <source>mittakaava: tiedoston &quot;%1&quot; päätteen pitää olla .pdf tai .svg</source>
        <translation>mittakaava: the file &quot;%1&quot; must end in .pdf or .svg</translation>
    </message>
    <message>
        <source>mittakaava: mittakaavan %1 jana on lukualueen ulkopuolella</source>
        <translation>mittakaava: the scale bar at the scale %1 is beyond the range of numbers</translation>
    </message>
    <message>
        <source>mittakaava: %1</source>
        <translation>mittakaava: %1</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon yksikkö &quot;%1&quot;</source>
        <translation>mittakaava: unknown unit &quot;%1&quot;</translation>
    </message>
    <message>
        <source>
Mittakaavajana ja koordinaattiruutu tiedostoon, ilman ikkunaa:
  mittakaava --scale-bar MITTAKAAVA --output TIEDOSTO [--paper A4|Letter]
             [--measured MM] [--unit YKSIKKÖ] [--square 100m|1km|10km|auto]
  MITTAKAAVA luetaan kuten ikkunan mittakaava (&quot;1:25 000&quot;, &quot;25k&quot;), TIEDOSTO
  päättyy .pdf tai .svg; --measured on arkin tarkistusviivan mitattu pituus
  (100 mm, ellei annettu; 50–200 mm), jonka mukaan seuraava arkki korjataan;
  --unit on luonnon yksikkö, jonka järjestelmän janat näytetään (mi tai ft antaa
  mailit ja jalat, nmi meripeninkulmat; ellei annettu, mittakaavan sanojen tai
  maa-asetusten järjestelmä, muuten km); --square on koordinaattiruudun koko
  (auto: mittakaavan mukaan).
</source>
        <translation>
A scale bar and a romer saved to a file, without a window:
  mittakaava --scale-bar SCALE --output FILE [--paper A4|Letter]
             [--measured MM] [--unit UNIT] [--square 100m|1km|10km|auto]
  SCALE is read as the window&apos;s scale field reads it (&quot;1:25,000&quot;, &quot;25k&quot;), FILE
  ends in .pdf or .svg; --measured is the length the sheet&apos;s check line
  measured (100 mm unless given; 50 to 200 mm), by which the next sheet is
  corrected; --unit is the nature unit whose system the bars follow (mi or ft
  give miles and feet, nmi nautical miles; unless given, the system the scale
  is written in or that of the regional settings, else km); --square is the
  grid square&apos;s size (auto: by the scale).
</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon ruutu &quot;%1&quot; (100m, 1km, 10km tai auto)</source>
        <translation>mittakaava: unknown square &quot;%1&quot; (100m, 1km, 10km or auto)</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; ei ole luku millimetreinä</source>
        <translation>mittakaava: the measured length &quot;%1&quot; is not a number of millimetres</translation>
    </message>
    <message>
        <source>mittakaava: mitatussa pituudessa &quot;%1&quot; on väärä desimaalierotin (käytössä &quot;%2&quot;)</source>
        <translation>mittakaava: the measured length &quot;%1&quot; has the wrong decimal separator (yours is &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; ei ole positiivinen</source>
        <translation>mittakaava: the measured length &quot;%1&quot; is not positive</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; on alle 50 mm, eikä 100 mm:n viiva tulostu niin lyhyenä</source>
        <translation>mittakaava: the measured length &quot;%1&quot; is below 50 mm, and no printer prints the 100 mm line that short</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; on yli 200 mm, eikä 100 mm:n viiva tulostu niin pitkänä</source>
        <translation>mittakaava: the measured length &quot;%1&quot; is above 200 mm, and no printer prints the 100 mm line that long</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; on lukualueen ulkopuolella</source>
        <translation>mittakaava: the measured length &quot;%1&quot; is beyond the range of numbers</translation>
    </message>
</context>
<context>
    <name>TDialogKopio</name>
    <message>
        <source>Suurennettu kopio</source>
        <translation>Enlarged copy</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava 1:</source>
        <translation>Original scale 1:</translation>
    </message>
    <message>
        <source>Kopioprosentti</source>
        <translation>Copy percentage</translation>
    </message>
    <message>
        <source>Kopion mittakaava 1:</source>
        <translation>Copy&apos;s scale 1:</translation>
    </message>
    <message>
        <source>Kopion mittakaava</source>
        <translation>Copy&apos;s scale</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Alkuperäinen mittakaava 1:</source>
        <translation>&amp;Original scale 1:</translation>
    </message>
    <message>
        <source>Kopio&amp;prosentti:</source>
        <translation>Copy &amp;percentage:</translation>
    </message>
    <message>
        <source>&amp;Kopion mittakaava 1:</source>
        <translation>&amp;Copy&apos;s scale 1:</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava puuttuu</source>
        <translation>The original scale is missing</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava ei ole luettavissa</source>
        <translation>The original scale cannot be read</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava on lukualueen ulkopuolella</source>
        <translation>The original scale is out of range</translation>
    </message>
    <message>
        <source>Kopioprosentti puuttuu</source>
        <translation>The copy percentage is missing</translation>
    </message>
    <message>
        <source>Kopioprosentti ei ole luku</source>
        <translation>The copy percentage is not a number</translation>
    </message>
    <message>
        <source>Kopioprosentti on lukualueen ulkopuolella</source>
        <translation>The copy percentage is out of range</translation>
    </message>
    <message>
        <source>Kopioprosentti ei ole positiivinen</source>
        <translation>The copy percentage is not positive</translation>
    </message>
    <message>
        <source>Kopion mittakaava puuttuu</source>
        <translation>The copy&apos;s scale is missing</translation>
    </message>
    <message>
        <source>Kopion mittakaava ei ole luettavissa</source>
        <translation>The copy&apos;s scale cannot be read</translation>
    </message>
    <message>
        <source>Kopion mittakaava on lukualueen ulkopuolella</source>
        <translation>The copy&apos;s scale is out of range</translation>
    </message>
    <message>
        <source>Kopion mittakaava ei ole positiivinen</source>
        <translation>The copy&apos;s scale is not positive</translation>
    </message>
    <message>
        <source>Kopioprosentti %1 %, kopion mittakaava %2</source>
        <translation>Copy percentage %1 %, copy&apos;s scale %2</translation>
    </message>
    <message>
        <source>Kopion mittakaava %1</source>
        <translation>Copy&apos;s scale %1</translation>
    </message>
    <message>
        <source>Kopioprosentti %1 %</source>
        <translation>Copy percentage %1 %</translation>
    </message>
</context>
<context>
    <name>TDialogMittakaava</name>
    <message>
        <source>Laske mittakaava</source>
        <translation>Find scale</translation>
    </message>
    <message>
        <source>&amp;Kartalla:</source>
        <translation>On the &amp;map:</translation>
    </message>
    <message>
        <source>&amp;Luonnossa</source>
        <translation>I&amp;n nature</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Kartalla, yksikkö</source>
        <translation>On the map, unit</translation>
    </message>
    <message>
        <source>Luonnossa, yksikkö</source>
        <translation>In nature, unit</translation>
    </message>
    <message>
        <source>Matka kartalla on 0</source>
        <translation>The distance on the map is 0</translation>
    </message>
    <message>
        <source>Matka luonnossa on 0</source>
        <translation>The distance in nature is 0</translation>
    </message>
    <message>
        <source>Matkojen etumerkit eroavat</source>
        <translation>The distances have different signs</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Matka kartalla puuttuu</source>
        <translation>The distance on the map is missing</translation>
    </message>
    <message>
        <source>Matka luonnossa puuttuu</source>
        <translation>The distance in nature is missing</translation>
    </message>
    <message>
        <source>Matka kartalla ei ole luku</source>
        <translation>The distance on the map is not a number</translation>
    </message>
    <message>
        <source>Matka luonnossa ei ole luku</source>
        <translation>The distance in nature is not a number</translation>
    </message>
    <message>
        <source>Matka kartalla on lukualueen ulkopuolella</source>
        <translation>The distance on the map is out of range</translation>
    </message>
    <message>
        <source>Matka luonnossa on lukualueen ulkopuolella</source>
        <translation>The distance in nature is out of range</translation>
    </message>
</context>
<context>
    <name>TDialogTulosta</name>
    <message>
        <source>Tulosta mittakaavassa</source>
        <translation>Print at scale</translation>
    </message>
    <message>
        <source>Näkymä</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Koko kartta</source>
        <translation>Whole map</translation>
    </message>
    <message>
        <source>Viivan pisteiden rajaama alue</source>
        <translation>The area bounded by the line&apos;s points</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Limitys, mm</source>
        <translation>Overlap, mm</translation>
    </message>
    <message>
        <source>Tarkistusviiva mitattiin, mm</source>
        <translation>Check line measured, mm</translation>
    </message>
    <message>
        <source>&amp;Tallenna PDF...</source>
        <translation>Sa&amp;ve PDF...</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Alue:</source>
        <translation>&amp;Area:</translation>
    </message>
    <message>
        <source>&amp;Mittakaava:</source>
        <translation>&amp;Scale:</translation>
    </message>
    <message>
        <source>&amp;Paperi:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>&amp;Limitys (mm):</source>
        <translation>&amp;Overlap (mm):</translation>
    </message>
    <message>
        <source>Tarkistusviiva mitattii&amp;n (mm):</source>
        <translation>Check line measu&amp;red (mm):</translation>
    </message>
    <message>
        <source>Mittakaavassa %1: %2</source>
        <translation>At the scale %1: %2</translation>
    </message>
    <message>
        <source>Ei karttaa tulostettavaksi</source>
        <translation>No map to print</translation>
    </message>
    <message>
        <source>PDF-tiedostot (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Vaakasuunta</source>
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source>Rajattu alue (Vaihto+veto kartalla)</source>
        <translation>The part marked (Shift+drag on the map)</translation>
    </message>
</context>
<context>
    <name>TEditDouble</name>
    <message>
        <source>Ei laskettu</source>
        <translation>Not computed</translation>
    </message>
    <message>
        <source>Ei luettavissa; käytössä %1</source>
        <translation>Not readable; in use: %1</translation>
    </message>
    <message>
        <source>Ei luettavissa: %1 voi olla %2 tai %3; käytössä %4</source>
        <translation>Not readable: %1 may be %2 or %3; in use: %4</translation>
    </message>
</context>
<context>
    <name>TFormAlaArkki</name>
    <message>
        <source>Pinta-ala ja arkki</source>
        <translation>Area and sheet</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla</source>
        <translation>Area on the map</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla, yksikkö</source>
        <translation>Area on the map, unit</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa</source>
        <translation>Area in nature</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa, yksikkö</source>
        <translation>Area in nature, unit</translation>
    </message>
    <message>
        <source>Pinta-ala sanoin</source>
        <translation>Area in words</translation>
    </message>
    <message>
        <source>Arkki</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>&amp;Vaakasuunta</source>
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source>Reunus millimetreinä</source>
        <translation>Margin in millimetres</translation>
    </message>
    <message>
        <source>Arkin leveys luonnossa</source>
        <translation>Sheet width in nature</translation>
    </message>
    <message>
        <source>Arkin korkeus luonnossa</source>
        <translation>Sheet height in nature</translation>
    </message>
    <message>
        <source>Arkin pinta-ala luonnossa</source>
        <translation>Sheet area in nature</translation>
    </message>
    <message>
        <source>&amp;Kartalla:</source>
        <translation>On the &amp;map:</translation>
    </message>
    <message>
        <source>&amp;Luonnossa:</source>
        <translation>I&amp;n nature:</translation>
    </message>
    <message>
        <source>&amp;Arkki:</source>
        <translation>&amp;Sheet:</translation>
    </message>
    <message>
        <source>&amp;Reunus (mm):</source>
        <translation>Ma&amp;rgin (mm):</translation>
    </message>
    <message>
        <source>L&amp;eveys:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>K&amp;orkeus:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Pinta-ala:</source>
        <translation>&amp;Area:</translation>
    </message>
    <message>
        <source>Reunus on negatiivinen</source>
        <translation>The margin is negative</translation>
    </message>
    <message>
        <source>Reunukset eivät jätä arkille tulostettavaa aluetta</source>
        <translation>The margins leave nothing printable on the sheet</translation>
    </message>
    <message>
        <source>Koko on lukualueen ulkopuolella</source>
        <translation>The size is out of range</translation>
    </message>
    <message>
        <source>Pinta-ala on lukualueen ulkopuolella</source>
        <translation>The area is out of range</translation>
    </message>
</context>
<context>
    <name>TFormKaltevuus</name>
    <message>
        <source>Kaltevuus</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Käyrien etäisyys kartalla</source>
        <translation>Spacing of the contour lines on the map</translation>
    </message>
    <message>
        <source>Käyräväli</source>
        <translation>Contour interval</translation>
    </message>
    <message>
        <source>Välien määrä</source>
        <translation>Number of intervals</translation>
    </message>
    <message>
        <source>Kaltevuus asteina</source>
        <translation>Slope in degrees</translation>
    </message>
    <message>
        <source>Kaltevuus prosentteina</source>
        <translation>Slope in percent</translation>
    </message>
    <message>
        <source>Matka luonnossa vaakasuoraan</source>
        <translation>Horizontal distance in nature</translation>
    </message>
    <message>
        <source>Annettu kaltevuus asteina</source>
        <translation>Given slope in degrees</translation>
    </message>
    <message>
        <source>Annettu kaltevuus prosentteina</source>
        <translation>Given slope in percent</translation>
    </message>
    <message>
        <source>Yhden käyrävälin etäisyys kartalla</source>
        <translation>Spacing of one contour interval on the map</translation>
    </message>
    <message>
        <source>Käyrien &amp;etäisyys:</source>
        <translation>&amp;Spacing on the map:</translation>
    </message>
    <message>
        <source>Käyrä&amp;väli:</source>
        <translation>Contour &amp;interval:</translation>
    </message>
    <message>
        <source>Välien &amp;määrä:</source>
        <translation>&amp;Number of intervals:</translation>
    </message>
    <message>
        <source>&amp;Kaltevuus:</source>
        <translation>S&amp;lope:</translation>
    </message>
    <message>
        <source>Matka &amp;luonnossa:</source>
        <translation>Dis&amp;tance in nature:</translation>
    </message>
    <message>
        <source>Etsittävä käyrien etäisyys</source>
        <translation>Spacing to look for</translation>
    </message>
    <message>
        <source>&amp;Asteina:</source>
        <translation>&amp;Degrees:</translation>
    </message>
    <message>
        <source>&amp;Prosentteina:</source>
        <translation>&amp;Percent:</translation>
    </message>
    <message>
        <source>&amp;Yhden välin etäisyys:</source>
        <translation>Spacing of &amp;one interval:</translation>
    </message>
    <message>
        <source>Ei kaltevuutta: käyrien etäisyys on 0 tai negatiivinen</source>
        <translation>No slope: the spacing is 0 or negative</translation>
    </message>
    <message>
        <source>Käyräväli ei ole positiivinen</source>
        <translation>The contour interval is not positive</translation>
    </message>
    <message>
        <source>Välien määrä ei ole positiivinen</source>
        <translation>The number of intervals is not positive</translation>
    </message>
    <message>
        <source>Ei käyriä: kaltevuus on 0 tai negatiivinen</source>
        <translation>No contour lines: the slope is 0 or negative</translation>
    </message>
    <message>
        <source>Kaltevuus on 90° tai jyrkempi</source>
        <translation>The slope is 90° or steeper</translation>
    </message>
    <message>
        <source>Kaltevuus %1, %2, matka luonnossa %3</source>
        <translation>Slope %1, %2, distance in nature %3</translation>
    </message>
    <message>
        <source>Yhden käyrävälin etäisyys kartalla %1</source>
        <translation>Spacing of one contour interval on the map %1</translation>
    </message>
</context>
<context>
    <name>TFormKartta</name>
    <message>
        <source>Kartta</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Karttatiedostojen lukija puuttuu: asenna paketti mittakaava-kartta</source>
        <translation>The reader of map files is missing: install the package mittakaava-kartta</translation>
    </message>
    <message>
        <source>&amp;Avaa...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Suurenna</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Pienennä</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>&amp;Koko kartta</source>
        <translation>&amp;Whole map</translation>
    </message>
    <message>
        <source>&amp;Todellinen koko</source>
        <translation>&amp;True size</translation>
    </message>
    <message>
        <source>Kali&amp;broi näyttö...</source>
        <translation>Cali&amp;brate screen...</translation>
    </message>
    <message>
        <source>Nuolinäppäimet siirtävät hiusristikkoa, välilyönti lisää pisteen</source>
        <translation>The arrow keys move the cross hair, Space adds a point</translation>
    </message>
    <message>
        <source>Tarkkuus ja mittakaava</source>
        <translation>Resolution and scale</translation>
    </message>
    <message>
        <source>Georeferointi</source>
        <translation>Georeference</translation>
    </message>
    <message>
        <source>Kaksi pistettä</source>
        <translation>Two points</translation>
    </message>
    <message>
        <source>Kalibrointi</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Tarkkuus, dpi</source>
        <translation>Resolution, dpi</translation>
    </message>
    <message>
        <source>Painettu mittakaava</source>
        <translation>Printed scale</translation>
    </message>
    <message>
        <source>Pisteiden välimatka luonnossa</source>
        <translation>Distance of the points in nature</translation>
    </message>
    <message>
        <source>Toisen pisteparin välimatka</source>
        <translation>Distance of the second pair of points</translation>
    </message>
    <message>
        <source>Kumpikin akseli &amp;erikseen</source>
        <translation>Each a&amp;xis separately</translation>
    </message>
    <message>
        <source>&amp;Napsauta pisteet</source>
        <translation>&amp;Click the points</translation>
    </message>
    <message>
        <source>L&amp;ähde:</source>
        <translation>&amp;Source:</translation>
    </message>
    <message>
        <source>Tarkkuus (&amp;dpi):</source>
        <translation>Resolution (&amp;dpi):</translation>
    </message>
    <message>
        <source>&amp;Painettu mittakaava:</source>
        <translation>Printed sca&amp;le:</translation>
    </message>
    <message>
        <source>&amp;Välimatka:</source>
        <translation>D&amp;istance:</translation>
    </message>
    <message>
        <source>Y-väli&amp;matka:</source>
        <translation>&amp;Y distance:</translation>
    </message>
    <message>
        <source>Yhteensä kartalla</source>
        <translation>Total on the map</translation>
    </message>
    <message>
        <source>Yhteensä luonnossa</source>
        <translation>Total in nature</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla</source>
        <translation>Area on the map</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa</source>
        <translation>Area in nature</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla, yksikkö</source>
        <translation>Area on the map, unit</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa, yksikkö</source>
        <translation>Area in nature, unit</translation>
    </message>
    <message>
        <source>Al&amp;ue</source>
        <translation>Ar&amp;ea</translation>
    </message>
    <message>
        <source>K&amp;opioi</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <source>&amp;Reitille</source>
        <translation>To the &amp;route</translation>
    </message>
    <message>
        <source>P&amp;inta-alaan</source>
        <translation>To &amp;area</translation>
    </message>
    <message>
        <source>Mittaus</source>
        <translation>Measuring</translation>
    </message>
    <message>
        <source>Osuudet:</source>
        <translation>Legs:</translation>
    </message>
    <message>
        <source>&amp;Yhteensä kartalla:</source>
        <translation>Total on the &amp;map:</translation>
    </message>
    <message>
        <source>Y&amp;hteensä luonnossa:</source>
        <translation>Total i&amp;n nature:</translation>
    </message>
    <message>
        <source>A&amp;la kartalla:</source>
        <translation>Area on t&amp;he map:</translation>
    </message>
    <message>
        <source>Ala luonno&amp;ssa:</source>
        <translation>Area in nat&amp;ure:</translation>
    </message>
    <message>
        <source>Avaa kartta</source>
        <translation>Open map</translation>
    </message>
    <message>
        <source>Kartat (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Kaikki tiedostot (*)</source>
        <translation>Maps (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi lukea: sitä ei ole tai siihen ei ole lukuoikeutta</source>
        <translation>The file %1 cannot be read: it does not exist or may not be read</translation>
    </message>
    <message>
        <source>PDF-tiedosto %1 on suojattu salasanalla: sitä ei voi avata</source>
        <translation>The PDF file %1 is protected by a password: it cannot be opened</translation>
    </message>
    <message>
        <source>Tiedoston %1 muotoa ei lueta: kartta voi olla PNG, JPEG, TIFF tai PDF</source>
        <translation>The format of the file %1 is not read: a map may be PNG, JPEG, TIFF or PDF</translation>
    </message>
    <message>
        <source>Tiedostossa %1 ei ole sitä sivua: sivuja on %2</source>
        <translation>The file %1 has no such page: it has %2 pages</translation>
    </message>
    <message>
        <source>Kartta %1 on liian suuri näytettäväksi: siinä on yli %2 miljoonaa pikseliä eikä pienennettyjä kuvia</source>
        <translation>The map %1 is too large to show: it has over %2 million pixels and no reduced images</translation>
    </message>
    <message>
        <source>Tiedosto %1 on vioittunut tai vajaa: sitä ei voi lukea</source>
        <translation>The file %1 is damaged or incomplete: it cannot be read</translation>
    </message>
    <message>
        <source>Kartta %1 on liian suuri: %2 × %3 pikseliä, enintään %4 miljoonaa</source>
        <translation>The map %1 is too large: %2 × %3 pixels, at most %4 million</translation>
    </message>
    <message>
        <source>Sivu</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Tiedostossa %1 on %2 sivua. Avattava &amp;sivu:</source>
        <translation>The file %1 has %2 pages. &amp;Page to open:</translation>
    </message>
    <message>
        <source>, sivu %1/%2</source>
        <translation>, page %1/%2</translation>
    </message>
    <message>
        <source>, %1 × %2 %3</source>
        <translation>, %1 × %2 %3</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Kartta – %1</source>
        <translation>Map – %1</translation>
    </message>
    <message>
        <source>Tiedosto ei kerro tarkkuuttaan: anna tarkkuus tai kalibroi georeferoinnilla tai kahdella pisteellä</source>
        <translation>The file states no resolution: give the resolution or calibrate by georeference or two points</translation>
    </message>
    <message>
        <source>Tarkkuus ei ole positiivinen</source>
        <translation>The resolution is not positive</translation>
    </message>
    <message>
        <source>Georeferoinnin pikseleillä ei ole pinta-alaa</source>
        <translation>The georeference&apos;s pixels have no area</translation>
    </message>
    <message>
        <source>Kartan keskikohta on yli 85° napaa kohti: sitä ei voi mitata</source>
        <translation>The map&apos;s centre lies beyond 85° towards the pole: it cannot be measured</translation>
    </message>
    <message>
        <source>Pisteet ovat samat</source>
        <translation>The points are the same</translation>
    </message>
    <message>
        <source>Välimatka ei ole positiivinen</source>
        <translation>The distance is not positive</translation>
    </message>
    <message>
        <source>Pisteparit ovat lähes samansuuntaiset: akseleita ei voi erottaa</source>
        <translation>The pairs of points are almost parallel: the axes cannot be told apart</translation>
    </message>
    <message>
        <source>Pisteparien välimatkat eivät sovi mihinkään akselien venymään</source>
        <translation>The distances of the pairs fit no stretch of the axes</translation>
    </message>
    <message>
        <source>Tiedostossa ei ole georeferointia: ei GeoTIFF-tietoja eikä koordinaattitiedostoa sen vieressä</source>
        <translation>The file has no georeference: no GeoTIFF tags and no world file beside it</translation>
    </message>
    <message>
        <source>%1 tiedoston tarkkuudella %2</source>
        <translation>%1 at the file&apos;s resolution of %2</translation>
    </message>
    <message>
        <source>%1 annetulla tarkkuudella %2</source>
        <translation>%1 at the given resolution of %2</translation>
    </message>
    <message>
        <source>%1 PDF-sivun koosta</source>
        <translation>%1 from the PDF page&apos;s size</translation>
    </message>
    <message>
        <source>Georeferointi: %1 × %2</source>
        <translation>Georeference: %1 × %2</translation>
    </message>
    <message>
        <source>; Web Mercator, korjattu leveysasteella %1° (kerroin %2)</source>
        <translation>; Web Mercator, corrected at latitude %1° (factor %2)</translation>
    </message>
    <message>
        <source>; asteina, mitattu leveysasteella %1°</source>
        <translation>; in degrees, measured at latitude %1°</translation>
    </message>
    <message>
        <source>Kaksi pistettä: %1</source>
        <translation>Two points: %1</translation>
    </message>
    <message>
        <source>Kaksi pisteparia: X %1, Y %2</source>
        <translation>Two pairs of points: X %1, Y %2</translation>
    </message>
    <message>
        <source>Ei karttaa: avaa kartta (Ctrl+O)</source>
        <translation>No map: open a map (Ctrl+O)</translation>
    </message>
    <message>
        <source>Napsauta kalibroinnin piste %1/%2 (Esc peruu)</source>
        <translation>Click the calibration&apos;s point %1/%2 (Esc cancels)</translation>
    </message>
    <message>
        <source>Mittaa mittakaavassa %1</source>
        <translation>Measures at the scale %1</translation>
    </message>
    <message>
        <source>Kalibrointi poikkeaa painetusta mittakaavasta %1 %</source>
        <translation>The calibration differs from the printed scale by %1 %</translation>
    </message>
    <message>
        <source>Osuus %1</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <source>Ei kalibroitu</source>
        <translation>Not calibrated</translation>
    </message>
    <message>
        <source>Alueeseen tarvitaan vähintään kolme pistettä</source>
        <translation>An area needs at least three points</translation>
    </message>
    <message>
        <source>Viiva leikkaa itsensä: se ei rajaa aluetta</source>
        <translation>The line crosses itself: it bounds no area</translation>
    </message>
    <message>
        <source>Pisteet ovat yhdellä suoralla: ei pinta-alaa</source>
        <translation>The points lie on one straight line: no area</translation>
    </message>
    <message>
        <source>Ei kalibroitu: pituudet näkyvät, kun kartta on kalibroitu</source>
        <translation>Not calibrated: the lengths show once the map is calibrated</translation>
    </message>
    <message>
        <source>Zoomaus %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>, painokoosta %1 %</source>
        <translation>, of the printed size %1 %</translation>
    </message>
    <message>
        <source>Kartan painokokoa ei tiedetä: anna tarkkuus tai kalibroi</source>
        <translation>The map&apos;s printed size is not known: give the resolution or calibrate</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>X (%1)</source>
        <translation>X (%1)</translation>
    </message>
    <message>
        <source>Y (%1)</source>
        <translation>Y (%1)</translation>
    </message>
    <message>
        <source>Kartalla (%1)</source>
        <translation>On the map (%1)</translation>
    </message>
    <message>
        <source>Luonnossa (%1)</source>
        <translation>In nature (%1)</translation>
    </message>
    <message>
        <source>Yhteensä</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Alue</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Tulosta mittakaavassa...</source>
        <translation>Print at scale...</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormMittakaavajana</name>
    <message>
        <source>Mittakaavajana</source>
        <translation>Scale bar</translation>
    </message>
    <message>
        <source>mittakaavan mukaan</source>
        <translation>by the scale</translation>
    </message>
    <message>
        <source>Esikatselu</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Koordinaattiruutu</source>
        <translation>Grid square</translation>
    </message>
    <message>
        <source>Arkki</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Tarkistusviiva mitattiin, millimetreinä</source>
        <translation>Check line measured, in millimetres</translation>
    </message>
    <message>
        <source>Toinen mittakaavajana</source>
        <translation>Second scale bar</translation>
    </message>
    <message>
        <source>Koordinaattiruudun jako</source>
        <translation>Grid square divided</translation>
    </message>
    <message>
        <source>&amp;Tallenna...</source>
        <translation>Sa&amp;ve...</translation>
    </message>
    <message>
        <source>&amp;Ruutu:</source>
        <translation>Grid &amp;square:</translation>
    </message>
    <message>
        <source>&amp;Arkki:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>Ja&amp;na:</source>
        <translation>Scale &amp;bar:</translation>
    </message>
    <message>
        <source>Ruudun &amp;jako:</source>
        <translation>Square &amp;divided:</translation>
    </message>
    <message>
        <source>Esikatselu, mittakaava %1 (ei todellisessa koossa)</source>
        <translation>Preview, scale %1 (not at actual size)</translation>
    </message>
    <message>
        <source>0–%1 %2, %3 %2 välein; %3 %2 = %4 mm</source>
        <translation>0–%1 %2 in steps of %3 %2; %3 %2 = %4 mm</translation>
    </message>
    <message>
        <source>%1 = %2 mm, reunat kymmenesosiin: %3 = %4 mm</source>
        <translation>%1 = %2 mm, edges in tenths: %3 = %4 mm</translation>
    </message>
    <message>
        <source>Mitatun pituuden pitää olla positiivinen; käytössä %1 mm</source>
        <translation>The measured length must be positive; %1 mm in use</translation>
    </message>
    <message>
        <source>Arkki piirretään todellisessa koossa.</source>
        <translation>The sheet is drawn at actual size.</translation>
    </message>
    <message>
        <source>Seuraava arkki piirretään 100/%1-kertaisena, jotta tuloste on oikean kokoinen.</source>
        <translation>The next sheet is drawn 100/%1 times as large, so that the print comes out at true size.</translation>
    </message>
    <message>
        <source>Tallenna mittakaavajana</source>
        <translation>Save scale bar</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korjaus</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Tarkistusviiva &amp;mitattiin (mm):</source>
        <translation>Check line &amp;measured (mm):</translation>
    </message>
    <message>
        <source>Mitattu pituus ei ole luku; käytössä %1 mm</source>
        <translation>The measured length is not a number; %1 mm in use</translation>
    </message>
    <message>
        <source>Mitatun pituuden desimaalierotin on &quot;%1&quot;; käytössä %2 mm</source>
        <translation>The measured length&apos;s decimal separator is &quot;%1&quot;; %2 mm in use</translation>
    </message>
    <message>
        <source>Mitattu pituus on alle %1 mm, eikä 100 mm:n viiva tulostu niin lyhyenä; käytössä %2 mm</source>
        <translation>The measured length is below %1 mm, and no printer prints the 100 mm line that short; %2 mm in use</translation>
    </message>
    <message>
        <source>Mitattu pituus on yli %1 mm, eikä 100 mm:n viiva tulostu niin pitkänä; käytössä %2 mm</source>
        <translation>The measured length is above %1 mm, and no printer prints the 100 mm line that long; %2 mm in use</translation>
    </message>
    <message>
        <source>Mitattu pituus on lukualueen ulkopuolella; käytössä %1 mm</source>
        <translation>The measured length is beyond the range of numbers; %1 mm in use</translation>
    </message>
    <message>
        <source>Ei tallennettavaa: %1</source>
        <translation>Nothing to save: %1</translation>
    </message>
</context>
<context>
    <name>TFormMuunnos</name>
    <message>
        <source>Mittakaava %1

Kartan mittakaavan muunnin: etäisyys kartalla ja luonnossa annetussa mittakaavassa.</source>
        <translation>Mittakaava %1

Map scale converter: a distance on the map and in nature at a given scale.</translation>
    </message>
    <message>
        <source>Kartalla %1, luonnossa %2</source>
        <translation>On the map %1, in nature %2</translation>
    </message>
    <message>
        <source>Luonnossa %1</source>
        <translation>In nature %1</translation>
    </message>
    <message>
        <source>Kartalla %1</source>
        <translation>On the map %1</translation>
    </message>
    <message>
        <source>K&amp;artta... (asenna mittakaava-kartta)</source>
        <translation>&amp;Map... (install mittakaava-kartta)</translation>
    </message>
</context>
<context>
    <name>TFormReitti</name>
    <message>
        <source>Reitti</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Sääntö</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Naismith (5 km/h, 1 h / 600 m nousua)</source>
        <translation>Naismith (5 km/h, 1 h per 600 m of climb)</translation>
    </message>
    <message>
        <source>Partiolaisten ja vaellusmerkkien sääntö (3 km/h, 1 min / 10 m nousua)</source>
        <translation>Scouts&apos; and award schemes&apos; rule (3 km/h, 1 min per 10 m of climb)</translation>
    </message>
    <message>
        <source>DIN 33466 (4 km/h, ylös 300 m/h, alas 500 m/h)</source>
        <translation>DIN 33466 (4 km/h, up 300 m/h, down 500 m/h)</translation>
    </message>
    <message>
        <source>Oma nopeus tasamaalla</source>
        <translation>Own speed on the flat</translation>
    </message>
    <message>
        <source>Tyhjä: säännön oma nopeus</source>
        <translation>Empty: the rule&apos;s own speed</translation>
    </message>
    <message>
        <source>Osuudet</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source>Yhteensä</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>&amp;Kopioi</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopioi reittikortin sarkaimin erotettuna tekstinä, jonka taulukkolaskenta liittää sarakkeisiin</source>
        <translation>Copies the route card as tab-separated text that a spreadsheet pastes into columns</translation>
    </message>
    <message>
        <source>&amp;Tallenna...</source>
        <translation>S&amp;ave...</translation>
    </message>
    <message>
        <source>Tallentaa reittikortin CSV-tiedostoksi</source>
        <translation>Saves the route card as a CSV file</translation>
    </message>
    <message>
        <source>&amp;Sääntö:</source>
        <translation>&amp;Rule:</translation>
    </message>
    <message>
        <source>Oma &amp;nopeus:</source>
        <translation>Own &amp;speed:</translation>
    </message>
    <message>
        <source>&amp;Yhteensä:</source>
        <translation>T&amp;otal:</translation>
    </message>
    <message>
        <source>&amp;Osuudet:</source>
        <translation>&amp;Legs:</translation>
    </message>
    <message>
        <source>Osuus</source>
        <translation>Leg</translation>
    </message>
    <message>
        <source>Osuuksia jätetty pois: %1</source>
        <translation>Legs left out: %1</translation>
    </message>
    <message>
        <source>Tallenna reittikortti</source>
        <translation>Save the route card</translation>
    </message>
    <message>
        <source>CSV-tiedostot (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Kartalla</source>
        <translation>On the map</translation>
    </message>
    <message>
        <source>Nousu</source>
        <translation>Climb</translation>
    </message>
    <message>
        <source>Lasku</source>
        <translation>Descent</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Luonnossa</source>
        <translation>In nature</translation>
    </message>
    <message>
        <source>Kertymä</source>
        <translation>So far</translation>
    </message>
    <message>
        <source>Aika</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Aikaa kertynyt</source>
        <translation>Time so far</translation>
    </message>
    <message>
        <source>Ajat pyöristetään minuuteiksi vasta lopuksi, joten osuuksien näytettyjen aikojen summa voi poiketa kokonaisajasta minuutilla.</source>
        <translation>Times are rounded to the minute only at the end, so the sum of the legs&apos; shown times may differ from the total time by a minute.</translation>
    </message>
    <message>
        <source>Ei luettavissa; osuus jätetty pois yhteissummista</source>
        <translation>Not readable; the leg is left out of the totals</translation>
    </message>
    <message>
        <source>Negatiivinen; osuus jätetty pois yhteissummista</source>
        <translation>Negative; the leg is left out of the totals</translation>
    </message>
    <message>
        <source>kartalla %1 %2</source>
        <translation>on the map %1 %2</translation>
    </message>
    <message>
        <source>luonnossa %1 %2</source>
        <translation>in nature %1 %2</translation>
    </message>
    <message>
        <source>nousu %1 %2</source>
        <translation>climb %1 %2</translation>
    </message>
    <message>
        <source>lasku %1 %2</source>
        <translation>descent %1 %2</translation>
    </message>
    <message>
        <source>aika %1</source>
        <translation>time %1</translation>
    </message>
    <message>
        <source>osuuksia jätetty pois: %1</source>
        <translation>legs left out: %1</translation>
    </message>
    <message>
        <source>&amp;Avaa...</source>
        <translation>O&amp;pen...</translation>
    </message>
    <message>
        <source>Avaa tallennetun reittikortin (Ctrl+O)</source>
        <translation>Opens a saved route card (Ctrl+O)</translation>
    </message>
    <message>
        <source>Osuus %1 poistettu</source>
        <translation>Leg %1 removed</translation>
    </message>
    <message>
        <source>Leikepöydän rivejä ei liitetty: rivi %1: %2</source>
        <translation>The clipboard&apos;s rows were not pasted: row %1: %2</translation>
    </message>
    <message>
        <source>Osuuksia liitetty: %1</source>
        <translation>Legs pasted: %1</translation>
    </message>
    <message>
        <source>Kumottu</source>
        <translation>Undone</translation>
    </message>
    <message>
        <source>Reittikortti kopioitu, osuuksia %1</source>
        <translation>Route card copied, legs %1</translation>
    </message>
    <message>
        <source>Reittikortti tallennettu</source>
        <translation>Route card saved</translation>
    </message>
    <message>
        <source>Avaa reittikortti</source>
        <translation>Open a route card</translation>
    </message>
    <message>
        <source>Reittikortit (*.csv *.tsv *.txt);;Kaikki tiedostot (*)</source>
        <translation>Route cards (*.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu avata: %2</source>
        <translation>The file %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Tiedosto %1 ei ole luettava reittikortti: rivi %2: %3</source>
        <translation>The file %1 is not a route card that can be read: row %2: %3</translation>
    </message>
    <message>
        <source>Reittikortti avattu, osuuksia %1</source>
        <translation>Route card opened, legs %1</translation>
    </message>
    <message>
        <source>ei tekstiä</source>
        <translation>not text</translation>
    </message>
    <message>
        <source>reittikortin otsikkoriviä ei löydy</source>
        <translation>no row of a route card&apos;s headings</translation>
    </message>
    <message>
        <source>otsikon yksikkö on tuntematon</source>
        <translation>a heading&apos;s unit is unknown</translation>
    </message>
    <message>
        <source>kaksi otsikkoa samalle sarakkeelle</source>
        <translation>two headings for the same column</translation>
    </message>
    <message>
        <source>lainausmerkki jäi sulkematta</source>
        <translation>a quotation mark is not closed</translation>
    </message>
    <message>
        <source>enemmän soluja kuin otsikoita</source>
        <translation>more cells than headings</translation>
    </message>
    <message>
        <source>osuus yhteensä-rivin jälkeen</source>
        <translation>a leg after the total row</translation>
    </message>
    <message>
        <source>Reittikortin osuuksia on muutettu tallentamisen jälkeen. Tallennetaanko ne?</source>
        <translation>Legs of the route card have changed since it was saved. Save them?</translation>
    </message>
    <message>
        <source>Oma &amp;nopeus (%1):</source>
        <translation>Own &amp;speed (%1):</translation>
    </message>
    <message>
        <source>Oma nopeus tasamaalla (%1)</source>
        <translation>Own speed on the flat (%1)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, osuus %2</source>
        <translation>%1, leg %2</translation>
    </message>
    <message>
        <source>%1, osuus %2: %3</source>
        <translation>%1, leg %2: %3</translation>
    </message>
    <message>
        <source>&amp;Tallenna</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Hylkää</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TMapPrintTexts</name>
    <message>
        <source>Karttatiedostoa ei voitu lukea tulostettavaksi</source>
        <translation>The map file could not be read for printing</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Tulosta todellisessa koossa (100 %), ei sivulle sovitettuna.</source>
        <translation>Print at actual size (100 %), not fitted to the page.</translation>
    </message>
    <message>
        <source>Mittaa viiva: sen pitää olla 100 mm.</source>
        <translation>Measure the line: it must be 100 mm.</translation>
    </message>
    <message>
        <source>Korjattu tarkistusviivan mitan %1 mm mukaan.</source>
        <translation>Corrected by the check line measured %1 mm.</translation>
    </message>
    <message>
        <source>Web Mercator korjattu leveysasteella %1°</source>
        <translation>Web Mercator corrected at latitude %1°</translation>
    </message>
    <message>
        <source>Yleiskuva</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>PDF-tiedostoa ei voitu aloittaa</source>
        <translation>The PDF file could not be started</translation>
    </message>
    <message>
        <source>Tulostettava alue ei osu karttaan</source>
        <translation>The part to print is not on the map</translation>
    </message>
    <message>
        <source>Kartan mittakaavaa ei tiedetä: kalibroi kartta tai anna sen mittakaava</source>
        <translation>The map&apos;s scale is not known: calibrate the map or give its scale</translation>
    </message>
    <message>
        <source>Tulostuksen mittakaavan pitää olla positiivinen</source>
        <translation>The print&apos;s scale must be positive</translation>
    </message>
    <message>
        <source>Tulostuksen mittakaava on lukualueen ulkopuolella</source>
        <translation>The print&apos;s scale is out of range</translation>
    </message>
    <message>
        <source>Limityksen pitää olla vähintään 0 mm ja alle puolet sivun karttakehyksestä (%1 mm)</source>
        <translation>The overlap must be at least 0 mm and under half the page&apos;s map frame (%1 mm)</translation>
    </message>
    <message>
        <source>Tarkistusviivan mitan pitää olla 50–200 mm</source>
        <translation>The check line&apos;s measured length must be 50–200 mm</translation>
    </message>
    <message>
        <source>Tulosteeseen tarvittaisiin %1 sivua (%2 × %3); enintään %4 sivua tulostetaan: valitse pienempi alue tai mittakaava</source>
        <translation>The print would need %1 pages (%2 × %3); at most %4 pages are printed: choose a smaller part or scale</translation>
    </message>
    <message>
        <source>1 sivu</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 sivua (%2 × %3) ja yleiskuva</source>
        <translation>%1 pages (%2 × %3) and an overview</translation>
    </message>
    <message>
        <source>, %1 dpi</source>
        <translation>, %1 dpi</translation>
    </message>
    <message>
        <source>: kartta tulostuu sumeana, vain %1 dpi paperilla</source>
        <translation>: the map prints blurred, only %1 dpi on paper</translation>
    </message>
    <message>
        <source>Anna tulosteen mittakaava: kartalla ei ole omaa mittakaavaa (sen tarkkuutta ei tiedetä)</source>
        <translation>Give the print&apos;s scale: the map has no scale of its own (its resolution is not known)</translation>
    </message>
</context>
<context>
    <name>TScaleBarTexts</name>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu tallentaa: %2</source>
        <translation>The file &quot;%1&quot; could not be saved: %2</translation>
    </message>
    <message>
        <source>PDF-tiedostoa ei voitu aloittaa</source>
        <translation>The PDF file could not be started</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Tulosta todellisessa koossa (100 %), ei sivulle sovitettuna.</source>
        <translation>Print at actual size (100 %), not fitted to the page.</translation>
    </message>
    <message>
        <source>Mittaa viiva: sen pitää olla 100 mm.</source>
        <translation>Measure the line: it must be 100 mm.</translation>
    </message>
    <message>
        <source>Viiva mitattiin %1 mm: kaikki on piirretty 100/%1 suurempana.</source>
        <translation>The line measured %1 mm: everything is drawn larger, 100/%1 of its size.</translation>
    </message>
    <message>
        <source>Koordinaattiruutu</source>
        <translation>Grid square</translation>
    </message>
    <message>
        <source>tiedoston päätteen pitää olla .pdf tai .svg</source>
        <translation>the file must end in .pdf or .svg</translation>
    </message>
    <message>
        <source>Viiva mitattiin %1 mm: kaikki on piirretty 100/%1 pienempänä.</source>
        <translation>The line measured %1 mm: everything is drawn smaller, 100/%1 of its size.</translation>
    </message>
    <message>
        <source>Koordinaattiruutu %1 ei mahdu paperille %2</source>
        <translation>The grid square of %1 does not fit on %2 paper</translation>
    </message>
    <message>
        <source>Arkki ei mahdu paperille %1 piirrettynä 100/%2-kertaisena</source>
        <translation>The sheet does not fit on %1 paper drawn 100/%2 times as large</translation>
    </message>
    <message>
        <source>valitse pienempi ruutu</source>
        <translation>choose a smaller square</translation>
    </message>
    <message>
        <source>valitse paperiksi %1</source>
        <translation>choose the paper %1</translation>
    </message>
    <message>
        <source>arkin voi tehdä mittakaavassa %1 tai pienemmässä</source>
        <translation>a sheet can be made at the scale %1 or smaller</translation>
    </message>
    <message>
        <source>mittaa tarkistusviiva uudelleen</source>
        <translation>measure the check line again</translation>
    </message>
</context>
<context>
    <name>ToolProblem</name>
    <message>
        <source>Mittakaava ei ole positiivinen</source>
        <translation>The scale is not positive</translation>
    </message>
    <message>
        <source>Tuntematon yksikkö</source>
        <translation>Unknown unit</translation>
    </message>
    <message>
        <source>Tuntematon yksikkö: %1</source>
        <translation>Unknown unit: %1</translation>
    </message>
    <message>
        <source>Tulos on lukualueen ulkopuolella</source>
        <translation>The result is out of range</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei tallennettu: se ei ole tavallinen tiedosto</source>
        <translation>%1 was not saved: it is not a regular file</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi luoda: %2</source>
        <translation>Cannot create %1: %2</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu kirjoittaa: %2; vanha tiedosto on ennallaan</source>
        <translation>Could not write %1: %2; the old file is unchanged</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu korvata: %2; vanha tiedosto on ennallaan</source>
        <translation>Could not replace %1: %2; the old file is unchanged</translation>
    </message>
</context>
</TS>
