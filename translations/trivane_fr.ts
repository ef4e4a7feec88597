<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChartDescription</name>
    <message>
        <source>Up and Down read the next row, Page Up and Page Down the next date label, Home and End the first and last row; Enter calculates again.</source>
        <translation>Les flèches Haut et Bas lisent la ligne suivante, Page précédente et Page suivante l’étiquette de date suivante, Début et Fin la première et la dernière ligne&#xa0;; Entrée recalcule.</translation>
    </message>
    <message>
        <source>Drawn from %1 to %2.</source>
        <translation>Tracé du %1 au %2.</translation>
    </message>
    <message>
        <source>The physical (red), emotional (green) and cognitive (blue) cycles, from the start date at the top to the end date at the bottom; left is -100, the black centre line 0, right 100.</source>
        <translation>Les cycles physique (rouge), émotionnel (vert) et intellectuel (bleu), de la date de début en haut à la date de fin en bas&#xa0;; à gauche -100, sur la ligne centrale noire 0, à droite 100.</translation>
    </message>
    <message>
        <source>A dashed line marks today, %1; T reads its row.</source>
        <translation>Une ligne en tirets marque aujourd’hui, le %1&#xa0;; T lit sa ligne.</translation>
    </message>
    <message>
        <source>Drawn for %1.</source>
        <translation>Tracé pour %1.</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The chart could not be drawn in this format.</source>
        <translation>Le graphique n’a pas pu être dessiné dans ce format.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of formats</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>CSV table of the days</source>
        <translation>Tableau CSV des jours</translation>
    </message>
    <message>
        <source>WAV sound of the chart</source>
        <translation>Son WAV du graphique</translation>
    </message>
    <message>
        <source>iCalendar of the days that matter</source>
        <translation>iCalendar des jours qui comptent</translation>
    </message>
</context>
<context>
    <name>ChartFileName</name>
    <message>
        <source>cycles-%1-to-%2</source>
        <extracomment>A file name for a chart: %1 and %2 are its first and last days as 2027-01-01. Keep it short, with no slash or backslash.</extracomment>
        <translation>cycles-%1-au-%2</translation>
    </message>
