<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChartDescription</name>
    <message>
        <source>Up and Down read the next row, Page Up and Page Down the next date label, Home and End the first and last row; Enter calculates again.</source>
        <translation>Arriba y Abajo leen la fila siguiente, Re Pág y Av Pág la etiqueta de fecha siguiente, Inicio y Fin la primera y la última fila; Intro vuelve a calcular.</translation>
    </message>
    <message>
        <source>Drawn from %1 to %2.</source>
        <translation>Dibujado del %1 al %2.</translation>
    </message>
    <message>
        <source>The physical (red), emotional (green) and cognitive (blue) cycles, from the start date at the top to the end date at the bottom; left is -100, the black centre line 0, right 100.</source>
        <translation>Los ciclos físico (rojo), emocional (verde) e intelectual (azul), desde la fecha de inicio arriba hasta la fecha final abajo; a la izquierda -100, en la línea central negra 0, a la derecha 100.</translation>
    </message>
    <message>
        <source>A dashed line marks today, %1; T reads its row.</source>
        <translation>Una línea discontinua marca hoy, %1; T lee su fila.</translation>
    </message>
    <message>
        <source>Drawn for %1.</source>
        <translation>Dibujado para %1.</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The chart could not be drawn in this format.</source>
        <translation>No se pudo dibujar el gráfico en este formato.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of formats</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>CSV table of the days</source>
        <translation>Tabla CSV de los días</translation>
    </message>
    <message>
        <source>WAV sound of the chart</source>
        <translation>Sonido WAV del gráfico</translation>
    </message>
    <message>
        <source>iCalendar of the days that matter</source>
        <translation>iCalendar de los días importantes</translation>
    </message>
</context>
<context>
    <name>ChartFileName</name>
    <message>
        <source>cycles-%1-to-%2</source>
        <extracomment>A file name for a chart: %1 and %2 are its first and last days as 2027-01-01. Keep it short, with no slash or backslash.</extracomment>
        <translation>ciclos-%1-a-%2</translation>
    </message>
