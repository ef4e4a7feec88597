<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartDescription</name>
    <message>
        <source>Up and Down read the next row, Page Up and Page Down the next date label, Home and End the first and last row; Enter calculates again.</source>
        <translation>Pfeil nach oben und nach unten lesen die nächste Zeile, Bild auf und Bild ab die nächste Datumsmarke, Pos1 und Ende die erste und die letzte Zeile; die Eingabetaste berechnet neu.</translation>
    </message>
    <message>
        <source>Drawn from %1 to %2.</source>
        <translation>Gezeichnet vom %1 bis %2.</translation>
    </message>
    <message>
        <source>The physical (red), emotional (green) and cognitive (blue) cycles, from the start date at the top to the end date at the bottom; left is -100, the black centre line 0, right 100.</source>
        <translation>Der körperliche (rot), seelische (grün) und geistige (blau) Zyklus, vom Startdatum oben bis zum Enddatum unten; links ist -100, die schwarze Mittellinie 0, rechts 100.</translation>
    </message>
    <message>
        <source>A dashed line marks today, %1; T reads its row.</source>
        <translation>Eine gestrichelte Linie markiert heute, den %1; T liest ihre Zeile.</translation>
    </message>
    <message>
        <source>Drawn for %1.</source>
        <translation>Gezeichnet für %1.</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The chart could not be drawn in this format.</source>
        <translation>Das Diagramm konnte in diesem Format nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of formats</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>CSV table of the days</source>
        <translation>CSV-Tabelle der Tage</translation>
    </message>
    <message>
        <source>WAV sound of the chart</source>
        <translation>WAV-Klang des Diagramms</translation>
    </message>
    <message>
        <source>iCalendar of the days that matter</source>
        <translation>iCalendar der wichtigen Tage</translation>
    </message>
</context>
<context>
    <name>ChartFileName</name>
    <message>
        <source>cycles-%1-to-%2</source>
        <extracomment>A file name for a chart: %1 and %2 are its first and last days as 2027-01-01. Keep it short, with no slash or backslash.</extracomment>
        <translation>zyklen-%1-bis-%2</translation>
    </message>
