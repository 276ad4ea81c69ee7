<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="fi_FI">
<context>
    <name>CommandLine</name>
    <message>
        <source>mittakaava: tuntematon valitsin &quot;%1&quot;</source>
        <translation>mittakaava: okänd flagga &quot;%1&quot;</translation>
    </message>
    <message>
        <source>mittakaava: ylimääräinen argumentti &quot;%1&quot;</source>
        <translation>mittakaava: oväntat argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>mittakaava: valitsimelta &quot;%1&quot; puuttuu arvo</source>
        <translation>mittakaava: flaggan &quot;%1&quot; behöver ett värde</translation>
    </message>
    <message>
        <source>Katso lisätietoja komennolla &quot;mittakaava --help&quot;.</source>
        <translation>Se &quot;mittakaava --help&quot; för mer information.</translation>
    </message>
    <message>
        <source>mittakaava: näyttöä ei ole (DISPLAY ja WAYLAND_DISPLAY puuttuvat); käynnistä ohjelma työpöydällä tai valitse alusta valitsimella -platform</source>
        <translation>mittakaava: ingen bildskärm (DISPLAY och WAYLAND_DISPLAY saknas); starta programmet på ett skrivbord eller välj en plattform med -platform</translation>
    </message>
    <message>
        <source>mittakaava: ikkunajärjestelmään ei saada yhteyttä (syy Qt:n ilmoituksissa yllä)</source>
        <translation>mittakaava: ingen anslutning till fönstersystemet (Qt:s meddelanden ovan anger orsaken)</translation>
    </message>
    <message>
        <source>mittakaava: valitsin &quot;%1&quot; kuuluu komentoon --scale-bar</source>
        <translation>mittakaava: flaggan &quot;%1&quot; hör till kommandot --scale-bar</translation>
    </message>
    <message>
        <source>mittakaava: valitsin &quot;%1&quot; kuuluu komentoon --print-map</source>
        <translation>mittakaava: väljaren &quot;%1&quot; hör till kommandot --print-map</translation>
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
        <translation>Användning: mittakaava [flaggor] [FIL]
Omvandlare för kartans skala: avstånd på kartan och i naturen i en given skala.
FIL, en karta (PNG, JPEG, TIFF eller PDF), öppnas i kartfönstret.

Flaggor:
  -h, --help     visa den här hjälpen och avsluta
  -v, --version  visa programmets version och avsluta

Även Qt:s egna flaggor fungerar, till exempel -platform, -style och -display.
</translation>
    </message>
</context>
<context>
    <name>FormMuunnos</name>
    <message>
        <source>Muunnos</source>
        <translation>Omvandling</translation>
    </message>
    <message>
        <source>&amp;1:</source>
        <translation>&amp;1:</translation>
    </message>
    <message>
        <source>&amp;Kartalla:</source>
        <translation>På &amp;kartan:</translation>
    </message>
    <message>
        <source>&amp;Luonnossa</source>
        <translation>I &amp;naturen</translation>
    </message>
    <message>
        <source>Mittakaava 1:</source>
        <translation>Skala 1:</translation>
    </message>
    <message>
        <source>Kartalla, yksikkö</source>
        <translation>På kartan, enhet</translation>
    </message>
    <message>
        <source>Luonnossa, yksikkö</source>
        <translation>I naturen, enhet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Mittakaava</source>
        <translation>&amp;Skala</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;GT</source>
        <translation>&amp;GT</translation>
    </message>
    <message>
        <source>&amp;Tietoja</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Enter valitsee kentän koko tekstin</source>
        <translation>Enter markerar hela texten i fältet</translation>
    </message>
    <message>
        <source>Mittakaava sanoin</source>
        <translation>Skalan i ord</translation>
    </message>
    <message>
        <source>Laske &amp;mittakaava...</source>
        <translation>Beräkna &amp;skala...</translation>
    </message>
    <message>
        <source>&amp;Pinta-ala ja arkki...</source>
        <translation>&amp;Areal och ark...</translation>
    </message>
    <message>
        <source>&amp;Suurennettu kopio...</source>
        <translation>&amp;Förstorad kopia...</translation>
    </message>
    <message>
        <source>&amp;Kaltevuus...</source>
        <translation>&amp;Lutning...</translation>
    </message>
    <message>
        <source>&amp;Reitti...</source>
        <translation>&amp;Rutt...</translation>
    </message>
    <message>
        <source>Mittakaava&amp;jana...</source>
        <translation>S&amp;kalstock...</translation>
    </message>
    <message>
        <source>K&amp;artta...</source>
        <translation>Kar&amp;ta...</translation>
    </message>
    <message>
        <source>&amp;Avaa kartta...</source>
        <translation>&amp;Öppna karta...</translation>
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
En karta i sin skala till en PDF-fil, utan fönster:
  mittakaava --print-map KARTA --output FIL.pdf [--scale SKALA]
             [--map-scale SKALA] [--paper A4|A3|Letter|Legal] [--landscape]
             [--overlap MM] [--area X0,Y0,X1,Y1] [--measured MM]
  --scale är utskriftens skala (&quot;1:25 000&quot;, &quot;25k&quot;; om den inte anges, kartans egen);
  --map-scale är skalan för en skannad karta vars fil har en upplösning men inga
  koordinater; --overlap är sidornas överlappning (10 mm om den inte anges); --area
  är delen som skrivs ut i kartans pixlar eller, när kartan har koordinater, i dem
  (om den inte anges, hela kartan); --measured är den uppmätta längden av
  skalstockens kontrollinje (100 mm om den inte anges). Över 100 sidor skrivs inte ut.
