<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChartDescription</name>
    <message>
        <source>Up and Down read the next row, Page Up and Page Down the next date label, Home and End the first and last row; Enter calculates again.</source>
        <translation>上下の矢印キーで次の行を、Page Up と Page Down で次の日付ラベルを、Home と End で最初と最後の行を読み上げます。Enter で再計算します。</translation>
    </message>
    <message>
        <source>Drawn from %1 to %2.</source>
        <translation>%1 から %2 まで描画しました。</translation>
    </message>
    <message>
        <source>The physical (red), emotional (green) and cognitive (blue) cycles, from the start date at the top to the end date at the bottom; left is -100, the black centre line 0, right 100.</source>
        <translation>身体（赤）、感情（緑）、知性（青）の周期。上端が開始日、下端が終了日。左端が -100、黒い中心線が 0、右端が 100。</translation>
    </message>
    <message>
        <source>A dashed line marks today, %1; T reads its row.</source>
        <translation>破線は今日 (%1) を示します。T でその行を読み上げます。</translation>
    </message>
    <message>
        <source>Drawn for %1.</source>
        <translation>%1のグラフです。</translation>
    </message>
</context>
<context>
    <name>ChartFile</name>
    <message>
        <source>The chart could not be drawn in this format.</source>
        <translation>この形式ではグラフを描けませんでした。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of formats</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG 画像</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文書</translation>
    </message>
    <message>
        <source>CSV table of the days</source>
        <translation>日ごとの CSV 表</translation>
    </message>
    <message>
        <source>WAV sound of the chart</source>
        <translation>グラフの WAV 音声</translation>
    </message>
    <message>
        <source>iCalendar of the days that matter</source>
        <translation>大切な日の iCalendar</translation>
    </message>
</context>
<context>
    <name>ChartFileName</name>
    <message>
        <source>cycles-%1-to-%2</source>
        <extracomment>A file name for a chart: %1 and %2 are its first and last days as 2027-01-01. Keep it short, with no slash or backslash.</extracomment>
        <translation>周期-%1-から-%2</translation>
    </message>