</context>
<context>
    <name>ChartMarks</name>
    <message>
        <source>Today</source>
        <comment>the caption of the dashed line on today&apos;s row</comment>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Cycles from %1 to %2</source>
        <translation>Ciclos del %1 al %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a date of birth, then the person born then</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cycles of %3 from %1 to %2</source>
        <comment>%3 is the person the chart is drawn for</comment>
        <translation>Ciclos de %3 del %1 al %2</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>Date</source>
        <comment>a column&apos;s header</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>A table of the days or a calendar covers at most %1 years (%2 days); this chart covers %3 days.</source>
        <comment>%1 the number of years, %2 and %3 numbers of days</comment>
        <translation>Una tabla de los días o un calendario abarca como máximo %1 años (%2 días); este gráfico abarca %3 días.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The date of birth.</source>
        <translation>La fecha de nacimiento.</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>The first day of the chart.</source>
        <translation>El primer día del gráfico.</translation>
    </message>
    <message>
        <source>The last day of the chart.</source>
        <translation>El último día del gráfico.</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Charts the physical, emotional and cognitive cycles counted from a date of birth. Dates are read as the window&apos;s boxes read them: in the order of your locale, or as 1960-03-15.</source>
        <translation>Dibuja los ciclos físico, emocional e intelectual contados desde una fecha de nacimiento. Las fechas se leen como en las casillas de la ventana: en el orden de su configuración regional, o como 1960-03-15.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option of the command line, then what is wrong with it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a date is needed.</source>
        <translation>se necesita una fecha.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <comment>a file&apos;s name, then the reason</comment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>The kind of file, where its name gives none: %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>El tipo de archivo, cuando el nombre no lo indica: %1.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, without the dates and the legend laid out around it; more rows show a long span in more detail. As in the window unless given.</source>
        <translation>El tamaño del gráfico en píxeles, sin las fechas ni la leyenda que lo rodean; más filas muestran un periodo largo con más detalle. Si no se indica, como en la ventana.</translation>
    </message>
    <message>
        <source>WIDTHxHEIGHT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>ANCHOxALTO</translation>
    </message>
    <message>
        <source>Device pixels to a pixel in a PNG image, as on a screen of that scale; 1 unless given.</source>
        <translation>Píxeles del dispositivo por píxel en una imagen PNG, como en una pantalla con esa escala; 1 si no se indica.</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>FACTOR</translation>
    </message>
    <message>
        <source>There is no display to open the window on; --output writes the chart to a file without one.</source>
        <translation>No hay ninguna pantalla en la que abrir la ventana; --output escribe el gráfico en un archivo sin ella.</translation>
    </message>
    <message>
        <source>this is none of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>no es ninguno de %1.</translation>
    </message>
    <message>
        <source>give a width and a height from %1 to %2 pixels, such as %3.</source>
        <translation>indique un ancho y un alto de %1 a %2 píxeles, como %3.</translation>
    </message>
    <message>
        <source>give a factor from %1 to %2, such as %3.</source>
        <translation>indique un factor de %1 a %2, como %3.</translation>
    </message>
    <message>
        <source>the chart would be more than %1 pixels on a side.</source>
        <translation>el gráfico tendría más de %1 píxeles de lado.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: every value follows its option, as --output %1.</source>
        <translation>Argumento inesperado «%1»: cada valor va tras su opción, como --output %1.</translation>
    </message>
    <message>
        <source>the name of a file is needed.</source>
        <translation>se necesita el nombre de un archivo.</translation>
    </message>
    <message>
        <source>standard output needs --format, one of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>la salida estándar necesita --format, uno de %1.</translation>
    </message>
    <message>
        <source>the name&apos;s extension is none of %1, and no --format names one.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>la extensión del nombre no es ninguna de %1, y ningún --format indica una.</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>La salida estándar</translation>
    </message>
    <message>
        <source>Write the chart to FILE, or to standard output for -, and open no window: a PNG or SVG image, a PDF document, a CSV table of the days, a WAV sound of the chart or an iCalendar of the days that matter, by the name&apos;s extension or --format.</source>
        <translation>Escribe el gráfico en ARCHIVO, o en la salida estándar para -, y no abre ninguna ventana: una imagen PNG o SVG, un documento PDF, una tabla CSV de los días, un sonido WAV del gráfico o un iCalendar de los días importantes, según la extensión del nombre o --format.</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>give --birth or --person, not both.</source>
        <translation>indique --birth o --person, no ambas.</translation>
    </message>
    <message>
        <source>the name of a person is needed.</source>
        <translation>se necesita el nombre de una persona.</translation>
    </message>
    <message>
        <source>no person named %1 is kept.</source>
        <translation>no hay ninguna persona guardada con el nombre %1.</translation>
    </message>
    <message>
        <source>The date of birth of a person kept from the window&apos;s chart menu or by --keep, by name, in place of --birth; the chart&apos;s pictures name the person.</source>
        <translation>La fecha de nacimiento de una persona guardada desde el menú del gráfico de la ventana o con --keep, por su nombre, en lugar de --birth; las imágenes del gráfico nombran a la persona.</translation>
    </message>
    <message>
        <source>Keep a person under NAME with the date of birth --birth gives, as the window&apos;s chart menu keeps one, in place of anybody of that name; nothing is drawn.</source>
        <translation>Guarda a una persona con el nombre NOMBRE y la fecha de nacimiento que indica --birth, como la guarda el menú del gráfico de la ventana, en lugar de cualquiera con ese nombre; no se dibuja nada.</translation>
    </message>
    <message>
        <source>Forget the person kept under NAME.</source>
        <translation>Olvida a la persona guardada con el nombre NOMBRE.</translation>
    </message>
    <message>
        <source>List the people kept, one a line: the name, a tab and the date of birth in ISO 8601.</source>
        <translation>Enumera las personas guardadas, una por línea: el nombre, un tabulador y la fecha de nacimiento en ISO 8601.</translation>
    </message>
    <message>
        <source>this cannot be given with %1.</source>
        <comment>%1 is another option</comment>
        <translation>esto no se puede indicar junto con %1.</translation>
    </message>
    <message>
        <source>The system names no folder to keep people in.</source>
        <translation>El sistema no indica ninguna carpeta donde guardar personas.</translation>
    </message>
    <message>
        <source>A table or a calendar covers at most %1 years from --start.</source>
        <translation>Una tabla o un calendario abarca como mucho %1 años desde --start.</translation>
    </message>