</translation>
    </message>
    <message>
        <source>mittakaava: tiedosto puuttuu (--output)</source>
        <translation>mittakaava: filen saknas (--output)</translation>
    </message>
    <message>
        <source>mittakaava: tiedoston &quot;%1&quot; päätteen pitää olla .pdf</source>
        <translation>mittakaava: filen &quot;%1&quot; måste sluta på .pdf</translation>
    </message>
    <message>
        <source>mittakaava: mittakaavaa &quot;%1&quot; ei voi lukea positiiviseksi luvuksi</source>
        <translation>mittakaava: skalan &quot;%1&quot; kan inte läsas som ett positivt tal</translation>
    </message>
    <message>
        <source>mittakaava: mittakaava &quot;%1&quot; on lukualueen ulkopuolella</source>
        <translation>mittakaava: skalan &quot;%1&quot; ligger utanför talområdet</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon paperi &quot;%1&quot; (A4, A3, Letter tai Legal)</source>
        <translation>mittakaava: okänt papper &quot;%1&quot; (A4, A3, Letter eller Legal)</translation>
    </message>
    <message>
        <source>mittakaava: limitys &quot;%1&quot; ei ole luku millimetreinä</source>
        <translation>mittakaava: överlappningen &quot;%1&quot; är inte ett tal i millimeter</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; ei ole luku 50–200 mm</source>
        <translation>mittakaava: den uppmätta längden &quot;%1&quot; är inte ett tal på 50–200 mm</translation>
    </message>
    <message>
        <source>mittakaava: alue &quot;%1&quot; ei ole neljä lukua X0,Y0,X1,Y1</source>
        <translation>mittakaava: området &quot;%1&quot; är inte fyra tal X0,Y0,X1,Y1</translation>
    </message>
    <message>
        <source>mittakaava: karttamoduulia ei ole (asenna paketti mittakaava-kartta): %1</source>
        <translation>mittakaava: kartmodulen saknas (installera paketet mittakaava-kartta): %1</translation>
    </message>
    <message>
        <source>mittakaava: kartan &quot;%1&quot; mittakaavaa ei tiedetä: siinä ei ole koordinaatteja, eikä --map-scale ole annettu</source>
        <translation>mittakaava: skalan för kartan &quot;%1&quot; är inte känd: den har inga koordinater, och --map-scale är inte angiven</translation>
    </message>
    <message>
        <source>mittakaava: tulosteen mittakaavaa ei tiedetä: kartalla ei ole omaa mittakaavaa (tarkkuutta), anna --scale</source>
        <translation>mittakaava: utskriftens skala är inte känd: kartan har ingen egen skala (ingen upplösning), ange --scale</translation>
    </message>
    <message>
        <source>mittakaava: %1</source>
        <translation>mittakaava: %1</translation>
    </message>
    <message>
        <source>mittakaava: karttaa &quot;%1&quot; ei voi avata: %2</source>
        <translation>mittakaava: kartan &quot;%1&quot; kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>sitä ei ole, se ei ole tavallinen tiedosto tai siihen ei ole lukuoikeutta</source>
        <translation>den finns inte, är inte en vanlig fil eller får inte läsas</translation>
    </message>
    <message>
        <source>se on suojattu salasanalla</source>
        <translation>den är skyddad med ett lösenord</translation>
    </message>
    <message>
        <source>sen muotoa ei lueta (kartta voi olla PNG, JPEG, TIFF tai PDF)</source>
        <translation>dess format läses inte (en karta kan vara PNG, JPEG, TIFF eller PDF)</translation>
    </message>
    <message>
        <source>se on liian suuri</source>
        <translation>den är för stor</translation>
    </message>
    <message>
        <source>se on vioittunut tai vajaa</source>
        <translation>den är skadad eller ofullständig</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Kalibroi näyttö</source>
        <translation>Kalibrera skärmen</translation>
    </message>
    <message>
        <source>Pidä 85,60 mm leveää korttia (pankki- tai henkilökortti) näyttöä vasten ja säädä suorakaide yhtä leveäksi, tai anna näytön kuva-alan leveys millimetreinä.</source>
        <translation>Håll ett 85,60 mm brett kort (bank- eller id-kort) mot skärmen och gör rektangeln lika bred, eller ange skärmens bildbredd i millimeter.</translation>
    </message>
    <message>
        <source>Suorakaiteen leveys</source>
        <translation>Rektangelns bredd</translation>
    </message>
    <message>
        <source>Näytön leveys, mm</source>
        <translation>Skärmens bredd, mm</translation>
    </message>
    <message>
        <source>Suorakaiteen &amp;leveys:</source>
        <translation>Rektangelns &amp;bredd:</translation>
    </message>
    <message>
        <source>tai näytön &amp;kuva-alan leveys (mm):</source>
        <translation>eller skärmens &amp;bildbredd (mm):</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ScaleBarCommand</name>
    <message>
        <source>mittakaava: tiedosto puuttuu (--output)</source>
        <translation>mittakaava: filen saknas (--output)</translation>
    </message>
    <message>
        <source>mittakaava: mittakaavaa &quot;%1&quot; ei voi lukea positiiviseksi luvuksi</source>
        <translation>mittakaava: skalan &quot;%1&quot; kan inte läsas som ett positivt tal</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon paperi &quot;%1&quot; (A4 tai Letter)</source>
        <translation>mittakaava: okänt papper &quot;%1&quot; (A4 eller Letter)</translation>
    </message>
    <message>
        <source>mittakaava: tiedoston &quot;%1&quot; päätteen pitää olla .pdf tai .svg</source>
        <translation>mittakaava: filen &quot;%1&quot; ska sluta på .pdf eller .svg</translation>
    </message>
    <message>
        <source>mittakaava: mittakaavan %1 jana on lukualueen ulkopuolella</source>
        <translation>mittakaava: skalstocken för skalan %1 ligger utanför talområdet</translation>
    </message>
    <message>
        <source>mittakaava: %1</source>
        <translation>mittakaava: %1</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon yksikkö &quot;%1&quot;</source>
        <translation>mittakaava: okänd enhet &quot;%1&quot;</translation>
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
Skalstock och koordinatruta till en fil, utan fönster:
  mittakaava --scale-bar SKALA --output FIL [--paper A4|Letter]
             [--measured MM] [--unit ENHET] [--square 100m|1km|10km|auto]
  SKALA läses som fönstrets skala (&quot;1:25 000&quot;, &quot;25k&quot;), FIL slutar på .pdf
  eller .svg; --measured är kontrollinjens uppmätta längd på arket (100 mm
  om inget anges; 50–200 mm), efter vilken nästa ark korrigeras; --unit är
  enheten i naturen, vars system skalstockarna visar (mi eller ft ger engelska
  mil och fot, nmi sjömil; om inget anges, systemet som skalan skrivs i eller
  de regionala inställningarnas, annars km); --square är koordinatrutans
  storlek (auto: efter skalan).