</context>
<context>
    <name>ChartMarks</name>
    <message>
        <source>Today</source>
        <comment>the caption of the dashed line on today&apos;s row</comment>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Cycles from %1 to %2</source>
        <translation>%1から%2までの周期</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a date of birth, then the person born then</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Cycles of %3 from %1 to %2</source>
        <comment>%3 is the person the chart is drawn for</comment>
        <translation>%3の周期（%1～%2）</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>Date</source>
        <comment>a column&apos;s header</comment>
        <translation>日付</translation>
    </message>
    <message>
        <source>A table of the days or a calendar covers at most %1 years (%2 days); this chart covers %3 days.</source>
        <comment>%1 the number of years, %2 and %3 numbers of days</comment>
        <translation>日ごとの表やカレンダーは最大 %1 年（%2 日）までです。このチャートは %3 日あります。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The date of birth.</source>
        <translation>生年月日。</translation>
    </message>
    <message>
        <source>DATE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>日付</translation>
    </message>
    <message>
        <source>The first day of the chart.</source>
        <translation>グラフの最初の日。</translation>
    </message>
    <message>
        <source>The last day of the chart.</source>
        <translation>グラフの最後の日。</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Charts the physical, emotional and cognitive cycles counted from a date of birth. Dates are read as the window&apos;s boxes read them: in the order of your locale, or as 1960-03-15.</source>
        <translation>生年月日から数えた身体・感情・知性の周期をグラフにします。日付はウィンドウの入力欄と同じように読みます。ロケールの順序か、1960-03-15 の形です。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an option of the command line, then what is wrong with it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a date is needed.</source>
        <translation>日付が必要です。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <comment>a file&apos;s name, then the reason</comment>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The kind of file, where its name gives none: %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>名前から分からないときのファイルの種類: %1。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>形式</translation>
    </message>
    <message>
        <source>The chart&apos;s size in pixels, without the dates and the legend laid out around it; more rows show a long span in more detail. As in the window unless given.</source>
        <translation>グラフ本体の大きさ（ピクセル）。周りに配置される日付と凡例は含みません。行が多いほど長い期間を細かく示します。指定がなければウィンドウと同じです。</translation>
    </message>
    <message>
        <source>WIDTHxHEIGHT</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>幅x高さ</translation>
    </message>
    <message>
        <source>Device pixels to a pixel in a PNG image, as on a screen of that scale; 1 unless given.</source>
        <translation>PNG 画像の 1 ピクセルあたりのデバイスピクセル数。その倍率の画面と同じです。指定がなければ 1。</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>倍率</translation>
    </message>
    <message>
        <source>There is no display to open the window on; --output writes the chart to a file without one.</source>
        <translation>ウィンドウを開くディスプレイがありません。--output を使えば、ディスプレイなしでグラフをファイルに書き出せます。</translation>
    </message>
    <message>
        <source>this is none of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>%1 のいずれでもありません。</translation>
    </message>
    <message>
        <source>give a width and a height from %1 to %2 pixels, such as %3.</source>
        <translation>幅と高さを %1 から %2 ピクセルで指定してください（例: %3）。</translation>
    </message>
    <message>
        <source>give a factor from %1 to %2, such as %3.</source>
        <translation>倍率を %1 から %2 で指定してください（例: %3）。</translation>
    </message>
    <message>
        <source>the chart would be more than %1 pixels on a side.</source>
        <translation>グラフの一辺が %1 ピクセルを超えてしまいます。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: every value follows its option, as --output %1.</source>
        <translation>予期しない引数「%1」です。値はそれぞれのオプションの後に置きます（例: --output %1）。</translation>
    </message>
    <message>
        <source>the name of a file is needed.</source>
        <translation>ファイル名が必要です。</translation>
    </message>
    <message>
        <source>standard output needs --format, one of %1.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>標準出力には --format（%1 のいずれか）が必要です。</translation>
    </message>
    <message>
        <source>the name&apos;s extension is none of %1, and no --format names one.</source>
        <comment>%1 lists the formats, as png, svg, pdf, csv, wav</comment>
        <translation>名前の拡張子が %1 のいずれでもなく、--format の指定もありません。</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>Write the chart to FILE, or to standard output for -, and open no window: a PNG or SVG image, a PDF document, a CSV table of the days, a WAV sound of the chart or an iCalendar of the days that matter, by the name&apos;s extension or --format.</source>
        <translation>グラフを FILE（- なら標準出力）に書き出し、ウィンドウは開きません。名前の拡張子または --format に応じて、PNG か SVG の画像、PDF 文書、日ごとの CSV 表、グラフの WAV 音声、または大切な日の iCalendar になります。</translation>
    </message>
    <message>
        <source>NAME</source>
        <comment>the value of an option, in the usage text</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>give --birth or --person, not both.</source>
        <translation>--birth と --person のどちらか一方を指定してください。</translation>
    </message>
    <message>
        <source>the name of a person is needed.</source>
        <translation>人の名前が必要です。</translation>
    </message>
    <message>
        <source>no person named %1 is kept.</source>
        <translation>%1 という名前の人は保存されていません。</translation>
    </message>
    <message>
        <source>The date of birth of a person kept from the window&apos;s chart menu or by --keep, by name, in place of --birth; the chart&apos;s pictures name the person.</source>
        <translation>ウィンドウのグラフのメニューまたは --keep で保存した人の生年月日を、名前で指定します（--birth の代わり）。グラフの画像にはその人の名前が入ります。</translation>
    </message>
    <message>
        <source>Keep a person under NAME with the date of birth --birth gives, as the window&apos;s chart menu keeps one, in place of anybody of that name; nothing is drawn.</source>
        <translation>--birth で指定した生年月日の人を、ウィンドウのグラフのメニューと同じように、名前で保存します。同じ名前の人がいれば置き換えます。グラフは描きません。</translation>
    </message>
    <message>
        <source>Forget the person kept under NAME.</source>
        <translation>その名前で保存した人を消去します。</translation>
    </message>
    <message>
        <source>List the people kept, one a line: the name, a tab and the date of birth in ISO 8601.</source>
        <translation>保存した人を1行に1人ずつ一覧にします。名前、タブ、ISO 8601 形式の生年月日の順です。</translation>
    </message>
    <message>
        <source>this cannot be given with %1.</source>
        <comment>%1 is another option</comment>
        <translation>%1 と一緒には指定できません。</translation>
    </message>
    <message>
        <source>The system names no folder to keep people in.</source>
        <translation>人を保存するフォルダーがシステムで指定されていません。</translation>
    </message>
    <message>
        <source>A table or a calendar covers at most %1 years from --start.</source>
        <translation>表またはカレンダーは --start から最大 %1 年までです。</translation>
    </message>