</context>
<context>
    <name>CycleNames</name>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Cognitive</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>physical high</source>
        <translation>máximo físico</translation>
    </message>
    <message>
        <source>physical low</source>
        <translation>mínimo físico</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>día crítico físico</translation>
    </message>
    <message>
        <source>emotional high</source>
        <translation>máximo emocional</translation>
    </message>
    <message>
        <source>emotional low</source>
        <translation>mínimo emocional</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>día crítico emocional</translation>
    </message>
    <message>
        <source>cognitive high</source>
        <translation>máximo intelectual</translation>
    </message>
    <message>
        <source>cognitive low</source>
        <translation>mínimo intelectual</translation>
    </message>
    <message>
        <source>cognitive critical day</source>
        <translation>día crítico intelectual</translation>
    </message>
</context>
<context>
    <name>DatePrompts</name>
    <message>
        <source>dd</source>
        <comment>the day in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>dd</translation>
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
        <translation>día</translation>
    </message>
    <message>
        <source>month</source>
        <comment>as in: Type month/day/year</comment>
        <translation>mes</translation>
    </message>
    <message>
        <source>year</source>
        <comment>as in: Type month/day/year</comment>
        <translation>año</translation>
    </message>
    <message>
        <source>Not a date. Type %1, such as %2.</source>
        <comment>%1 is the order of the parts, as month/day/year; %2 an example date</comment>
        <translation>No es una fecha. Escriba %1, por ejemplo %2.</translation>
    </message>
    <message>
        <source>This is before the date of birth, %1.</source>
        <comment>%1 is the date of birth as it was read</comment>
        <translation>Esta fecha es anterior a la de nacimiento, %1.</translation>
    </message>
    <message>
        <source>This is before the start date, %1.</source>
        <comment>%1 is the start date as it was read</comment>
        <translation>Esta fecha es anterior a la de inicio, %1.</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Fin:</translation>
    </message>
</context>
<context>
    <name>ExportModule</name>
    <message>
        <source>Print Chart</source>
        <translation>Imprimir el gráfico</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>What reads this named pipe or device stopped taking the bytes.</source>
        <translation>Lo que lee esta tubería con nombre o este dispositivo dejó de aceptar los datos.</translation>
    </message>
    <message>
        <source>Nothing is reading this named pipe.</source>
        <translation>Nada está leyendo esta tubería con nombre.</translation>
    </message>
</context>
<context>
    <name>KeptPeople</name>
    <message>
        <source>%1 people are kept, as many as can be; forget one to keep another.</source>
        <translation>Hay %1 personas guardadas, el máximo posible; olvide una para guardar otra.</translation>
    </message>
    <message>
        <source>The people could not be kept in %1: %2</source>
        <translation>No se pudieron guardar las personas en %1: %2</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters that shows at least one letter or sign, with no line breaks, is needed to keep a person.</source>
        <translation>Para guardar a una persona se necesita un nombre de 1 a %1 caracteres, sin saltos de línea, que muestre al menos una letra o un signo.</translation>
    </message>
    <message>
        <source>The people kept in %1 could not be read: %2</source>
        <translation>No se pudieron leer las personas guardadas en %1: %2</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 no tiene el punto de entrada %2.</translation>
    </message>
    <message>
        <source>%1 belongs to another version.</source>
        <translation>%1 pertenece a otra versión.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Chart date %1 of %2</source>
        <translation>Fecha del gráfico %1 de %2</translation>
    </message>
    <message>
        <source>The red curve with square markers: the 23-day physical cycle</source>
        <translation>La curva roja con marcas cuadradas: el ciclo físico de 23 días</translation>
    </message>
    <message>
        <source>The green curve with triangle markers: the 28-day emotional cycle</source>
        <translation>La curva verde con marcas triangulares: el ciclo emocional de 28 días</translation>
    </message>
    <message>
        <source>The blue curve with diamond markers: the 33-day cognitive cycle</source>
        <translation>La curva azul con marcas de rombo: el ciclo intelectual de 33 días</translation>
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
        <translation>N y Mayús+N van al máximo, mínimo o día crítico siguiente y anterior de cualquier ciclo; Espacio reproduce el gráfico como sonido desde la fila de lectura y lo pausa, + y - cambian su velocidad.</translation>
    </message>
    <message>
        <source>highs %1, the first on %2</source>
        <translation>máximos %1, el primero el %2</translation>
    </message>
    <message>
        <source>no high</source>
        <translation>ningún máximo</translation>
    </message>
    <message>
        <source>lows %1, the first on %2</source>
        <translation>mínimos %1, el primero el %2</translation>
    </message>
    <message>
        <source>no low</source>
        <translation>ningún mínimo</translation>
    </message>
    <message>
        <source>critical days %1, the first on %2</source>
        <translation>días críticos %1, el primero el %2</translation>
    </message>
    <message>
        <source>no critical day</source>
        <translation>ningún día crítico</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <comment>a cycle, then its highs, lows and critical days over the chart</comment>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>No sound: there is no sound output to play it through.</source>
        <translation>Sin sonido: no hay salida de sonido por la que reproducirlo.</translation>
    </message>
    <message>
        <source>Sound speed %1 times</source>
        <translation>Velocidad del sonido %1 veces</translation>
    </message>