</translation>
    </message>
    <message>
        <source>mittakaava: tuntematon ruutu &quot;%1&quot; (100m, 1km, 10km tai auto)</source>
        <translation>mittakaava: okänd ruta &quot;%1&quot; (100m, 1km, 10km eller auto)</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; ei ole luku millimetreinä</source>
        <translation>mittakaava: den uppmätta längden &quot;%1&quot; är inte ett tal i millimeter</translation>
    </message>
    <message>
        <source>mittakaava: mitatussa pituudessa &quot;%1&quot; on väärä desimaalierotin (käytössä &quot;%2&quot;)</source>
        <translation>mittakaava: den uppmätta längden &quot;%1&quot; har fel decimaltecken (ditt är &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; ei ole positiivinen</source>
        <translation>mittakaava: den uppmätta längden &quot;%1&quot; är inte positiv</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; on alle 50 mm, eikä 100 mm:n viiva tulostu niin lyhyenä</source>
        <translation>mittakaava: den uppmätta längden &quot;%1&quot; är under 50 mm, och ingen skrivare skriver ut linjen på 100 mm så kort</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; on yli 200 mm, eikä 100 mm:n viiva tulostu niin pitkänä</source>
        <translation>mittakaava: den uppmätta längden &quot;%1&quot; är över 200 mm, och ingen skrivare skriver ut linjen på 100 mm så lång</translation>
    </message>
    <message>
        <source>mittakaava: mitattu pituus &quot;%1&quot; on lukualueen ulkopuolella</source>
        <translation>mittakaava: den uppmätta längden &quot;%1&quot; ligger utanför talområdet</translation>
    </message>
</context>
<context>
    <name>TDialogKopio</name>
    <message>
        <source>Suurennettu kopio</source>
        <translation>Förstorad kopia</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava 1:</source>
        <translation>Originalets skala 1:</translation>
    </message>
    <message>
        <source>Kopioprosentti</source>
        <translation>Kopieringsprocent</translation>
    </message>
    <message>
        <source>Kopion mittakaava 1:</source>
        <translation>Kopians skala 1:</translation>
    </message>
    <message>
        <source>Kopion mittakaava</source>
        <translation>Kopians skala</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Alkuperäinen mittakaava 1:</source>
        <translation>Originalets &amp;skala 1:</translation>
    </message>
    <message>
        <source>Kopio&amp;prosentti:</source>
        <translation>Kopierings&amp;procent:</translation>
    </message>
    <message>
        <source>&amp;Kopion mittakaava 1:</source>
        <translation>&amp;Kopians skala 1:</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava puuttuu</source>
        <translation>Originalets skala saknas</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava ei ole luettavissa</source>
        <translation>Originalets skala kan inte läsas</translation>
    </message>
    <message>
        <source>Alkuperäinen mittakaava on lukualueen ulkopuolella</source>
        <translation>Originalets skala ligger utanför talområdet</translation>
    </message>
    <message>
        <source>Kopioprosentti puuttuu</source>
        <translation>Kopieringsprocent saknas</translation>
    </message>
    <message>
        <source>Kopioprosentti ei ole luku</source>
        <translation>Kopieringsprocenten är inget tal</translation>
    </message>
    <message>
        <source>Kopioprosentti on lukualueen ulkopuolella</source>
        <translation>Kopieringsprocenten ligger utanför talområdet</translation>
    </message>
    <message>
        <source>Kopioprosentti ei ole positiivinen</source>
        <translation>Kopieringsprocenten är inte positiv</translation>
    </message>
    <message>
        <source>Kopion mittakaava puuttuu</source>
        <translation>Kopians skala saknas</translation>
    </message>
    <message>
        <source>Kopion mittakaava ei ole luettavissa</source>
        <translation>Kopians skala kan inte läsas</translation>
    </message>
    <message>
        <source>Kopion mittakaava on lukualueen ulkopuolella</source>
        <translation>Kopians skala ligger utanför talområdet</translation>
    </message>
    <message>
        <source>Kopion mittakaava ei ole positiivinen</source>
        <translation>Kopians skala är inte positiv</translation>
    </message>
    <message>
        <source>Kopioprosentti %1 %, kopion mittakaava %2</source>
        <translation>Kopieringsprocent %1 %, kopians skala %2</translation>
    </message>
    <message>
        <source>Kopion mittakaava %1</source>
        <translation>Kopians skala %1</translation>
    </message>
    <message>
        <source>Kopioprosentti %1 %</source>
        <translation>Kopieringsprocent %1 %</translation>
    </message>
</context>
<context>
    <name>TDialogMittakaava</name>
    <message>
        <source>Laske mittakaava</source>
        <translation>Beräkna skala</translation>
    </message>
    <message>
        <source>&amp;Kartalla:</source>
        <translation>På &amp;kartan:</translation>
    </message>
    <message>
        <source>&amp;Luonnossa</source>
        <translation>I &amp;naturen</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Kartalla, yksikkö</source>
        <translation>På kartan, enhet</translation>
    </message>
    <message>
        <source>Luonnossa, yksikkö</source>
        <translation>I naturen, enhet</translation>
    </message>
    <message>
        <source>Matka kartalla on 0</source>
        <translation>Avståndet på kartan är 0</translation>
    </message>
    <message>
        <source>Matka luonnossa on 0</source>
        <translation>Avståndet i naturen är 0</translation>
    </message>
    <message>
        <source>Matkojen etumerkit eroavat</source>
        <translation>Avstånden har olika tecken</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Matka kartalla puuttuu</source>
        <translation>Avståndet på kartan saknas</translation>
    </message>
    <message>
        <source>Matka luonnossa puuttuu</source>
        <translation>Avståndet i naturen saknas</translation>
    </message>
    <message>
        <source>Matka kartalla ei ole luku</source>
        <translation>Avståndet på kartan är inget tal</translation>
    </message>
    <message>
        <source>Matka luonnossa ei ole luku</source>
        <translation>Avståndet i naturen är inget tal</translation>
    </message>
    <message>
        <source>Matka kartalla on lukualueen ulkopuolella</source>
        <translation>Avståndet på kartan ligger utanför talområdet</translation>
    </message>
    <message>
        <source>Matka luonnossa on lukualueen ulkopuolella</source>
        <translation>Avståndet i naturen ligger utanför talområdet</translation>
    </message>
</context>
<context>
    <name>TDialogTulosta</name>
    <message>
        <source>Tulosta mittakaavassa</source>
        <translation>Skriv ut i skala</translation>
    </message>
    <message>
        <source>Näkymä</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Koko kartta</source>
        <translation>Hela kartan</translation>
    </message>
    <message>
        <source>Viivan pisteiden rajaama alue</source>
        <translation>Området som linjens punkter avgränsar</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Limitys, mm</source>
        <translation>Överlappning, mm</translation>
    </message>
    <message>
        <source>Tarkistusviiva mitattiin, mm</source>
        <translation>Kontrollinjen mättes, mm</translation>
    </message>
    <message>
        <source>&amp;Tallenna PDF...</source>
        <translation>Spa&amp;ra PDF...</translation>
    </message>
    <message>
        <source>Sulje</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&amp;Alue:</source>
        <translation>&amp;Område:</translation>
    </message>
    <message>
        <source>&amp;Mittakaava:</source>
        <translation>&amp;Skala:</translation>
    </message>
    <message>
        <source>&amp;Paperi:</source>
        <translation>&amp;Papper:</translation>
    </message>
    <message>
        <source>&amp;Limitys (mm):</source>
        <translation>Ö&amp;verlappning (mm):</translation>
    </message>
    <message>
        <source>Tarkistusviiva mitattii&amp;n (mm):</source>
        <translation>Kontrollinjen &amp;mättes (mm):</translation>
    </message>
    <message>
        <source>Mittakaavassa %1: %2</source>
        <translation>I skalan %1: %2</translation>
    </message>
    <message>
        <source>Ei karttaa tulostettavaksi</source>
        <translation>Ingen karta att skriva ut</translation>
    </message>
    <message>
        <source>PDF-tiedostot (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Vaakasuunta</source>
        <translation>&amp;Liggande</translation>
    </message>
    <message>
        <source>Rajattu alue (Vaihto+veto kartalla)</source>
        <translation>Den markerade delen (Skift+dra på kartan)</translation>
    </message>
</context>
<context>
    <name>TEditDouble</name>
    <message>
        <source>Ei laskettu</source>
        <translation>Inte beräknad</translation>
    </message>
    <message>
        <source>Ei luettavissa; käytössä %1</source>
        <translation>Kan inte läsas; gäller %1</translation>
    </message>
    <message>
        <source>Ei luettavissa: %1 voi olla %2 tai %3; käytössä %4</source>
        <translation>Kan inte läsas: %1 kan vara %2 eller %3; gäller %4</translation>
    </message>
</context>
<context>
    <name>TFormAlaArkki</name>
    <message>
        <source>Pinta-ala ja arkki</source>
        <translation>Areal och ark</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla</source>
        <translation>Areal på kartan</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla, yksikkö</source>
        <translation>Areal på kartan, enhet</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa</source>
        <translation>Areal i naturen</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa, yksikkö</source>
        <translation>Areal i naturen, enhet</translation>
    </message>
    <message>
        <source>Pinta-ala sanoin</source>
        <translation>Arealen i ord</translation>
    </message>
    <message>
        <source>Arkki</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>&amp;Vaakasuunta</source>
        <translation>&amp;Liggande</translation>
    </message>
    <message>
        <source>Reunus millimetreinä</source>
        <translation>Marginal i millimeter</translation>
    </message>
    <message>
        <source>Arkin leveys luonnossa</source>
        <translation>Arkets bredd i naturen</translation>
    </message>
    <message>
        <source>Arkin korkeus luonnossa</source>
        <translation>Arkets höjd i naturen</translation>
    </message>
    <message>
        <source>Arkin pinta-ala luonnossa</source>
        <translation>Arkets areal i naturen</translation>
    </message>
    <message>
        <source>&amp;Kartalla:</source>
        <translation>På &amp;kartan:</translation>
    </message>
    <message>
        <source>&amp;Luonnossa:</source>
        <translation>I &amp;naturen:</translation>
    </message>
    <message>
        <source>&amp;Arkki:</source>
        <translation>&amp;Ark:</translation>
    </message>
    <message>
        <source>&amp;Reunus (mm):</source>
        <translation>&amp;Marginal (mm):</translation>
    </message>
    <message>
        <source>L&amp;eveys:</source>
        <translation>&amp;Bredd:</translation>
    </message>
    <message>
        <source>K&amp;orkeus:</source>
        <translation>&amp;Höjd:</translation>
    </message>
    <message>
        <source>&amp;Pinta-ala:</source>
        <translation>Ar&amp;eal:</translation>
    </message>
    <message>
        <source>Reunus on negatiivinen</source>
        <translation>Marginalen är negativ</translation>
    </message>
    <message>
        <source>Reunukset eivät jätä arkille tulostettavaa aluetta</source>
        <translation>Marginalerna lämnar inget utskrivbart område på arket</translation>
    </message>
    <message>
        <source>Koko on lukualueen ulkopuolella</source>
        <translation>Storleken ligger utanför talområdet</translation>
    </message>
    <message>
        <source>Pinta-ala on lukualueen ulkopuolella</source>
        <translation>Arealen ligger utanför talområdet</translation>
    </message>
</context>
<context>
    <name>TFormKaltevuus</name>
    <message>
        <source>Kaltevuus</source>
        <translation>Lutning</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Käyrien etäisyys kartalla</source>
        <translation>Kurvornas avstånd på kartan</translation>
    </message>
    <message>
        <source>Käyräväli</source>
        <translation>Ekvidistans</translation>
    </message>
    <message>
        <source>Välien määrä</source>
        <translation>Antal intervall</translation>
    </message>
    <message>
        <source>Kaltevuus asteina</source>
        <translation>Lutning i grader</translation>
    </message>
    <message>
        <source>Kaltevuus prosentteina</source>
        <translation>Lutning i procent</translation>
    </message>
    <message>
        <source>Matka luonnossa vaakasuoraan</source>
        <translation>Vågrät sträcka i naturen</translation>
    </message>
    <message>
        <source>Annettu kaltevuus asteina</source>
        <translation>Given lutning i grader</translation>
    </message>
    <message>
        <source>Annettu kaltevuus prosentteina</source>
        <translation>Given lutning i procent</translation>
    </message>
    <message>
        <source>Yhden käyrävälin etäisyys kartalla</source>
        <translation>Avstånd på kartan för ett intervall</translation>
    </message>
    <message>
        <source>Käyrien &amp;etäisyys:</source>
        <translation>&amp;Avstånd på kartan:</translation>
    </message>
    <message>
        <source>Käyrä&amp;väli:</source>
        <translation>&amp;Ekvidistans:</translation>
    </message>
    <message>
        <source>Välien &amp;määrä:</source>
        <translation>Antal &amp;intervall:</translation>
    </message>
    <message>
        <source>&amp;Kaltevuus:</source>
        <translation>&amp;Lutning:</translation>
    </message>
    <message>
        <source>Matka &amp;luonnossa:</source>
        <translation>Sträcka i &amp;naturen:</translation>
    </message>
    <message>
        <source>Etsittävä käyrien etäisyys</source>
        <translation>Kurvavstånd att söka efter</translation>
    </message>
    <message>
        <source>&amp;Asteina:</source>
        <translation>&amp;Grader:</translation>
    </message>
    <message>
        <source>&amp;Prosentteina:</source>
        <translation>&amp;Procent:</translation>
    </message>
    <message>
        <source>&amp;Yhden välin etäisyys:</source>
        <translation>Av&amp;stånd för ett intervall:</translation>
    </message>
    <message>
        <source>Ei kaltevuutta: käyrien etäisyys on 0 tai negatiivinen</source>
        <translation>Ingen lutning: kurvornas avstånd är 0 eller negativt</translation>
    </message>
    <message>
        <source>Käyräväli ei ole positiivinen</source>
        <translation>Ekvidistansen är inte positiv</translation>
    </message>
    <message>
        <source>Välien määrä ei ole positiivinen</source>
        <translation>Antalet intervall är inte positivt</translation>
    </message>
    <message>
        <source>Ei käyriä: kaltevuus on 0 tai negatiivinen</source>
        <translation>Inga kurvor: lutningen är 0 eller negativ</translation>
    </message>
    <message>
        <source>Kaltevuus on 90° tai jyrkempi</source>
        <translation>Lutningen är 90° eller brantare</translation>
    </message>
    <message>
        <source>Kaltevuus %1, %2, matka luonnossa %3</source>
        <translation>Lutning %1, %2, sträcka i naturen %3</translation>
    </message>
    <message>
        <source>Yhden käyrävälin etäisyys kartalla %1</source>
        <translation>Avstånd på kartan för ett intervall %1</translation>
    </message>
</context>
<context>
    <name>TFormKartta</name>
    <message>
        <source>Kartta</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Karttatiedostojen lukija puuttuu: asenna paketti mittakaava-kartta</source>
        <translation>Läsaren för kartfiler saknas: installera paketet mittakaava-kartta</translation>
    </message>
    <message>
        <source>&amp;Avaa...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>Suurenna</source>
        <translation>Förstora</translation>
    </message>
    <message>
        <source>Pienennä</source>
        <translation>Förminska</translation>
    </message>
    <message>
        <source>&amp;Koko kartta</source>
        <translation>&amp;Hela kartan</translation>
    </message>
    <message>
        <source>&amp;Todellinen koko</source>
        <translation>&amp;Verklig storlek</translation>
    </message>
    <message>
        <source>Kali&amp;broi näyttö...</source>
        <translation>Kali&amp;brera skärmen...</translation>
    </message>
    <message>
        <source>Nuolinäppäimet siirtävät hiusristikkoa, välilyönti lisää pisteen</source>
        <translation>Piltangenterna flyttar hårkorset, mellanslag lägger till en punkt</translation>
    </message>
    <message>
        <source>Tarkkuus ja mittakaava</source>
        <translation>Upplösning och skala</translation>
    </message>
    <message>
        <source>Georeferointi</source>
        <translation>Georeferens</translation>
    </message>
    <message>
        <source>Kaksi pistettä</source>
        <translation>Två punkter</translation>
    </message>
    <message>
        <source>Kalibrointi</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Tarkkuus, dpi</source>
        <translation>Upplösning, dpi</translation>
    </message>
    <message>
        <source>Painettu mittakaava</source>
        <translation>Tryckt skala</translation>
    </message>
    <message>
        <source>Pisteiden välimatka luonnossa</source>
        <translation>Punkternas avstånd i naturen</translation>
    </message>
    <message>
        <source>Toisen pisteparin välimatka</source>
        <translation>Det andra punktparets avstånd</translation>
    </message>
    <message>
        <source>Kumpikin akseli &amp;erikseen</source>
        <translation>Varje axel för &amp;sig</translation>
    </message>
    <message>
        <source>&amp;Napsauta pisteet</source>
        <translation>&amp;Klicka punkterna</translation>
    </message>
    <message>
        <source>L&amp;ähde:</source>
        <translation>K&amp;älla:</translation>
    </message>
    <message>
        <source>Tarkkuus (&amp;dpi):</source>
        <translation>Upplösning (&amp;dpi):</translation>
    </message>
    <message>
        <source>&amp;Painettu mittakaava:</source>
        <translation>&amp;Tryckt skala:</translation>
    </message>
    <message>
        <source>&amp;Välimatka:</source>
        <translation>&amp;Avstånd:</translation>
    </message>
    <message>
        <source>Y-väli&amp;matka:</source>
        <translation>&amp;Y-avstånd:</translation>
    </message>
    <message>
        <source>Yhteensä kartalla</source>
        <translation>Totalt på kartan</translation>
    </message>
    <message>
        <source>Yhteensä luonnossa</source>
        <translation>Totalt i naturen</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla</source>
        <translation>Areal på kartan</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa</source>
        <translation>Areal i naturen</translation>
    </message>
    <message>
        <source>Pinta-ala kartalla, yksikkö</source>
        <translation>Areal på kartan, enhet</translation>
    </message>
    <message>
        <source>Pinta-ala luonnossa, yksikkö</source>
        <translation>Areal i naturen, enhet</translation>
    </message>
    <message>
        <source>Al&amp;ue</source>
        <translation>&amp;Område</translation>
    </message>
    <message>
        <source>K&amp;opioi</source>
        <translation>Ko&amp;piera</translation>
    </message>
    <message>
        <source>&amp;Reitille</source>
        <translation>Till rutt&amp;en</translation>
    </message>
    <message>
        <source>P&amp;inta-alaan</source>
        <translation>T&amp;ill arealen</translation>
    </message>
    <message>
        <source>Mittaus</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Osuudet:</source>
        <translation>Etapper:</translation>
    </message>
    <message>
        <source>&amp;Yhteensä kartalla:</source>
        <translation>Totalt på karta&amp;n:</translation>
    </message>
    <message>
        <source>Y&amp;hteensä luonnossa:</source>
        <translation>Totalt i nat&amp;uren:</translation>
    </message>
    <message>
        <source>A&amp;la kartalla:</source>
        <translation>Area&amp;l på kartan:</translation>
    </message>
    <message>
        <source>Ala luonno&amp;ssa:</source>
        <translation>Areal i natu&amp;ren:</translation>
    </message>
    <message>
        <source>Avaa kartta</source>
        <translation>Öppna karta</translation>
    </message>
    <message>
        <source>Kartat (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Kaikki tiedostot (*)</source>
        <translation>Kartor (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi lukea: sitä ei ole tai siihen ei ole lukuoikeutta</source>
        <translation>Filen %1 kan inte läsas: den finns inte eller får inte läsas</translation>
    </message>
    <message>
        <source>PDF-tiedosto %1 on suojattu salasanalla: sitä ei voi avata</source>
        <translation>PDF-filen %1 är skyddad med lösenord: den kan inte öppnas</translation>
    </message>
    <message>
        <source>Tiedoston %1 muotoa ei lueta: kartta voi olla PNG, JPEG, TIFF tai PDF</source>
        <translation>Formatet på filen %1 läses inte: en karta kan vara PNG, JPEG, TIFF eller PDF</translation>
    </message>
    <message>
        <source>Tiedostossa %1 ei ole sitä sivua: sivuja on %2</source>
        <translation>Filen %1 har inte den sidan: sidorna är %2</translation>
    </message>
    <message>
        <source>Kartta %1 on liian suuri näytettäväksi: siinä on yli %2 miljoonaa pikseliä eikä pienennettyjä kuvia</source>
        <translation>Kartan %1 är för stor att visa: den har över %2 miljoner pixlar och inga förminskade bilder</translation>
    </message>
    <message>
        <source>Tiedosto %1 on vioittunut tai vajaa: sitä ei voi lukea</source>
        <translation>Filen %1 är skadad eller ofullständig: den kan inte läsas</translation>
    </message>
    <message>
        <source>Kartta %1 on liian suuri: %2 × %3 pikseliä, enintään %4 miljoonaa</source>
        <translation>Kartan %1 är för stor: %2 × %3 pixlar, högst %4 miljoner</translation>
    </message>
    <message>
        <source>Sivu</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Tiedostossa %1 on %2 sivua. Avattava &amp;sivu:</source>
        <translation>Filen %1 har %2 sidor. &amp;Sida att öppna:</translation>
    </message>
    <message>
        <source>, sivu %1/%2</source>
        <translation>, sida %1/%2</translation>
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
        <translation>Karta – %1</translation>
    </message>
    <message>
        <source>Tiedosto ei kerro tarkkuuttaan: anna tarkkuus tai kalibroi georeferoinnilla tai kahdella pisteellä</source>
        <translation>Filen anger ingen upplösning: ange upplösningen eller kalibrera med georeferens eller två punkter</translation>
    </message>
    <message>
        <source>Tarkkuus ei ole positiivinen</source>
        <translation>Upplösningen är inte positiv</translation>
    </message>
    <message>
        <source>Georeferoinnin pikseleillä ei ole pinta-alaa</source>
        <translation>Georeferensens pixlar har ingen areal</translation>
    </message>
    <message>
        <source>Kartan keskikohta on yli 85° napaa kohti: sitä ei voi mitata</source>
        <translation>Kartans mitt ligger över 85° mot polen: den kan inte mätas</translation>
    </message>
    <message>
        <source>Pisteet ovat samat</source>
        <translation>Punkterna är samma</translation>
    </message>
    <message>
        <source>Välimatka ei ole positiivinen</source>
        <translation>Avståndet är inte positivt</translation>
    </message>
    <message>
        <source>Pisteparit ovat lähes samansuuntaiset: akseleita ei voi erottaa</source>
        <translation>Punktparen är nästan parallella: axlarna kan inte skiljas åt</translation>
    </message>
    <message>
        <source>Pisteparien välimatkat eivät sovi mihinkään akselien venymään</source>
        <translation>Punktparens avstånd passar ingen sträckning av axlarna</translation>
    </message>
    <message>
        <source>Tiedostossa ei ole georeferointia: ei GeoTIFF-tietoja eikä koordinaattitiedostoa sen vieressä</source>
        <translation>Filen har ingen georeferens: inga GeoTIFF-uppgifter och ingen koordinatfil bredvid den</translation>
    </message>
    <message>
        <source>%1 tiedoston tarkkuudella %2</source>
        <translation>%1 med filens upplösning %2</translation>
    </message>
    <message>
        <source>%1 annetulla tarkkuudella %2</source>
        <translation>%1 med angiven upplösning %2</translation>
    </message>
    <message>
        <source>%1 PDF-sivun koosta</source>
        <translation>%1 från PDF-sidans storlek</translation>
    </message>
    <message>
        <source>Georeferointi: %1 × %2</source>
        <translation>Georeferens: %1 × %2</translation>
    </message>
    <message>
        <source>; Web Mercator, korjattu leveysasteella %1° (kerroin %2)</source>
        <translation>; Web Mercator, korrigerad vid latituden %1° (faktor %2)</translation>
    </message>
    <message>
        <source>; asteina, mitattu leveysasteella %1°</source>
        <translation>; i grader, mätt vid latituden %1°</translation>
    </message>
    <message>
        <source>Kaksi pistettä: %1</source>
        <translation>Två punkter: %1</translation>
    </message>
    <message>
        <source>Kaksi pisteparia: X %1, Y %2</source>
        <translation>Två punktpar: X %1, Y %2</translation>
    </message>
    <message>
        <source>Ei karttaa: avaa kartta (Ctrl+O)</source>
        <translation>Ingen karta: öppna en karta (Ctrl+O)</translation>
    </message>
    <message>
        <source>Napsauta kalibroinnin piste %1/%2 (Esc peruu)</source>
        <translation>Klicka kalibreringens punkt %1/%2 (Esc avbryter)</translation>
    </message>
    <message>
        <source>Mittaa mittakaavassa %1</source>
        <translation>Mäter i skalan %1</translation>
    </message>
    <message>
        <source>Kalibrointi poikkeaa painetusta mittakaavasta %1 %</source>
        <translation>Kalibreringen avviker från den tryckta skalan med %1 %</translation>
    </message>
    <message>
        <source>Osuus %1</source>
        <translation>Etapp %1</translation>
    </message>
    <message>
        <source>Ei kalibroitu</source>
        <translation>Inte kalibrerad</translation>
    </message>
    <message>
        <source>Alueeseen tarvitaan vähintään kolme pistettä</source>
        <translation>Ett område behöver minst tre punkter</translation>
    </message>
    <message>
        <source>Viiva leikkaa itsensä: se ei rajaa aluetta</source>
        <translation>Linjen korsar sig själv: den avgränsar inget område</translation>
    </message>
    <message>
        <source>Pisteet ovat yhdellä suoralla: ei pinta-alaa</source>
        <translation>Punkterna ligger på en rät linje: ingen areal</translation>
    </message>
    <message>
        <source>Ei kalibroitu: pituudet näkyvät, kun kartta on kalibroitu</source>
        <translation>Inte kalibrerad: längderna visas när kartan är kalibrerad</translation>
    </message>
    <message>
        <source>Zoomaus %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>, painokoosta %1 %</source>
        <translation>, av tryckt storlek %1 %</translation>
    </message>
    <message>
        <source>Kartan painokokoa ei tiedetä: anna tarkkuus tai kalibroi</source>
        <translation>Kartans tryckta storlek är okänd: ange upplösningen eller kalibrera</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Punkt</translation>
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
        <translation>På kartan (%1)</translation>
    </message>
    <message>
        <source>Luonnossa (%1)</source>
        <translation>I naturen (%1)</translation>
    </message>
    <message>
        <source>Yhteensä</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Alue</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Tulosta mittakaavassa...</source>
        <translation>Skriv ut i skala...</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TFormMittakaavajana</name>
    <message>
        <source>Mittakaavajana</source>
        <translation>Skalstock</translation>
    </message>
    <message>
        <source>mittakaavan mukaan</source>
        <translation>efter skalan</translation>
    </message>
    <message>
        <source>Esikatselu</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Koordinaattiruutu</source>
        <translation>Koordinatruta</translation>
    </message>
    <message>
        <source>Arkki</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Tarkistusviiva mitattiin, millimetreinä</source>
        <translation>Kontrollinjen mättes, i millimeter</translation>
    </message>
    <message>
        <source>Toinen mittakaavajana</source>
        <translation>Andra skalstocken</translation>
    </message>
    <message>
        <source>Koordinaattiruudun jako</source>
        <translation>Koordinatrutans indelning</translation>
    </message>
    <message>
        <source>&amp;Tallenna...</source>
        <translation>&amp;Spara...</translation>
    </message>
    <message>
        <source>&amp;Ruutu:</source>
        <translation>&amp;Ruta:</translation>
    </message>
    <message>
        <source>&amp;Arkki:</source>
        <translation>&amp;Papper:</translation>
    </message>
    <message>
        <source>Ja&amp;na:</source>
        <translation>S&amp;kalstock:</translation>
    </message>
    <message>
        <source>Ruudun &amp;jako:</source>
        <translation>Rutans &amp;indelning:</translation>
    </message>
    <message>
        <source>Esikatselu, mittakaava %1 (ei todellisessa koossa)</source>
        <translation>Förhandsvisning, skala %1 (inte i verklig storlek)</translation>
    </message>
    <message>
        <source>0–%1 %2, %3 %2 välein; %3 %2 = %4 mm</source>
        <translation>0–%1 %2, var %3 %2; %3 %2 = %4 mm</translation>
    </message>
    <message>
        <source>%1 = %2 mm, reunat kymmenesosiin: %3 = %4 mm</source>
        <translation>%1 = %2 mm, kanterna i tiondelar: %3 = %4 mm</translation>
    </message>
    <message>
        <source>Mitatun pituuden pitää olla positiivinen; käytössä %1 mm</source>
        <translation>Den uppmätta längden ska vara positiv; %1 mm används</translation>
    </message>
    <message>
        <source>Arkki piirretään todellisessa koossa.</source>
        <translation>Arket ritas i verklig storlek.</translation>
    </message>
    <message>
        <source>Seuraava arkki piirretään 100/%1-kertaisena, jotta tuloste on oikean kokoinen.</source>
        <translation>Nästa ark ritas i 100/%1 av storleken, så att utskriften får rätt storlek.</translation>
    </message>
    <message>
        <source>Tallenna mittakaavajana</source>
        <translation>Spara skalstock</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>Korjaus</source>
        <translation>Korrigering</translation>
    </message>
    <message>
        <source>Tarkistusviiva &amp;mitattiin (mm):</source>
        <translation>Kontrollinjen &amp;mättes (mm):</translation>
    </message>
    <message>
        <source>Mitattu pituus ei ole luku; käytössä %1 mm</source>
        <translation>Den uppmätta längden är inte ett tal; %1 mm används</translation>
    </message>
    <message>
        <source>Mitatun pituuden desimaalierotin on &quot;%1&quot;; käytössä %2 mm</source>
        <translation>Den uppmätta längdens decimaltecken är &quot;%1&quot;; %2 mm används</translation>
    </message>
    <message>
        <source>Mitattu pituus on alle %1 mm, eikä 100 mm:n viiva tulostu niin lyhyenä; käytössä %2 mm</source>
        <translation>Den uppmätta längden är under %1 mm, och ingen skrivare skriver ut linjen på 100 mm så kort; %2 mm används</translation>
    </message>
    <message>
        <source>Mitattu pituus on yli %1 mm, eikä 100 mm:n viiva tulostu niin pitkänä; käytössä %2 mm</source>
        <translation>Den uppmätta längden är över %1 mm, och ingen skrivare skriver ut linjen på 100 mm så lång; %2 mm används</translation>
    </message>
    <message>
        <source>Mitattu pituus on lukualueen ulkopuolella; käytössä %1 mm</source>
        <translation>Den uppmätta längden ligger utanför talområdet; %1 mm används</translation>
    </message>
    <message>
        <source>Ei tallennettavaa: %1</source>
        <translation>Inget att spara: %1</translation>
    </message>
</context>
<context>
    <name>TFormMuunnos</name>
    <message>
        <source>Mittakaava %1

Kartan mittakaavan muunnin: etäisyys kartalla ja luonnossa annetussa mittakaavassa.</source>
        <translation>Mittakaava %1

Omvandlare för kartans skala: avstånd på kartan och i naturen i en given skala.</translation>
    </message>
    <message>
        <source>Kartalla %1, luonnossa %2</source>
        <translation>På kartan %1, i naturen %2</translation>
    </message>
    <message>
        <source>Luonnossa %1</source>
        <translation>I naturen %1</translation>
    </message>
    <message>
        <source>Kartalla %1</source>
        <translation>På kartan %1</translation>
    </message>
    <message>
        <source>K&amp;artta... (asenna mittakaava-kartta)</source>
        <translation>Kar&amp;ta... (installera mittakaava-kartta)</translation>
    </message>
</context>
<context>
    <name>TFormReitti</name>
    <message>
        <source>Reitti</source>
        <translation>Rutt</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Sääntö</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Naismith (5 km/h, 1 h / 600 m nousua)</source>
        <translation>Naismith (5 km/h, 1 h per 600 m stigning)</translation>
    </message>
    <message>
        <source>Partiolaisten ja vaellusmerkkien sääntö (3 km/h, 1 min / 10 m nousua)</source>
        <translation>Scouternas och vandringsmärkenas regel (3 km/h, 1 min per 10 m stigning)</translation>
    </message>
    <message>
        <source>DIN 33466 (4 km/h, ylös 300 m/h, alas 500 m/h)</source>
        <translation>DIN 33466 (4 km/h, upp 300 m/h, ned 500 m/h)</translation>
    </message>
    <message>
        <source>Oma nopeus tasamaalla</source>
        <translation>Egen hastighet på plan mark</translation>
    </message>
    <message>
        <source>Tyhjä: säännön oma nopeus</source>
        <translation>Tom: regelns egen hastighet</translation>
    </message>
    <message>
        <source>Osuudet</source>
        <translation>Etapper</translation>
    </message>
    <message>
        <source>Yhteensä</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>&amp;Kopioi</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Kopioi reittikortin sarkaimin erotettuna tekstinä, jonka taulukkolaskenta liittää sarakkeisiin</source>
        <translation>Kopierar färdkortet som tabbavgränsad text, som ett kalkylprogram klistrar in i kolumner</translation>
    </message>
    <message>
        <source>&amp;Tallenna...</source>
        <translation>&amp;Spara...</translation>
    </message>
    <message>
        <source>Tallentaa reittikortin CSV-tiedostoksi</source>
        <translation>Sparar färdkortet som en CSV-fil</translation>
    </message>
    <message>
        <source>&amp;Sääntö:</source>
        <translation>&amp;Regel:</translation>
    </message>
    <message>
        <source>Oma &amp;nopeus:</source>
        <translation>Egen &amp;hastighet:</translation>
    </message>
    <message>
        <source>&amp;Yhteensä:</source>
        <translation>&amp;Totalt:</translation>
    </message>
    <message>
        <source>&amp;Osuudet:</source>
        <translation>&amp;Etapper:</translation>
    </message>
    <message>
        <source>Osuus</source>
        <translation>Etapp</translation>
    </message>
    <message>
        <source>Osuuksia jätetty pois: %1</source>
        <translation>Utelämnade etapper: %1</translation>
    </message>
    <message>
        <source>Tallenna reittikortti</source>
        <translation>Spara färdkortet</translation>
    </message>
    <message>
        <source>CSV-tiedostot (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Kartalla</source>
        <translation>På kartan</translation>
    </message>
    <message>
        <source>Nousu</source>
        <translation>Stigning</translation>
    </message>
    <message>
        <source>Lasku</source>
        <translation>Nedstigning</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Luonnossa</source>
        <translation>I naturen</translation>
    </message>
    <message>
        <source>Kertymä</source>
        <translation>Hittills</translation>
    </message>
    <message>
        <source>Aika</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Aikaa kertynyt</source>
        <translation>Tid hittills</translation>
    </message>
    <message>
        <source>Ajat pyöristetään minuuteiksi vasta lopuksi, joten osuuksien näytettyjen aikojen summa voi poiketa kokonaisajasta minuutilla.</source>
        <translation>Tiderna avrundas till minuter först på slutet, så summan av etappernas visade tider kan avvika en minut från den totala tiden.</translation>
    </message>
    <message>
        <source>Ei luettavissa; osuus jätetty pois yhteissummista</source>
        <translation>Kan inte läsas; etappen är utelämnad ur summorna</translation>
    </message>
    <message>
        <source>Negatiivinen; osuus jätetty pois yhteissummista</source>
        <translation>Negativ; etappen är utelämnad ur summorna</translation>
    </message>
    <message>
        <source>kartalla %1 %2</source>
        <translation>på kartan %1 %2</translation>
    </message>
    <message>
        <source>luonnossa %1 %2</source>
        <translation>i naturen %1 %2</translation>
    </message>
    <message>
        <source>nousu %1 %2</source>
        <translation>stigning %1 %2</translation>
    </message>
    <message>
        <source>lasku %1 %2</source>
        <translation>nedstigning %1 %2</translation>
    </message>
    <message>
        <source>aika %1</source>
        <translation>tid %1</translation>
    </message>
    <message>
        <source>osuuksia jätetty pois: %1</source>
        <translation>utelämnade etapper: %1</translation>
    </message>
    <message>
        <source>&amp;Avaa...</source>
        <translation>Ö&amp;ppna...</translation>
    </message>
    <message>
        <source>Avaa tallennetun reittikortin (Ctrl+O)</source>
        <translation>Öppnar ett sparat färdkort (Ctrl+O)</translation>
    </message>
    <message>
        <source>Osuus %1 poistettu</source>
        <translation>Etapp %1 borttagen</translation>
    </message>
    <message>
        <source>Leikepöydän rivejä ei liitetty: rivi %1: %2</source>
        <translation>Urklippets rader klistrades inte in: rad %1: %2</translation>
    </message>
    <message>
        <source>Osuuksia liitetty: %1</source>
        <translation>Inklistrade etapper: %1</translation>
    </message>
    <message>
        <source>Kumottu</source>
        <translation>Ångrat</translation>
    </message>
    <message>
        <source>Reittikortti kopioitu, osuuksia %1</source>
        <translation>Färdkortet kopierat, etapper %1</translation>
    </message>
    <message>
        <source>Reittikortti tallennettu</source>
        <translation>Färdkortet sparat</translation>
    </message>
    <message>
        <source>Avaa reittikortti</source>
        <translation>Öppna ett färdkort</translation>
    </message>
    <message>
        <source>Reittikortit (*.csv *.tsv *.txt);;Kaikki tiedostot (*)</source>
        <translation>Färdkort (*.csv *.tsv *.txt);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu avata: %2</source>
        <translation>Filen %1 kunde inte öppnas: %2</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu lukea: %2</source>
        <translation>Filen %1 kunde inte läsas: %2</translation>
    </message>
    <message>
        <source>Tiedosto %1 ei ole luettava reittikortti: rivi %2: %3</source>
        <translation>Filen %1 är inget färdkort som kan läsas: rad %2: %3</translation>
    </message>
    <message>
        <source>Reittikortti avattu, osuuksia %1</source>
        <translation>Färdkortet öppnat, etapper %1</translation>
    </message>
    <message>
        <source>ei tekstiä</source>
        <translation>inte text</translation>
    </message>
    <message>
        <source>reittikortin otsikkoriviä ei löydy</source>
        <translation>ingen rad med ett färdkorts rubriker</translation>
    </message>
    <message>
        <source>otsikon yksikkö on tuntematon</source>
        <translation>en rubriks enhet är okänd</translation>
    </message>
    <message>
        <source>kaksi otsikkoa samalle sarakkeelle</source>
        <translation>två rubriker för samma kolumn</translation>
    </message>
    <message>
        <source>lainausmerkki jäi sulkematta</source>
        <translation>ett citattecken är inte stängt</translation>
    </message>
    <message>
        <source>enemmän soluja kuin otsikoita</source>
        <translation>fler celler än rubriker</translation>
    </message>
    <message>
        <source>osuus yhteensä-rivin jälkeen</source>
        <translation>en etapp efter totalraden</translation>
    </message>
    <message>
        <source>Reittikortin osuuksia on muutettu tallentamisen jälkeen. Tallennetaanko ne?</source>
        <translation>Färdkortets etapper har ändrats sedan det sparades. Spara dem?</translation>
    </message>
    <message>
        <source>Oma &amp;nopeus (%1):</source>
        <translation>Egen &amp;hastighet (%1):</translation>
    </message>
    <message>
        <source>Oma nopeus tasamaalla (%1)</source>
        <translation>Egen hastighet på plan mark (%1)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, osuus %2</source>
        <translation>%1, etapp %2</translation>
    </message>
    <message>
        <source>%1, osuus %2: %3</source>
        <translation>%1, etapp %2: %3</translation>
    </message>
    <message>
        <source>&amp;Tallenna</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Hylkää</source>
        <translation>&amp;Förkasta</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TMapPrintTexts</name>
    <message>
        <source>Karttatiedostoa ei voitu lukea tulostettavaksi</source>
        <translation>Kartfilen kunde inte läsas för utskrift</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Tulosta todellisessa koossa (100 %), ei sivulle sovitettuna.</source>
        <translation>Skriv ut i verklig storlek (100 %), inte anpassad till sidan.</translation>
    </message>
    <message>
        <source>Mittaa viiva: sen pitää olla 100 mm.</source>
        <translation>Mät linjen: den ska vara 100 mm.</translation>
    </message>
    <message>
        <source>Korjattu tarkistusviivan mitan %1 mm mukaan.</source>
        <translation>Korrigerad efter kontrollinjen uppmätt till %1 mm.</translation>
    </message>
    <message>
        <source>Web Mercator korjattu leveysasteella %1°</source>
        <translation>Web Mercator korrigerad vid latituden %1°</translation>
    </message>
    <message>
        <source>Yleiskuva</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>PDF-tiedostoa ei voitu aloittaa</source>
        <translation>PDF-filen kunde inte påbörjas</translation>
    </message>
    <message>
        <source>Tulostettava alue ei osu karttaan</source>
        <translation>Delen som ska skrivas ut ligger inte på kartan</translation>
    </message>
    <message>
        <source>Kartan mittakaavaa ei tiedetä: kalibroi kartta tai anna sen mittakaava</source>
        <translation>Kartans skala är inte känd: kalibrera kartan eller ange dess skala</translation>
    </message>
    <message>
        <source>Tulostuksen mittakaavan pitää olla positiivinen</source>
        <translation>Utskriftens skala måste vara positiv</translation>
    </message>
    <message>
        <source>Tulostuksen mittakaava on lukualueen ulkopuolella</source>
        <translation>Utskriftens skala ligger utanför talområdet</translation>
    </message>
    <message>
        <source>Limityksen pitää olla vähintään 0 mm ja alle puolet sivun karttakehyksestä (%1 mm)</source>
        <translation>Överlappningen måste vara minst 0 mm och under hälften av sidans kartram (%1 mm)</translation>
    </message>
    <message>
        <source>Tarkistusviivan mitan pitää olla 50–200 mm</source>
        <translation>Kontrollinjens uppmätta längd måste vara 50–200 mm</translation>
    </message>
    <message>
        <source>Tulosteeseen tarvittaisiin %1 sivua (%2 × %3); enintään %4 sivua tulostetaan: valitse pienempi alue tai mittakaava</source>
        <translation>Utskriften skulle behöva %1 sidor (%2 × %3); högst %4 sidor skrivs ut: välj en mindre del eller skala</translation>
    </message>
    <message>
        <source>1 sivu</source>
        <translation>1 sida</translation>
    </message>
    <message>
        <source>%1 sivua (%2 × %3) ja yleiskuva</source>
        <translation>%1 sidor (%2 × %3) och en översikt</translation>
    </message>
    <message>
        <source>, %1 dpi</source>
        <translation>, %1 dpi</translation>
    </message>
    <message>
        <source>: kartta tulostuu sumeana, vain %1 dpi paperilla</source>
        <translation>: kartan skrivs ut suddig, bara %1 dpi på papperet</translation>
    </message>
    <message>
        <source>Anna tulosteen mittakaava: kartalla ei ole omaa mittakaavaa (sen tarkkuutta ei tiedetä)</source>
        <translation>Ange utskriftens skala: kartan har ingen egen skala (dess upplösning är inte känd)</translation>
    </message>
</context>
<context>
    <name>TScaleBarTexts</name>
    <message>
        <source>Tiedostoa &quot;%1&quot; ei voitu tallentaa: %2</source>
        <translation>Filen &quot;%1&quot; kunde inte sparas: %2</translation>
    </message>
    <message>
        <source>PDF-tiedostoa ei voitu aloittaa</source>
        <translation>PDF-filen kunde inte påbörjas</translation>
    </message>
    <message>
        <source>Mittakaava</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Tulosta todellisessa koossa (100 %), ei sivulle sovitettuna.</source>
        <translation>Skriv ut i verklig storlek (100 %), inte anpassad till sidan.</translation>
    </message>
    <message>
        <source>Mittaa viiva: sen pitää olla 100 mm.</source>
        <translation>Mät linjen: den ska vara 100 mm.</translation>
    </message>
    <message>
        <source>Viiva mitattiin %1 mm: kaikki on piirretty 100/%1 suurempana.</source>
        <translation>Linjen mättes till %1 mm: allt är ritat större, i 100/%1 av storleken.</translation>
    </message>
    <message>
        <source>Koordinaattiruutu</source>
        <translation>Koordinatruta</translation>
    </message>
    <message>
        <source>tiedoston päätteen pitää olla .pdf tai .svg</source>
        <translation>filen ska sluta på .pdf eller .svg</translation>
    </message>
    <message>
        <source>Viiva mitattiin %1 mm: kaikki on piirretty 100/%1 pienempänä.</source>
        <translation>Linjen mättes till %1 mm: allt är ritat mindre, i 100/%1 av storleken.</translation>
    </message>
    <message>
        <source>Koordinaattiruutu %1 ei mahdu paperille %2</source>
        <translation>Koordinatrutan %1 ryms inte på papperet %2</translation>
    </message>
    <message>
        <source>Arkki ei mahdu paperille %1 piirrettynä 100/%2-kertaisena</source>
        <translation>Arket ryms inte på papperet %1 ritat i 100/%2 av storleken</translation>
    </message>
    <message>
        <source>valitse pienempi ruutu</source>
        <translation>välj en mindre ruta</translation>
    </message>
    <message>
        <source>valitse paperiksi %1</source>
        <translation>välj papperet %1</translation>
    </message>
    <message>
        <source>arkin voi tehdä mittakaavassa %1 tai pienemmässä</source>
        <translation>ett ark kan göras i skalan %1 eller mindre</translation>
    </message>
    <message>
        <source>mittaa tarkistusviiva uudelleen</source>
        <translation>mät kontrollinjen igen</translation>
    </message>
</context>
<context>
    <name>ToolProblem</name>
    <message>
        <source>Mittakaava ei ole positiivinen</source>
        <translation>Skalan är inte positiv</translation>
    </message>
    <message>
        <source>Tuntematon yksikkö</source>
        <translation>Okänd enhet</translation>
    </message>
    <message>
        <source>Tuntematon yksikkö: %1</source>
        <translation>Okänd enhet: %1</translation>
    </message>
    <message>
        <source>Tulos on lukualueen ulkopuolella</source>
        <translation>Resultatet ligger utanför talområdet</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei tallennettu: se ei ole tavallinen tiedosto</source>
        <translation>%1 sparades inte: det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi luoda: %2</source>
        <translation>Det går inte att skapa %1: %2</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu kirjoittaa: %2; vanha tiedosto on ennallaan</source>
        <translation>Det gick inte att skriva %1: %2; den gamla filen är oförändrad</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voitu korvata: %2; vanha tiedosto on ennallaan</source>
        <translation>Det gick inte att ersätta %1: %2; den gamla filen är oförändrad</translation>
    </message>
</context>
</TS>