</context>
<context>
    <name>ChartMarks</name>
    <message>
        <source>Today</source>
        <comment>the caption of the dashed line on today&apos;s row</comment>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Cycles from %1 to %2</source>
        <translation>Zyklen vom %1 bis %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a date of birth, then the person born then</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cycles of %3 from %1 to %2</source>
        <comment>%3 is the person the chart is drawn for</comment>
        <translation>Zyklen von %3 vom %1 bis %2</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>Date</source>
        <comment>a column&apos;s header</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>A table of the days or a calendar covers at most %1 years (%2 days); this chart covers %3 days.</source>
        <comment>%1 the number of years, %2 and %3 numbers of days</comment>
        <translation>Eine Tabelle der Tage oder ein Kalender umfasst höchstens %1 Jahre (%2 Tage); dieses Diagramm umfasst %3 Tage.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The date of birth.</source>
        <translation>Das Geburtsdatum.</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>The first day of the chart.</source>
        <translation>Der erste Tag des Diagramms.</translation>
    </message>
    <message>
        <source>The last day of the chart.</source>
        <translation>Der letzte Tag des Diagramms.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Charts the physical, emotional and cognitive cycles counted from a date of birth. Dates are read as the window&apos;s boxes read them: in the order of your locale, or as 1960-03-15.</source>
        <translation>Zeichnet den körperlichen, emotionalen und geistigen Zyklus ab einem Geburtsdatum. Daten werden wie in den Feldern des Fensters gelesen: in der Reihenfolge Ihres Gebietsschemas oder als 1960-03-15.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option of the command line, then what is wrong with it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a date is needed.</source>
        <translation>Ein Datum wird benötigt.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <comment>a file&apos;s name, then the reason</comment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The kind of file, where its name gives none: %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>Die Art der Datei, wo ihr Name keine angibt: %1.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, without the dates and the legend laid out around it; more rows show a long span in more detail. As in the window unless given.</source>
        <translation>Die Größe des Diagramms in Pixeln, ohne die Daten und die Legende darum herum; mehr Zeilen zeigen einen langen Zeitraum genauer. Ohne Angabe wie im Fenster.</translation>
    </message>
    <message>
        <source>WIDTHxHEIGHT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>BREITExHÖHE</translation>
    </message>
    <message>
        <source>Device pixels to a pixel in a PNG image, as on a screen of that scale; 1 unless given.</source>
        <translation>Gerätepixel je Pixel in einem PNG-Bild, wie auf einem Bildschirm dieser Skalierung; ohne Angabe 1.</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FAKTOR</translation>
    </message>
    <message>
        <source>There is no display to open the window on; --output writes the chart to a file without one.</source>
        <translation>Es gibt keinen Bildschirm, auf dem sich das Fenster öffnen ließe; --output schreibt das Diagramm auch ohne einen in eine Datei.</translation>
    </message>
    <message>
        <source>this is none of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>Das ist keines von %1.</translation>
    </message>
    <message>
        <source>give a width and a height from %1 to %2 pixels, such as %3.</source>
        <translation>Geben Sie Breite und Höhe von %1 bis %2 Pixeln an, etwa %3.</translation>
    </message>
    <message>
        <source>give a factor from %1 to %2, such as %3.</source>
        <translation>Geben Sie einen Faktor von %1 bis %2 an, etwa %3.</translation>
    </message>
    <message>
        <source>the chart would be more than %1 pixels on a side.</source>
        <translation>Das Diagramm wäre auf einer Seite größer als %1 Pixel.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: every value follows its option, as --output %1.</source>
        <translation>Unerwartetes Argument „%1“: Jeder Wert folgt seiner Option, etwa --output %1.</translation>
    </message>
    <message>
        <source>the name of a file is needed.</source>
        <translation>Ein Dateiname wird benötigt.</translation>
    </message>
    <message>
        <source>standard output needs --format, one of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>Die Standardausgabe braucht --format, eines von %1.</translation>
    </message>
    <message>
        <source>the name&apos;s extension is none of %1, and no --format names one.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>Die Endung des Namens ist keine von %1, und kein --format nennt eine.</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Die Standardausgabe</translation>
    </message>
    <message>
        <source>Write the chart to FILE, or to standard output for -, and open no window: a PNG or SVG image, a PDF document, a CSV table of the days, a WAV sound of the chart or an iCalendar of the days that matter, by the name&apos;s extension or --format.</source>
        <translation>Schreibt das Diagramm in DATEI, oder für - auf die Standardausgabe, und öffnet kein Fenster: ein PNG- oder SVG-Bild, ein PDF-Dokument, eine CSV-Tabelle der Tage, ein WAV-Klang des Diagramms oder ein iCalendar der wichtigen Tage, je nach Endung des Namens oder --format.</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>give --birth or --person, not both.</source>
        <translation>geben Sie --birth oder --person an, nicht beide.</translation>
    </message>
    <message>
        <source>the name of a person is needed.</source>
        <translation>der Name einer Person wird benötigt.</translation>
    </message>
    <message>
        <source>no person named %1 is kept.</source>
        <translation>es ist keine Person namens %1 gemerkt.</translation>
    </message>
    <message>
        <source>The date of birth of a person kept from the window&apos;s chart menu or by --keep, by name, in place of --birth; the chart&apos;s pictures name the person.</source>
        <translation>Das Geburtsdatum einer über das Diagrammmenü des Fensters oder mit --keep gemerkten Person, nach ihrem Namen, anstelle von --birth; die Bilder des Diagramms nennen die Person.</translation>
    </message>
    <message>
        <source>Keep a person under NAME with the date of birth --birth gives, as the window&apos;s chart menu keeps one, in place of anybody of that name; nothing is drawn.</source>
        <translation>Merkt sich eine Person unter NAME mit dem Geburtsdatum, das --birth angibt, wie es das Diagrammmenü des Fensters tut, anstelle einer Person gleichen Namens; es wird nichts gezeichnet.</translation>
    </message>
    <message>
        <source>Forget the person kept under NAME.</source>
        <translation>Vergisst die unter NAME gemerkte Person.</translation>
    </message>
    <message>
        <source>List the people kept, one a line: the name, a tab and the date of birth in ISO 8601.</source>
        <translation>Listet die gemerkten Personen auf, eine pro Zeile: der Name, ein Tabulator und das Geburtsdatum nach ISO 8601.</translation>
    </message>
    <message>
        <source>this cannot be given with %1.</source>
        <comment>%1 is another option</comment>
        <translation>das kann nicht zusammen mit %1 angegeben werden.</translation>
    </message>
    <message>
        <source>The system names no folder to keep people in.</source>
        <translation>Das System nennt keinen Ordner, in dem Personen gemerkt werden können.</translation>
    </message>
    <message>
        <source>A table or a calendar covers at most %1 years from --start.</source>
        <translation>Eine Tabelle oder ein Kalender umfasst höchstens %1 Jahre ab --start.</translation>
    </message>
