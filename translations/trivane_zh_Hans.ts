<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChartDescription</name>
    <message>
        <source>Up and Down read the next row, Page Up and Page Down the next date label, Home and End the first and last row; Enter calculates again.</source>
        <translation>上下方向键读取下一行，Page Up 和 Page Down 读取下一个日期标签，Home 和 End 读取第一行和最后一行；Enter 重新计算。</translation>
    </message>
    <message>
        <source>Drawn from %1 to %2.</source>
        <translation>已绘制 %1 至 %2。</translation>
    </message>
    <message>
        <source>The physical (red), emotional (green) and cognitive (blue) cycles, from the start date at the top to the end date at the bottom; left is -100, the black centre line 0, right 100.</source>
        <translation>体力（红）、情绪（绿）、智力（蓝）周期，从顶部的开始日期到底部的结束日期；左边为 -100，黑色中线为 0，右边为 100。</translation>
    </message>
    <message>
        <source>A dashed line marks today, %1; T reads its row.</source>
        <translation>虚线标出今天（%1）；按 T 读出该行。</translation>
    </message>
    <message>
        <source>Drawn for %1.</source>
        <translation>为%1绘制。</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The chart could not be drawn in this format.</source>
        <translation>无法以此格式绘制图表。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of formats</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG 图像</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>CSV table of the days</source>
        <translation>按天排列的 CSV 表格</translation>
    </message>
    <message>
        <source>WAV sound of the chart</source>
        <translation>图表的 WAV 声音</translation>
    </message>
    <message>
        <source>iCalendar of the days that matter</source>
        <translation>重要日子的 iCalendar</translation>
    </message>
</context>
<context>
    <name>ChartFileName</name>
    <message>
        <source>cycles-%1-to-%2</source>
        <extracomment>A file name for a chart: %1 and %2 are its first and last days as 2027-01-01. Keep it short, with no slash or backslash.</extracomment>
        <translation>周期-%1-至-%2</translation>
    </message>
