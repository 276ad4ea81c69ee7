<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fi_FI">
<context>
    <name>CommandLine</name>
    <message>
        <source>Käyttö: mittakaava [valitsimet]
Kartan mittakaavan muunnin: etäisyys kartalla ja luonnossa annetussa mittakaavassa.

Valitsimet:
  -h, --help     näyttää tämän ohjeen ja lopettaa
  -v, --version  näyttää ohjelman version ja lopettaa

Myös Qt:n omat valitsimet toimivat, esimerkiksi -platform, -style ja -display.
</source>
        <translation>Usage: mittakaava [options]
Map scale converter: a distance on the map and on the ground at a given scale.

Options:
  -h, --help     show this help and exit
  -v, --version  show the program&apos;s version and exit

Qt&apos;s own options work too, for example -platform, -style and -display.
</translation>
    </message>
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
        <translation>O&amp;n the ground</translation>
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
        <translation>On the ground, unit</translation>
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
        <translation>O&amp;n the ground</translation>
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
        <translation>On the ground, unit</translation>
    </message>
    <message>
        <source>Tuntematon yksikkö</source>
        <translation>Unknown unit</translation>
    </message>
    <message>
        <source>Matka kartalla on 0</source>
        <translation>The distance on the map is 0</translation>
    </message>
    <message>
        <source>Matka luonnossa on 0</source>
        <translation>The distance on the ground is 0</translation>
    </message>
    <message>
        <source>Matkojen etumerkit eroavat</source>
        <translation>The distances have different signs</translation>
    </message>
    <message>
        <source>Mittakaava on lukualueen ulkopuolella</source>
        <translation>The scale is out of range</translation>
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
    <name>TEditDouble</name>
    <message>
        <source>Ei laskettu</source>
        <translation>Not computed</translation>
    </message>
    <message>
        <source>Ei luettavissa; käytössä %1</source>
        <translation>Not readable; in use: %1</translation>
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
        <translation>In &amp;nature:</translation>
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
        <source>Tuntematon yksikkö</source>
        <translation>Unknown unit</translation>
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
        <source>Mittakaava ei ole positiivinen</source>
        <translation>The scale is not positive</translation>
    </message>
    <message>
        <source>Pinta-ala on lukualueen ulkopuolella</source>
        <translation>The area is out of range</translation>
    </message>
</context>
<context>
    <name>TFormMuunnos</name>
    <message>
        <source>Mittakaava %1

Kartan mittakaavan muunnin: etäisyys kartalla ja luonnossa annetussa mittakaavassa.</source>
        <translation>Mittakaava %1

Map scale converter: a distance on the map and on the ground at a given scale.</translation>
    </message>
    <message>
        <source>Kartalla %1, luonnossa %2</source>
        <translation>On the map %1, on the ground %2</translation>
    </message>
    <message>
        <source>Luonnossa %1</source>
        <translation>On the ground %1</translation>
    </message>
    <message>
        <source>Kartalla %1</source>
        <translation>On the map %1</translation>
    </message>
</context>
</TS>