</context>
<context>
    <name>app::CopySavePrint</name>
    <message>
        <source>Save Chart As</source>
        <translation>Guardar el gráfico como</translation>
    </message>
    <message>
        <source>Could Not Save the Chart</source>
        <translation>No se pudo guardar el gráfico</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>No se pudo guardar el gráfico como %1.</translation>
    </message>
    <message>
        <source>Could Not Print the Chart</source>
        <translation>No se pudo imprimir el gráfico</translation>
    </message>
    <message>
        <source>Printing is not available.</source>
        <translation>La impresión no está disponible.</translation>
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
        <translation>No se pudieron guardar las fechas en %1: %2</translation>
    </message>
    <message>
        <source>&amp;Forget These Dates</source>
        <translation>&amp;Olvidar estas fechas</translation>
    </message>
    <message>
        <source>The dates could not be forgotten in %1: %2</source>
        <translation>No se pudieron olvidar las fechas en %1: %2</translation>
    </message>
</context>
<context>
    <name>app::PersonChooser</name>
    <message>
        <source>&amp;Keep This Person…</source>
        <translation>&amp;Recordar a esta persona…</translation>
    </message>
    <message>
        <source>Forget &amp;This Person</source>
        <translation>Olvidar a es&amp;ta persona</translation>
    </message>
    <message>
        <source>No people are kept yet: draw a chart and choose Keep This Person in its menu.</source>
        <translation>Aún no hay personas guardadas: dibuje un gráfico y elija «Recordar a esta persona» en su menú.</translation>
    </message>
    <message>
        <source>People kept</source>
        <translation>Personas guardadas</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <comment>a kept person in the birth box&apos;s list: the name, then the date</comment>
        <translation>%1, nacido el %2</translation>
    </message>
    <message>
        <source>The date of birth of %1</source>
        <translation>La fecha de nacimiento de %1</translation>
    </message>
    <message>
        <source>Keep This Person</source>
        <translation>Recordar a esta persona</translation>
    </message>
    <message>
        <source>The name of the person born on %1:</source>
        <translation>El nombre de la persona nacida el %1:</translation>
    </message>
    <message>
        <source>%1 is kept already, born on %2.</source>
        <translation>%1 ya está guardado, nacido el %2.</translation>
    </message>
    <message>
        <source>%1 is kept with the date of birth %2. Replace it with %3?</source>
        <translation>%1 está guardado con la fecha de nacimiento %2. ¿Reemplazarla por %3?</translation>
    </message>
    <message>
        <source>%1 is kept, born on %2.</source>
        <translation>%1 está guardado, nacido el %2.</translation>
    </message>
    <message>
        <source>%1 is forgotten.</source>
        <translation>%1 se ha olvidado.</translation>
    </message>
</context>
<context>
    <name>app::SettingsFile</name>
    <message>
        <source>Something other than a file is there.</source>
        <translation>Allí hay algo que no es un archivo.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB, more than any of ours.</source>
        <translation>El archivo ocupa más de %1 KiB, más que cualquiera de los nuestros.</translation>
    </message>
</context>
<context>
    <name>toolkit::ChartArea</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Guardar como…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a chart row&apos;s readout, then what happens there</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
</TS>