</context>
<context>
    <name>CycleNames</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>Cognitive</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>physical high</source>
        <translation>körperliches Hoch</translation>
    </message>
    <message>
        <source>physical low</source>
        <translation>körperliches Tief</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>körperlich kritischer Tag</translation>
    </message>
    <message>
        <source>emotional high</source>
        <translation>seelisches Hoch</translation>
    </message>
    <message>
        <source>emotional low</source>
        <translation>seelisches Tief</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>seelisch kritischer Tag</translation>
    </message>
    <message>
        <source>cognitive high</source>
        <translation>geistiges Hoch</translation>
    </message>
    <message>
        <source>cognitive low</source>
        <translation>geistiges Tief</translation>
    </message>
    <message>
        <source>cognitive critical day</source>
        <translation>geistig kritischer Tag</translation>
    </message>
</context>
<context>
    <name>DatePrompts</name>
    <message>
        <source>dd</source>
        <comment>the day in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>TT</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>the month in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>MM</translation>
    </message>
    <message>
        <source>yy</source>
        <comment>the year in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>JJ</translation>
    </message>
    <message>
        <source>day</source>
        <comment>as in: Type month/day/year</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>month</source>
        <comment>as in: Type month/day/year</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>year</source>
        <comment>as in: Type month/day/year</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Not a date. Type %1, such as %2.</source>
        <comment>%1 is the order of the parts, as month/day/year; %2 an example date</comment>
        <translation>Kein Datum. Geben Sie %1 ein, etwa %2.</translation>
    </message>
    <message>
        <source>This is before the date of birth, %1.</source>
        <comment>%1 is the date of birth as it was read</comment>
        <translation>Das liegt vor dem Geburtsdatum, %1.</translation>
    </message>
    <message>
        <source>This is before the start date, %1.</source>
        <comment>%1 is the start date as it was read</comment>
        <translation>Das liegt vor dem Startdatum, %1.</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geboren am:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Enddatum:</translation>
    </message>
</context>
<context>
    <name>ExportModule</name>
    <message>
        <source>Print Chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>What reads this named pipe or device stopped taking the bytes.</source>
        <translation>Was diese benannte Pipe oder dieses Gerät liest, nimmt keine Daten mehr an.</translation>
    </message>
    <message>
        <source>Nothing is reading this named pipe.</source>
        <translation>Nichts liest aus dieser benannten Pipe.</translation>
    </message>
</context>
<context>
    <name>KeptPeople</name>
    <message>
        <source>%1 people are kept, as many as can be; forget one to keep another.</source>
        <translation>%1 Personen sind gemerkt, so viele wie möglich; vergessen Sie eine, um eine andere zu merken.</translation>
    </message>
    <message>
        <source>The people could not be kept in %1: %2</source>
        <translation>Die Personen konnten nicht in %1 gemerkt werden: %2</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters that shows at least one letter or sign, with no line breaks, is needed to keep a person.</source>
        <translation>Um eine Person zu merken, wird ein Name mit 1 bis %1 Zeichen ohne Zeilenumbruch benötigt, der mindestens einen Buchstaben oder ein Zeichen zeigt.</translation>
    </message>
    <message>
        <source>The people kept in %1 could not be read: %2</source>
        <translation>Die in %1 gemerkten Personen konnten nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 hat keinen Einsprungpunkt %2.</translation>
    </message>
    <message>
        <source>%1 belongs to another version.</source>
        <translation>%1 gehört zu einer anderen Version.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Chart date %1 of %2</source>
        <translation>Diagrammdatum %1 von %2</translation>
    </message>
    <message>
        <source>The red curve with square markers: the 23-day physical cycle</source>
        <translation>Die rote Kurve mit quadratischen Markierungen: der körperliche Zyklus von 23 Tagen</translation>
    </message>
    <message>
        <source>The green curve with triangle markers: the 28-day emotional cycle</source>
        <translation>Die grüne Kurve mit dreieckigen Markierungen: der seelische Zyklus von 28 Tagen</translation>
    </message>
    <message>
        <source>The blue curve with diamond markers: the 33-day cognitive cycle</source>
        <translation>Die blaue Kurve mit rautenförmigen Markierungen: der geistige Zyklus von 33 Tagen</translation>
    </message>
