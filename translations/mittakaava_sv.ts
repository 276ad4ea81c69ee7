<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="fi_FI">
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
        <translation>Användning: mittakaava [flaggor]
Omvandlare för kartans skala: avstånd på kartan och i naturen i en given skala.

Flaggor:
  -h, --help     visa den här hjälpen och avsluta
  -v, --version  visa programmets version och avsluta

Även Qt:s egna flaggor fungerar, till exempel -platform, -style och -display.
</translation>
    </message>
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
        <source>Tuntematon yksikkö</source>
        <translation>Okänd enhet</translation>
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
        <source>Mittakaava on lukualueen ulkopuolella</source>
        <translation>Skalan ligger utanför talområdet</translation>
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
    <name>TEditDouble</name>
    <message>
        <source>Ei laskettu</source>
        <translation>Inte beräknad</translation>
    </message>
    <message>
        <source>Ei luettavissa; käytössä %1</source>
        <translation>Kan inte läsas; gäller %1</translation>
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
        <source>Tuntematon yksikkö</source>
        <translation>Okänd enhet</translation>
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
        <source>Mittakaava ei ole positiivinen</source>
        <translation>Skalan är inte positiv</translation>
    </message>
    <message>
        <source>Pinta-ala on lukualueen ulkopuolella</source>
        <translation>Arealen ligger utanför talområdet</translation>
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
</context>
</TS>
