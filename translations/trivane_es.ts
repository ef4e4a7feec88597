<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChartArea</name>
    <message>
        <source>%1 — %2</source>
        <comment>a chart row&apos;s readout, then what happens there</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>ChartListening</name>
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
        <source>This is before the date of birth.</source>
        <translation>Esta fecha es anterior a la de nacimiento.</translation>
    </message>
    <message>
        <source>This is before the start date.</source>
        <translation>Esta fecha es anterior a la de inicio.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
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
        <source>Chart</source>
        <translation>Gráfico</translation>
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
    <message>
        <source>Chart date %1 of 12</source>
        <translation>Fecha del gráfico %1 de 12</translation>
    </message>
    <message>
        <source>The red curve: the 23-day physical cycle</source>
        <translation>La curva roja: el ciclo físico de 23 días</translation>
    </message>
    <message>
        <source>The green curve: the 28-day emotional cycle</source>
        <translation>La curva verde: el ciclo emocional de 28 días</translation>
    </message>
    <message>
        <source>The blue curve: the 33-day cognitive cycle</source>
        <translation>La curva azul: el ciclo intelectual de 33 días</translation>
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
        <source>: </source>
        <comment>between a cycle&apos;s name and its score in the status line, as in Physical: 57</comment>
        <translation>: </translation>
    </message>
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
</context>
</TS>