</context>
<context>
    <name>ChartMarks</name>
    <message>
        <source>Today</source>
        <comment>the caption of the dashed line on today&apos;s row</comment>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Cycles from %1 to %2</source>
        <translation>从%1到%2的周期</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a date of birth, then the person born then</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Cycles of %3 from %1 to %2</source>
        <comment>%3 is the person the chart is drawn for</comment>
        <translation>%3的周期（%1至%2）</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>Date</source>
        <comment>a column&apos;s header</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>A table of the days or a calendar covers at most %1 years (%2 days); this chart covers %3 days.</source>
        <comment>%1 the number of years, %2 and %3 numbers of days</comment>
        <translation>每日表格或日历最多涵盖 %1 年（%2 天）；此图表涵盖 %3 天。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The date of birth.</source>
        <translation>出生日期。</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>The first day of the chart.</source>
        <translation>图表的第一天。</translation>
    </message>
    <message>
        <source>The last day of the chart.</source>
        <translation>图表的最后一天。</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Charts the physical, emotional and cognitive cycles counted from a date of birth. Dates are read as the window&apos;s boxes read them: in the order of your locale, or as 1960-03-15.</source>
        <translation>绘制从出生日期算起的体力、情绪和智力周期。日期的读法与窗口中的输入框相同：按您的区域设置的顺序，或写成 1960-03-15。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option of the command line, then what is wrong with it</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>a date is needed.</source>
        <translation>需要一个日期。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <comment>a file&apos;s name, then the reason</comment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The kind of file, where its name gives none: %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>名称未表明时的文件类型：%1。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>格式</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, without the dates and the legend laid out around it; more rows show a long span in more detail. As in the window unless given.</source>
        <translation>图表本身的大小（像素），不含周围排布的日期和图例；行数越多，长时段显示得越细。未指定时与窗口中相同。</translation>
    </message>
    <message>
        <source>WIDTHxHEIGHT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>宽x高</translation>
    </message>
    <message>
        <source>Device pixels to a pixel in a PNG image, as on a screen of that scale; 1 unless given.</source>
        <translation>PNG 图像中每个像素对应的设备像素数，如同该缩放比例的屏幕；未指定时为 1。</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>倍数</translation>
    </message>
    <message>
        <source>There is no display to open the window on; --output writes the chart to a file without one.</source>
        <translation>没有可以打开窗口的显示器；--output 无需显示器即可将图表写入文件。</translation>
    </message>
    <message>
        <source>this is none of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>不是 %1 之一。</translation>
    </message>
    <message>
        <source>give a width and a height from %1 to %2 pixels, such as %3.</source>
        <translation>请给出 %1 到 %2 像素的宽和高，例如 %3。</translation>
    </message>
    <message>
        <source>give a factor from %1 to %2, such as %3.</source>
        <translation>请给出 %1 到 %2 的倍数，例如 %3。</translation>
    </message>
    <message>
        <source>the chart would be more than %1 pixels on a side.</source>
        <translation>图表的一边将超过 %1 像素。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: every value follows its option, as --output %1.</source>
        <translation>意外的参数“%1”：每个值都跟在其选项之后，例如 --output %1。</translation>
    </message>
    <message>
        <source>the name of a file is needed.</source>
        <translation>需要文件名。</translation>
    </message>
    <message>
        <source>standard output needs --format, one of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>标准输出需要 --format，取 %1 之一。</translation>
    </message>
    <message>
        <source>the name&apos;s extension is none of %1, and no --format names one.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>名称的扩展名不是 %1 之一，也没有 --format 指定格式。</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>Write the chart to FILE, or to standard output for -, and open no window: a PNG or SVG image, a PDF document, a CSV table of the days, a WAV sound of the chart or an iCalendar of the days that matter, by the name&apos;s extension or --format.</source>
        <translation>将图表写入 FILE（为 - 时写入标准输出），不打开窗口：按名称的扩展名或 --format，写成 PNG 或 SVG 图像、PDF 文档、按天排列的 CSV 表格、图表的 WAV 声音或重要日子的 iCalendar。</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>姓名</translation>
    </message>
    <message>
        <source>give --birth or --person, not both.</source>
        <translation>请指定 --birth 或 --person，不能同时指定。</translation>
    </message>
    <message>
        <source>the name of a person is needed.</source>
        <translation>需要一个人的姓名。</translation>
    </message>
    <message>
        <source>no person named %1 is kept.</source>
        <translation>没有保存名为 %1 的人。</translation>
    </message>
    <message>
        <source>The date of birth of a person kept from the window&apos;s chart menu or by --keep, by name, in place of --birth; the chart&apos;s pictures name the person.</source>
        <translation>按姓名使用在窗口图表菜单中或用 --keep 保存的人的出生日期，代替 --birth；图表的图片会注明此人。</translation>
    </message>
    <message>
        <source>Keep a person under NAME with the date of birth --birth gives, as the window&apos;s chart menu keeps one, in place of anybody of that name; nothing is drawn.</source>
        <translation>像窗口图表菜单那样，以姓名保存一个人及 --birth 给出的出生日期，替换同名的人；不绘制图表。</translation>
    </message>
    <message>
        <source>Forget the person kept under NAME.</source>
        <translation>忘记以该姓名保存的人。</translation>
    </message>
    <message>
        <source>List the people kept, one a line: the name, a tab and the date of birth in ISO 8601.</source>
        <translation>列出已保存的人，每行一个：姓名、一个制表符和 ISO 8601 格式的出生日期。</translation>
    </message>
    <message>
        <source>this cannot be given with %1.</source>
        <comment>%1 is another option</comment>
        <translation>不能与 %1 同时指定。</translation>
    </message>
    <message>
        <source>The system names no folder to keep people in.</source>
        <translation>系统没有指定保存人员的文件夹。</translation>
    </message>
    <message>
        <source>A table or a calendar covers at most %1 years from --start.</source>
        <translation>表格或日历最多涵盖从 --start 起的 %1 年。</translation>
    </message>