</context>
<context>
    <name>ChartMarks</name>
    <message>
        <source>Today</source>
        <comment>the caption of the dashed line on today&apos;s row</comment>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Cycles from %1 to %2</source>
        <translation>Cycles du %1 au %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a date of birth, then the person born then</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cycles of %3 from %1 to %2</source>
        <comment>%3 is the person the chart is drawn for</comment>
        <translation>Cycles de %3 du %1 au %2</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>Date</source>
        <comment>a column&apos;s header</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>A table of the days or a calendar covers at most %1 years (%2 days); this chart covers %3 days.</source>
        <comment>%1 the number of years, %2 and %3 numbers of days</comment>
        <translation>Un tableau des jours ou un calendrier couvre au plus %1 ans (%2 jours) ; ce graphique couvre %3 jours.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The date of birth.</source>
        <translation>La date de naissance.</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>DATE</translation>
    </message>
    <message>
        <source>The first day of the chart.</source>
        <translation>Le premier jour du graphique.</translation>
    </message>
    <message>
        <source>The last day of the chart.</source>
        <translation>Le dernier jour du graphique.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Charts the physical, emotional and cognitive cycles counted from a date of birth. Dates are read as the window&apos;s boxes read them: in the order of your locale, or as 1960-03-15.</source>
        <translation>Trace les cycles physique, émotionnel et intellectuel comptés depuis une date de naissance. Les dates se lisent comme dans les champs de la fenêtre : dans l’ordre de vos paramètres régionaux, ou sous la forme 1960-03-15.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option of the command line, then what is wrong with it</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>a date is needed.</source>
        <translation>il faut une date.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <comment>a file&apos;s name, then the reason</comment>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>The kind of file, where its name gives none: %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>Le type de fichier, quand son nom n’en indique aucun : %1.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, without the dates and the legend laid out around it; more rows show a long span in more detail. As in the window unless given.</source>
        <translation>La taille du graphique en pixels, sans les dates ni la légende disposées autour ; plus de lignes montrent une longue période plus en détail. Sinon, comme dans la fenêtre.</translation>
    </message>
    <message>
        <source>WIDTHxHEIGHT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>LARGEURxHAUTEUR</translation>
    </message>
    <message>
        <source>Device pixels to a pixel in a PNG image, as on a screen of that scale; 1 unless given.</source>
        <translation>Pixels de l’appareil par pixel dans une image PNG, comme sur un écran à cette échelle ; 1 sinon.</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FACTEUR</translation>
    </message>
    <message>
        <source>There is no display to open the window on; --output writes the chart to a file without one.</source>
        <translation>Aucun affichage où ouvrir la fenêtre ; --output écrit le graphique dans un fichier sans affichage.</translation>
    </message>
    <message>
        <source>this is none of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>ce n’est aucun de %1.</translation>
    </message>
    <message>
        <source>give a width and a height from %1 to %2 pixels, such as %3.</source>
        <translation>indiquez une largeur et une hauteur de %1 à %2 pixels, par exemple %3.</translation>
    </message>
    <message>
        <source>give a factor from %1 to %2, such as %3.</source>
        <translation>indiquez un facteur de %1 à %2, par exemple %3.</translation>
    </message>
    <message>
        <source>the chart would be more than %1 pixels on a side.</source>
        <translation>le graphique dépasserait %1 pixels de côté.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: every value follows its option, as --output %1.</source>
        <translation>Argument inattendu « %1 » : chaque valeur suit son option, comme --output %1.</translation>
    </message>
    <message>
        <source>the name of a file is needed.</source>
        <translation>un nom de fichier est nécessaire.</translation>
    </message>
    <message>
        <source>standard output needs --format, one of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>la sortie standard nécessite --format, parmi %1.</translation>
    </message>
    <message>
        <source>the name&apos;s extension is none of %1, and no --format names one.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>l’extension du nom n’est aucune de %1, et aucun --format n’en indique une.</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>La sortie standard</translation>
    </message>
    <message>
        <source>Write the chart to FILE, or to standard output for -, and open no window: a PNG or SVG image, a PDF document, a CSV table of the days, a WAV sound of the chart or an iCalendar of the days that matter, by the name&apos;s extension or --format.</source>
        <translation>Écrit le graphique dans FICHIER, ou sur la sortie standard pour -, sans ouvrir de fenêtre&#xa0;: une image PNG ou SVG, un document PDF, un tableau CSV des jours, un son WAV du graphique ou un iCalendar des jours qui comptent, selon l’extension du nom ou --format.</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>give --birth or --person, not both.</source>
        <translation>indiquez --birth ou --person, pas les deux.</translation>
    </message>
    <message>
        <source>the name of a person is needed.</source>
        <translation>le nom d’une personne est nécessaire.</translation>
    </message>
    <message>
        <source>no person named %1 is kept.</source>
        <translation>aucune personne nommée %1 n’est gardée.</translation>
    </message>
    <message>
        <source>The date of birth of a person kept from the window&apos;s chart menu or by --keep, by name, in place of --birth; the chart&apos;s pictures name the person.</source>
        <translation>La date de naissance d’une personne gardée depuis le menu du graphique de la fenêtre ou par --keep, par son nom, à la place de --birth ; les images du graphique nomment la personne.</translation>
    </message>
    <message>
        <source>Keep a person under NAME with the date of birth --birth gives, as the window&apos;s chart menu keeps one, in place of anybody of that name; nothing is drawn.</source>
        <translation>Garde une personne sous le nom NOM avec la date de naissance que donne --birth, comme le fait le menu du graphique de la fenêtre, à la place de toute personne de ce nom ; rien n’est dessiné.</translation>
    </message>
    <message>
        <source>Forget the person kept under NAME.</source>
        <translation>Oublie la personne gardée sous le nom NOM.</translation>
    </message>
    <message>
        <source>List the people kept, one a line: the name, a tab and the date of birth in ISO 8601.</source>
        <translation>Liste les personnes gardées, une par ligne : le nom, une tabulation et la date de naissance en ISO 8601.</translation>
    </message>
    <message>
        <source>this cannot be given with %1.</source>
        <comment>%1 is another option</comment>
        <translation>ceci ne peut pas être indiqué avec %1.</translation>
    </message>
    <message>
        <source>The system names no folder to keep people in.</source>
        <translation>Le système n’indique aucun dossier où garder des personnes.</translation>
    </message>
    <message>
        <source>A table or a calendar covers at most %1 years from --start.</source>
        <translation>Un tableau ou un calendrier couvre au plus %1 ans à partir de --start.</translation>
    </message>