</context>
<context>
    <name>CycleNames</name>
    <message>
        <source>Physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>Cognitive</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>physical high</source>
        <translation>身体のピーク</translation>
    </message>
    <message>
        <source>physical low</source>
        <translation>身体の底</translation>
    </message>
    <message>
        <source>physical critical day</source>
        <translation>身体の要注意日</translation>
    </message>
    <message>
        <source>emotional high</source>
        <translation>感情のピーク</translation>
    </message>
    <message>
        <source>emotional low</source>
        <translation>感情の底</translation>
    </message>
    <message>
        <source>emotional critical day</source>
        <translation>感情の要注意日</translation>
    </message>
    <message>
        <source>cognitive high</source>
        <translation>知性のピーク</translation>
    </message>
    <message>
        <source>cognitive low</source>
        <translation>知性の底</translation>
    </message>
    <message>
        <source>cognitive critical day</source>
        <translation>知性の要注意日</translation>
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
        <translation>日付ではありません。%1 の順に、%2 のように入力してください。</translation>
    </message>
    <message>
        <source>This is before the date of birth, %1.</source>
        <comment>%1 is the date of birth as it was read</comment>
        <translation>生年月日（%1）より前の日付です。</translation>
    </message>
    <message>
        <source>This is before the start date, %1.</source>
        <comment>%1 is the start date as it was read</comment>
        <translation>開始日（%1）より前の日付です。</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>生年月日：</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日：</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>終了日：</translation>
    </message>
</context>
<context>
    <name>ExportModule</name>
    <message>
        <source>Print Chart</source>
        <translation>グラフを印刷</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>What reads this named pipe or device stopped taking the bytes.</source>
        <translation>この名前付きパイプまたはデバイスの読み手がデータを受け取らなくなりました。</translation>
    </message>
    <message>
        <source>Nothing is reading this named pipe.</source>
        <translation>この名前付きパイプを読んでいるものがありません。</translation>
    </message>
</context>
<context>
    <name>KeptPeople</name>
    <message>
        <source>%1 people are kept, as many as can be; forget one to keep another.</source>
        <translation>保存できる上限の %1 人が保存されています。別の人を保存するには、誰かを消去してください。</translation>
    </message>
    <message>
        <source>The people could not be kept in %1: %2</source>
        <translation>人を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters that shows at least one letter or sign, with no line breaks, is needed to keep a person.</source>
        <translation>人を保存するには、改行を含まず、少なくとも 1 つの文字または記号が表示される 1～%1 文字の名前が必要です。</translation>
    </message>
    <message>
        <source>The people kept in %1 could not be read: %2</source>
        <translation>%1 に保存した人を読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 にはエントリポイント %2 がありません。</translation>
    </message>
    <message>
        <source>%1 belongs to another version.</source>
        <translation>%1 は別のバージョンのものです。</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Chart date %1 of %2</source>
        <translation>グラフの日付 %1/%2</translation>
    </message>
    <message>
        <source>The red curve with square markers: the 23-day physical cycle</source>
        <translation>四角の印が付いた赤の曲線：23 日周期の身体リズム</translation>
    </message>
    <message>
        <source>The green curve with triangle markers: the 28-day emotional cycle</source>
        <translation>三角の印が付いた緑の曲線：28 日周期の感情リズム</translation>
    </message>
    <message>
        <source>The blue curve with diamond markers: the 33-day cognitive cycle</source>
        <translation>ひし形の印が付いた青の曲線：33 日周期の知性リズム</translation>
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
        <translation>N と Shift+N でいずれかの周期の次と前のピーク、底、要注意日へ移動します。スペースで読み取り行からグラフを音として再生・一時停止し、+ と - で速さを変えます。</translation>
    </message>
    <message>
        <source>highs %1, the first on %2</source>
        <translation>ピーク %1 回、最初は %2</translation>
    </message>
    <message>
        <source>no high</source>
        <translation>ピークなし</translation>
    </message>
    <message>
        <source>lows %1, the first on %2</source>
        <translation>底 %1 回、最初は %2</translation>
    </message>
    <message>
        <source>no low</source>
        <translation>底なし</translation>
    </message>
    <message>
        <source>critical days %1, the first on %2</source>
        <translation>要注意日 %1 回、最初は %2</translation>
    </message>
    <message>
        <source>no critical day</source>
        <translation>要注意日なし</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <comment>a cycle, then its highs, lows and critical days over the chart</comment>
        <translation>%1：%2。%3。%4。</translation>
    </message>
    <message>
        <source>No sound: there is no sound output to play it through.</source>
        <translation>音が出ません: 再生できる音声出力がありません。</translation>
    </message>
    <message>
        <source>Sound speed %1 times</source>
        <translation>音の速さ %1 倍</translation>
    </message>