</context>
<context>
    <name>CycleNames</name>
    <message>
        <source>Physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>Cognitive</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>physical high</source>
        <translation>体力高峰</translation>
    </message>
    <message>
        <source>physical low</source>
        <translation>体力低谷</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>体力临界日</translation>
    </message>
    <message>
        <source>emotional high</source>
        <translation>情绪高峰</translation>
    </message>
    <message>
        <source>emotional low</source>
        <translation>情绪低谷</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>情绪临界日</translation>
    </message>
    <message>
        <source>cognitive high</source>
        <translation>智力高峰</translation>
    </message>
    <message>
        <source>cognitive low</source>
        <translation>智力低谷</translation>
    </message>
    <message>
        <source>cognitive critical day</source>
        <translation>智力临界日</translation>
    </message>
</context>
<context>
    <name>DatePrompts</name>
    <message>
        <source>dd</source>
        <comment>the day in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>the month in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>yy</source>
        <comment>the year in the hint a date box opens with, as in mm/dd/yy</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>day</source>
        <comment>as in: Type month/day/year</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>month</source>
        <comment>as in: Type month/day/year</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>year</source>
        <comment>as in: Type month/day/year</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>Not a date. Type %1, such as %2.</source>
        <comment>%1 is the order of the parts, as month/day/year; %2 an example date</comment>
        <translation>不是日期。请按 %1 的顺序输入，例如 %2。</translation>
    </message>
    <message>
        <source>This is before the date of birth, %1.</source>
        <comment>%1 is the date of birth as it was read</comment>
        <translation>此日期早于出生日期（%1）。</translation>
    </message>
    <message>
        <source>This is before the start date, %1.</source>
        <comment>%1 is the start date as it was read</comment>
        <translation>此日期早于开始日期（%1）。</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>结束日期：</translation>
    </message>
</context>
<context>
    <name>ExportModule</name>
    <message>
        <source>Print Chart</source>
        <translation>打印图表</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>What reads this named pipe or device stopped taking the bytes.</source>
        <translation>读取此命名管道或设备的程序已停止接收数据。</translation>
    </message>
    <message>
        <source>Nothing is reading this named pipe.</source>
        <translation>没有程序在读取此命名管道。</translation>
    </message>
</context>
<context>
    <name>KeptPeople</name>
    <message>
        <source>%1 people are kept, as many as can be; forget one to keep another.</source>
        <translation>已保存 %1 人，已达上限；请先忘记一人再保存另一人。</translation>
    </message>
    <message>
        <source>The people could not be kept in %1: %2</source>
        <translation>无法将人员保存到 %1：%2</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters that shows at least one letter or sign, with no line breaks, is needed to keep a person.</source>
        <translation>保存一个人需要 1 到 %1 个字符的姓名，至少显示一个字母或符号，且不能换行。</translation>
    </message>
    <message>
        <source>The people kept in %1 could not be read: %2</source>
        <translation>无法读取保存在 %1 中的人：%2</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 没有入口点 %2。</translation>
    </message>
    <message>
        <source>%1 belongs to another version.</source>
        <translation>%1 属于另一个版本。</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Chart date %1 of %2</source>
        <translation>图表日期 %1/%2</translation>
    </message>
    <message>
        <source>The red curve with square markers: the 23-day physical cycle</source>
        <translation>带方形标记的红色曲线：23 天的体力周期</translation>
    </message>
    <message>
        <source>The green curve with triangle markers: the 28-day emotional cycle</source>
        <translation>带三角形标记的绿色曲线：28 天的情绪周期</translation>
    </message>
    <message>
        <source>The blue curve with diamond markers: the 33-day cognitive cycle</source>
        <translation>带菱形标记的蓝色曲线：33 天的智力周期</translation>
    </message>