</context>
<context>
    <name>CycleNames</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Cognitive</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>physical high</source>
        <translation>sommet physique</translation>
    </message>
    <message>
        <source>physical low</source>
        <translation>creux physique</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>jour critique physique</translation>
    </message>
    <message>
        <source>emotional high</source>
        <translation>sommet émotionnel</translation>
    </message>
    <message>
        <source>emotional low</source>
        <translation>creux émotionnel</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>jour critique émotionnel</translation>
    </message>
    <message>
        <source>cognitive high</source>
        <translation>sommet intellectuel</translation>
    </message>
    <message>
        <source>cognitive low</source>
        <translation>creux intellectuel</translation>
    </message>
    <message>
        <source>cognitive critical day</source>
        <translation>jour critique intellectuel</translation>
    </message>
</context>
<context>
    <name>DatePrompts</name>
    <message>
        <source>dd</source>
        <comment>the day in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>jj</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>the month in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>yy</source>
        <comment>the year in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>aa</translation>
    </message>
    <message>
        <source>day</source>
        <comment>as in: Type month/day/year</comment>
        <translation>jour</translation>
    </message>
    <message>
        <source>month</source>
        <comment>as in: Type month/day/year</comment>
        <translation>mois</translation>
    </message>
    <message>
        <source>year</source>
        <comment>as in: Type month/day/year</comment>
        <translation>année</translation>
    </message>
    <message>
        <source>Not a date. Type %1, such as %2.</source>
        <comment>%1 is the order of the parts, as month/day/year; %2 an example date</comment>
        <translation>Ce n’est pas une date. Saisissez %1, par exemple %2.</translation>
    </message>
    <message>
        <source>This is before the date of birth, %1.</source>
        <comment>%1 is the date of birth as it was read</comment>
        <translation>Cette date précède la date de naissance, %1.</translation>
    </message>
    <message>
        <source>This is before the start date, %1.</source>
        <comment>%1 is the start date as it was read</comment>
        <translation>Cette date précède la date de début, %1.</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ExportModule</name>
    <message>
        <source>Print Chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>What reads this named pipe or device stopped taking the bytes.</source>
        <translation>Ce qui lit ce tube nommé ou ce périphérique a cessé de prendre les données.</translation>
    </message>
    <message>
        <source>Nothing is reading this named pipe.</source>
        <translation>Rien ne lit ce tube nommé.</translation>
    </message>
</context>
<context>
    <name>KeptPeople</name>
    <message>
        <source>%1 people are kept, as many as can be; forget one to keep another.</source>
        <translation>%1 personnes sont gardées, le maximum possible ; oubliez-en une pour en garder une autre.</translation>
    </message>
    <message>
        <source>The people could not be kept in %1: %2</source>
        <translation>Les personnes n’ont pas pu être gardées dans %1 : %2</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters that shows at least one letter or sign, with no line breaks, is needed to keep a person.</source>
        <translation>Pour garder une personne, il faut un nom de 1 à %1 caractères, sans saut de ligne, qui montre au moins une lettre ou un signe.</translation>
    </message>
    <message>
        <source>The people kept in %1 could not be read: %2</source>
        <translation>Les personnes gardées dans %1 n’ont pas pu être lues : %2</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 n’a pas de point d’entrée %2.</translation>
    </message>
    <message>
        <source>%1 belongs to another version.</source>
        <translation>%1 appartient à une autre version.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Chart date %1 of %2</source>
        <translation>Date du graphique %1 sur %2</translation>
    </message>
    <message>
        <source>The red curve with square markers: the 23-day physical cycle</source>
        <translation>La courbe rouge à repères carrés&#xa0;: le cycle physique de 23 jours</translation>
    </message>
    <message>
        <source>The green curve with triangle markers: the 28-day emotional cycle</source>
        <translation>La courbe verte à repères triangulaires&#xa0;: le cycle émotionnel de 28 jours</translation>
    </message>
    <message>
        <source>The blue curve with diamond markers: the 33-day cognitive cycle</source>
        <translation>La courbe bleue à repères en losange&#xa0;: le cycle intellectuel de 33 jours</translation>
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
        <translation>N et Maj+N vont au sommet, au creux ou au jour critique suivant et précédent de tout cycle ; Espace joue le graphique en son depuis la ligne lue et le met en pause, + et - changent sa vitesse.</translation>
    </message>
    <message>
        <source>highs %1, the first on %2</source>
        <translation>sommets %1, le premier le %2</translation>
    </message>
    <message>
        <source>no high</source>
        <translation>aucun sommet</translation>
    </message>
    <message>
        <source>lows %1, the first on %2</source>
        <translation>creux %1, le premier le %2</translation>
    </message>
    <message>
        <source>no low</source>
        <translation>aucun creux</translation>
    </message>
    <message>
        <source>critical days %1, the first on %2</source>
        <translation>jours critiques %1, le premier le %2</translation>
    </message>
    <message>
        <source>no critical day</source>
        <translation>aucun jour critique</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <comment>a cycle, then its highs, lows and critical days over the chart</comment>
        <translation>%1 : %2 ; %3 ; %4.</translation>
    </message>
    <message>
        <source>No sound: there is no sound output to play it through.</source>
        <translation>Pas de son : aucune sortie audio pour le jouer.</translation>
    </message>
    <message>
        <source>Sound speed %1 times</source>
        <translation>Vitesse du son %1 fois</translation>
    </message>