</context>
<context>
    <name>app::CopySavePrint</name>
    <message>
        <source>Save Chart As</source>
        <translation>グラフに名前を付けて保存</translation>
    </message>
    <message>
        <source>Could Not Save the Chart</source>
        <translation>グラフを保存できませんでした</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>グラフを %1 として保存できませんでした。</translation>
    </message>
    <message>
        <source>Could Not Print the Chart</source>
        <translation>グラフを印刷できませんでした</translation>
    </message>
    <message>
        <source>Printing is not available.</source>
        <translation>印刷は利用できません。</translation>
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
        <translation>日付を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>&amp;Forget These Dates</source>
        <translation>これらの日付を消去(&amp;F)</translation>
    </message>
    <message>
        <source>The dates could not be forgotten in %1: %2</source>
        <translation>%1 の日付を消去できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>app::PersonChooser</name>
    <message>
        <source>&amp;Keep This Person…</source>
        <translation>この人を保存(&amp;K)…</translation>
    </message>
    <message>
        <source>Forget &amp;This Person</source>
        <translation>この人を消去(&amp;T)</translation>
    </message>
    <message>
        <source>No people are kept yet: draw a chart and choose Keep This Person in its menu.</source>
        <translation>まだ誰も保存されていません。グラフを描き、そのメニューで「この人を保存」を選んでください。</translation>
    </message>
    <message>
        <source>People kept</source>
        <translation>保存した人</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <comment>a kept person in the birth box&apos;s list: the name, then the date</comment>
        <translation>%1、%2生まれ</translation>
    </message>
    <message>
        <source>The date of birth of %1</source>
        <translation>%1の生年月日</translation>
    </message>
    <message>
        <source>Keep This Person</source>
        <translation>この人を保存</translation>
    </message>
    <message>
        <source>The name of the person born on %1:</source>
        <translation>%1に生まれた人の名前:</translation>
    </message>
    <message>
        <source>%1 is kept already, born on %2.</source>
        <translation>%1は保存済みです（%2生まれ）。</translation>
    </message>
    <message>
        <source>%1 is kept with the date of birth %2. Replace it with %3?</source>
        <translation>%1は生年月日 %2 で保存されています。%3 に置き換えますか?</translation>
    </message>
    <message>
        <source>%1 is kept, born on %2.</source>
        <translation>%1を保存しました（%2生まれ）。</translation>
    </message>
    <message>
        <source>%1 is forgotten.</source>
        <translation>%1を消去しました。</translation>
    </message>
</context>
<context>
    <name>app::SettingsFile</name>
    <message>
        <source>Something other than a file is there.</source>
        <translation>そこにはファイル以外のものがあります。</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB, more than any of ours.</source>
        <translation>ファイルが %1 KiB を超えています。このプログラムのファイルではありません。</translation>
    </message>
</context>
<context>
    <name>toolkit::ChartArea</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a chart row&apos;s readout, then what happens there</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
</TS>