</context>
<context>
    <name>app::ChartListening</name>
    <message>
        <source>, </source>
        <comment>between two things that happen on one chart row</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>N and Shift+N go to the next and the previous high, low or critical day of any cycle; Space plays the chart as sound from the readout row and pauses it, + and - change its speed.</source>
        <translation>N 和 Shift+N 转到任一周期的下一个和上一个高峰、低谷或临界日；空格键从读数行起将图表作为声音播放并暂停，+ 和 - 改变速度。</translation>
    </message>
    <message>
        <source>highs %1, the first on %2</source>
        <translation>高峰 %1 次，首次在 %2</translation>
    </message>
    <message>
        <source>no high</source>
        <translation>无高峰</translation>
    </message>
    <message>
        <source>lows %1, the first on %2</source>
        <translation>低谷 %1 次，首次在 %2</translation>
    </message>
    <message>
        <source>no low</source>
        <translation>无低谷</translation>
    </message>
    <message>
        <source>critical days %1, the first on %2</source>
        <translation>临界日 %1 次，首次在 %2</translation>
    </message>
    <message>
        <source>no critical day</source>
        <translation>无临界日</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <comment>a cycle, then its highs, lows and critical days over the chart</comment>
        <translation>%1：%2；%3；%4。</translation>
    </message>
    <message>
        <source>No sound: there is no sound output to play it through.</source>
        <translation>无声音：没有可用于播放的声音输出。</translation>
    </message>
    <message>
        <source>Sound speed %1 times</source>
        <translation>声音速度 %1 倍</translation>
    </message>
</context>
<context>
    <name>app::CopySavePrint</name>
    <message>
        <source>Save Chart As</source>
        <translation>图表另存为</translation>
    </message>
    <message>
        <source>Could Not Save the Chart</source>
        <translation>无法保存图表</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>无法将图表保存为 %1。</translation>
    </message>
    <message>
        <source>Could Not Print the Chart</source>
        <translation>无法打印图表</translation>
    </message>
    <message>
        <source>Printing is not available.</source>
        <translation>无法使用打印功能。</translation>
    </message>
</context>
<context>
    <name>app::Form1</name>
    <message>
        <source>: </source>
        <comment>between a cycle&apos;s name and its score in the status line, as in Physical: 57</comment>
        <translation>：</translation>
    </message>
    <message>
        <source>The dates could not be kept in %1: %2</source>
        <translation>无法将日期保存到 %1：%2</translation>
    </message>
    <message>
        <source>&amp;Forget These Dates</source>
        <translation>忘记这些日期(&amp;F)</translation>
    </message>
    <message>
        <source>The dates could not be forgotten in %1: %2</source>
        <translation>无法在 %1 中忘记这些日期：%2</translation>
    </message>
</context>
<context>
    <name>app::PersonChooser</name>
    <message>
        <source>&amp;Keep This Person…</source>
        <translation>保存此人(&amp;K)…</translation>
    </message>
    <message>
        <source>Forget &amp;This Person</source>
        <translation>忘记此人(&amp;T)</translation>
    </message>
    <message>
        <source>No people are kept yet: draw a chart and choose Keep This Person in its menu.</source>
        <translation>尚未保存任何人：请绘制图表，并在其菜单中选择“保存此人”。</translation>
    </message>
    <message>
        <source>People kept</source>
        <translation>已保存的人</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <comment>a kept person in the birth box&apos;s list: the name, then the date</comment>
        <translation>%1，生于 %2</translation>
    </message>
    <message>
        <source>The date of birth of %1</source>
        <translation>%1的出生日期</translation>
    </message>
    <message>
        <source>Keep This Person</source>
        <translation>保存此人</translation>
    </message>
    <message>
        <source>The name of the person born on %1:</source>
        <translation>生于 %1 的人的姓名：</translation>
    </message>
    <message>
        <source>%1 is kept already, born on %2.</source>
        <translation>%1 已保存，生于 %2。</translation>
    </message>
    <message>
        <source>%1 is kept with the date of birth %2. Replace it with %3?</source>
        <translation>%1 已以出生日期 %2 保存。要替换为 %3 吗？</translation>
    </message>
    <message>
        <source>%1 is kept, born on %2.</source>
        <translation>已保存 %1，生于 %2。</translation>
    </message>
    <message>
        <source>%1 is forgotten.</source>
        <translation>已忘记 %1。</translation>
    </message>
</context>
<context>
    <name>app::SettingsFile</name>
    <message>
        <source>Something other than a file is there.</source>
        <translation>该位置不是文件。</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB, more than any of ours.</source>
        <translation>文件大于 %1 KiB，超过了本程序的任何文件。</translation>
    </message>
</context>
<context>
    <name>toolkit::ChartArea</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a chart row&apos;s readout, then what happens there</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
</TS>