</context>
<context>
    <name>app::ChartListening</name>
    <message>
        <source>, </source>
        <comment>between two things that happen on one chart row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>N and Shift+N go to the next and the previous high, low or critical day of any cycle; Space plays the chart as sound from the readout row and pauses it, + and - change its speed.</source>
        <translation>N und Umschalt+N gehen zum nächsten und vorigen Hoch, Tief oder kritischen Tag eines Zyklus; die Leertaste spielt das Diagramm ab der Anzeigezeile als Klang und hält es an, + und - ändern das Tempo.</translation>
    </message>
    <message>
        <source>highs %1, the first on %2</source>
        <translation>Hochs %1, das erste am %2</translation>
    </message>
    <message>
        <source>no high</source>
        <translation>kein Hoch</translation>
    </message>
    <message>
        <source>lows %1, the first on %2</source>
        <translation>Tiefs %1, das erste am %2</translation>
    </message>
    <message>
        <source>no low</source>
        <translation>kein Tief</translation>
    </message>
    <message>
        <source>critical days %1, the first on %2</source>
        <translation>kritische Tage %1, der erste am %2</translation>
    </message>
    <message>
        <source>no critical day</source>
        <translation>kein kritischer Tag</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <comment>a cycle, then its highs, lows and critical days over the chart</comment>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>No sound: there is no sound output to play it through.</source>
        <translation>Kein Klang: Es gibt keine Tonausgabe, über die er spielen könnte.</translation>
    </message>
    <message>
        <source>Sound speed %1 times</source>
        <translation>Klangtempo %1-fach</translation>
    </message>
</context>
<context>
    <name>app::CopySavePrint</name>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>Could Not Save the Chart</source>
        <translation>Diagramm nicht gespeichert</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Could Not Print the Chart</source>
        <translation>Diagramm nicht gedruckt</translation>
    </message>
    <message>
        <source>Printing is not available.</source>
        <translation>Drucken ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>app::Form1</name>
    <message>
        <source>: </source>
        <comment>between a cycle&apos;s name and its score in the status line, as in Physical: 57</comment>
        <translation>: </translation>
    </message>
    <message>
        <source>The dates could not be kept in %1: %2</source>
        <translation>Die Daten konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&amp;Forget These Dates</source>
        <translation>Diese Daten &amp;vergessen</translation>
    </message>
    <message>
        <source>The dates could not be forgotten in %1: %2</source>
        <translation>Die Daten konnten in %1 nicht vergessen werden: %2</translation>
    </message>
</context>
<context>
    <name>app::PersonChooser</name>
    <message>
        <source>&amp;Keep This Person…</source>
        <translation>Diese Person &amp;merken…</translation>
    </message>
    <message>
        <source>Forget &amp;This Person</source>
        <translation>Diese &amp;Person vergessen</translation>
    </message>
    <message>
        <source>No people are kept yet: draw a chart and choose Keep This Person in its menu.</source>
        <translation>Noch keine Personen gemerkt: Zeichnen Sie ein Diagramm und wählen Sie in seinem Menü „Diese Person merken“.</translation>
    </message>
    <message>
        <source>People kept</source>
        <translation>Gemerkte Personen</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <comment>a kept person in the birth box&apos;s list: the name, then the date</comment>
        <translation>%1, geboren am %2</translation>
    </message>
    <message>
        <source>The date of birth of %1</source>
        <translation>Das Geburtsdatum von %1</translation>
    </message>
    <message>
        <source>Keep This Person</source>
        <translation>Diese Person merken</translation>
    </message>
    <message>
        <source>The name of the person born on %1:</source>
        <translation>Der Name der am %1 geborenen Person:</translation>
    </message>
    <message>
        <source>%1 is kept already, born on %2.</source>
        <translation>%1 ist bereits gemerkt, geboren am %2.</translation>
    </message>
    <message>
        <source>%1 is kept with the date of birth %2. Replace it with %3?</source>
        <translation>%1 ist mit dem Geburtsdatum %2 gemerkt. Durch %3 ersetzen?</translation>
    </message>
    <message>
        <source>%1 is kept, born on %2.</source>
        <translation>%1 ist gemerkt, geboren am %2.</translation>
    </message>
    <message>
        <source>%1 is forgotten.</source>
        <translation>%1 ist vergessen.</translation>
    </message>
</context>
<context>
    <name>app::SettingsFile</name>
    <message>
        <source>Something other than a file is there.</source>
        <translation>Dort steht etwas anderes als eine Datei.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB, more than any of ours.</source>
        <translation>Die Datei ist größer als %1 KiB, größer als jede von uns.</translation>
    </message>
</context>
<context>
    <name>toolkit::ChartArea</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a chart row&apos;s readout, then what happens there</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
</TS>