</context>
<context>
    <name>app::CopySavePrint</name>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>Could Not Save the Chart</source>
        <translation>Graphique non enregistré</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Le graphique n’a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Could Not Print the Chart</source>
        <translation>Graphique non imprimé</translation>
    </message>
    <message>
        <source>Printing is not available.</source>
        <translation>L’impression n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>app::Form1</name>
    <message>
        <source>: </source>
        <comment>between a cycle&apos;s name and its score in the status line, as in Physical: 57</comment>
        <translation>&#xa0;: </translation>
    </message>
    <message>
        <source>The dates could not be kept in %1: %2</source>
        <translation>Impossible de conserver les dates dans %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Forget These Dates</source>
        <translation>&amp;Oublier ces dates</translation>
    </message>
    <message>
        <source>The dates could not be forgotten in %1: %2</source>
        <translation>Les dates n’ont pas pu être oubliées dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>app::PersonChooser</name>
    <message>
        <source>&amp;Keep This Person…</source>
        <translation>&amp;Garder cette personne…</translation>
    </message>
    <message>
        <source>Forget &amp;This Person</source>
        <translation>Oublier cette &amp;personne</translation>
    </message>
    <message>
        <source>No people are kept yet: draw a chart and choose Keep This Person in its menu.</source>
        <translation>Aucune personne n’est encore gardée : tracez un graphique et choisissez « Garder cette personne » dans son menu.</translation>
    </message>
    <message>
        <source>People kept</source>
        <translation>Personnes gardées</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <comment>a kept person in the birth box&apos;s list: the name, then the date</comment>
        <translation>%1, né le %2</translation>
    </message>
    <message>
        <source>The date of birth of %1</source>
        <translation>La date de naissance de %1</translation>
    </message>
    <message>
        <source>Keep This Person</source>
        <translation>Garder cette personne</translation>
    </message>
    <message>
        <source>The name of the person born on %1:</source>
        <translation>Le nom de la personne née le %1 :</translation>
    </message>
    <message>
        <source>%1 is kept already, born on %2.</source>
        <translation>%1 est déjà gardé, né le %2.</translation>
    </message>
    <message>
        <source>%1 is kept with the date of birth %2. Replace it with %3?</source>
        <translation>%1 est gardé avec la date de naissance %2. La remplacer par %3 ?</translation>
    </message>
    <message>
        <source>%1 is kept, born on %2.</source>
        <translation>%1 est gardé, né le %2.</translation>
    </message>
    <message>
        <source>%1 is forgotten.</source>
        <translation>%1 est oublié.</translation>
    </message>
</context>
<context>
    <name>app::SettingsFile</name>
    <message>
        <source>Something other than a file is there.</source>
        <translation>Autre chose qu’un fichier se trouve à cet endroit.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB, more than any of ours.</source>
        <translation>Le fichier dépasse %1 Kio, plus qu’aucun des nôtres.</translation>
    </message>
</context>
<context>
    <name>toolkit::ChartArea</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a chart row&apos;s readout, then what happens there</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
</TS>
